#include "cvfxsd32/enrollment/descriptor.h"

#include "cvfxsd32/enrollment/internal/rows.h"
#include "cvfxsd32/framework/parse_logger.h"

using namespace fx;

FxMessageSetCore::FxMessageSetCore() { SetType(FXTAG_MSGSETCORE); }

const FxSchema& FxMessageSetCore::Schema() const {
    using Self = FxMessageSetCore;
    static constexpr auto description =
        Describe(Element<&Self::m_ver>(FXTAG_VER).Required(),
                 Element<&Self::m_url>(FXTAG_URL).OnlyV1().Required(),
                 Element<&Self::m_url2>(FXTAG_URL2).FromV2().Required(),
                 Element<&Self::m_ofxSecurity>(FXTAG_OFXSEC)
                     .Required()
                     .WrittenBy<&FxBuilder::AddOFXSecurity>()
                     .With(kClosesElement),
                 Element<&Self::m_transportSecurity>(FXTAG_TRANSPSEC).Required(),
                 Element<&Self::m_signOnRealm>(FXTAG_SIGNONREALM).Required(),
                 Element<&Self::m_languages, &Self::AppendLanguage>(FXTAG_LANGUAGE).Required().With(kNoBlame),
                 Element<&Self::m_countries, &Self::AppendCountry>(FXTAG_COUNTRY).FromV2().With(kNoBlame),
                 Element<&Self::m_syncMode>(FXTAG_SYNCMODE)
                     .Required()
                     .WrittenBy<&FxBuilder::AddSyncMode>()
                     .With(kClosesElement),
                 Element<&Self::m_respFileer>(FXTAG_RESPFILEER).Required(),
                 Element<&Self::m_serviceProviderName>(FXTAG_SPNAME),
                 Element<&Self::m_timeout>(FXTAG_VELM_TIMEOUT),
                 Element<&Self::m_hrgCertIDs, &Self::AppendVelmHRGCertID>(FXTAG_VELM_HRGCERTID).With(kNoBlame),
                 Element<&Self::m_type1CertIDs, &Self::AppendVelmType1CertID>(FXTAG_VELM_TYPE1CERTID).With(kNoBlame))
            .ValidTags(FXTAG_VER,
                       FXTAG_URL,
                       FXTAG_URL2,
                       FXTAG_OFXSEC,
                       FXTAG_TRANSPSEC,
                       FXTAG_SIGNONREALM,
                       FXTAG_LANGUAGE,
                       FXTAG_SYNCMODE,
                       FXTAG_RESPFILEER,
                       FXTAG_SPNAME,
                       FXTAG_COUNTRY,
                       FXTAG_VELM_TIMEOUT,
                       FXTAG_VELM_HRGCERTID,
                       FXTAG_VELM_TYPE1CERTID);
    return kSchema<description>;
}

uint16_t FxMessageSetCore::SetLanguage(uint16_t index, FxLanguage* language) { return StoreLanguage(index, language); }

uint16_t FxMessageSetCore::AppendLanguage(FxLanguage* language) {
    return StoreLanguage(m_languages.Entries(), language);
}

uint16_t FxMessageSetCore::AppendLanguage(const FxString& code) {
    if (code.IsEmpty()) return FXSET_EMPTY;
    FxLanguage* language = NewElement<FxLanguage>();
    if (!language) return FXSET_REFUSED;
    *language = code;
    if (language->GetString().IsEmpty()) {  // memory ran out
        delete language;
        return FXSET_REFUSED;
    }
    if (language->GetString().ExceedsSpecLength()) Warn(FXPW_TOOLONG, FXTAG_NONE, nullptr, code.View());

    // A refused language is still ours, unless a host's override has kept it all the same.
    const uint16_t index = m_languages.Entries();
    const uint16_t result = AppendLanguage(language);
    if (result == FXSET_REFUSED && m_languages.Get(index) != language) delete language;
    return result;
}

uint16_t FxMessageSetCore::StoreLanguage(uint16_t index, FxLanguage* language) {
    if (!IsValidTag(FXTAG_LANGUAGE)) return FXSET_REFUSED;
    if (m_languages.Set(index, language)) return SetTag(FXTAG_LANGUAGE);
    return language ? Refuse(FXTAG_LANGUAGE, {}, FXPW_NULLPOINTER) : uint16_t{FXSET_REFUSED};
}

const FxSchema& FxMessageSetVersion::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxProfileMessageSetV1::FxProfileMessageSetV1() { SetType(FXTAG_PROFMSGSETV1); }

FxProfileMessageSetV2::FxProfileMessageSetV2() { SetType(FXTAG_PROFMSGSETV2); }

FxSignOnMessageSetV1::FxSignOnMessageSetV1() { SetType(FXTAG_SIGNONMSGSETV1); }

FxSignOnMessageSetV2::FxSignOnMessageSetV2() { SetType(FXTAG_SIGNONMSGSETV2); }
