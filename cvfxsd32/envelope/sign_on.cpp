#include "cvfxsd32/envelope/sign_on.h"

#include "cvfxsd32/envelope/internal/sign_on_rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/parse_logger.h"

using namespace fx;

FxFI::FxFI() { SetType(FXTAG_FI); }

const FxSchema& FxFI::Schema() const {
    using Self = FxFI;
    static constexpr auto description =
        Describe(Element<&Self::m_org>(FXTAG_ORG).Required(), Element<&Self::m_fid>(FXTAG_FID));
    return kSchema<description>;
}

uint16_t FxSignOnBase::SetLanguage(const FxLanguage& language) {
    m_language = language;
    const FxString& code = m_language.GetString();
    if (code.IsEmpty()) return FXSET_EMPTY;
    if (code.ExceedsSpecLength()) Warn(FXPW_TOOLONG, FXTAG_LANGUAGE, nullptr, code.View());
    return SetTag(FXTAG_LANGUAGE);
}

uint16_t FxSignOnBase::SetLanguage(const FxString& text) {
    FxLanguage language;
    return FxDataConversion::StringToLanguage(text, language) ? SetLanguage(language) : Refuse(FXTAG_LANGUAGE, text);
}

FxSignOnRq::FxSignOnRq() { SetType(FXTAG_SONRQ); }

namespace {

/// By a user id with its password, or by a user key.
bool IsIdentified(const FxSignOnRq& signOn) {
    const bool hasPassword = signOn.ValidateTag(FXTAG_USERID) && signOn.ValidateTag(FXTAG_USERPASS);
    return hasPassword || signOn.ValidateTag(FXTAG_USERKEY);
}

}  // namespace

uint16_t FxSignOnRq::AllRequiredPresent() { return FxDataObj::AllRequiredPresent() && IsIdentified(*this); }

FxTagID FxSignOnRq::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    missing.InRequiredTable();
    if (!IsIdentified(*this)) missing.IfAbsent(FXTAG_USERID).IfAbsent(FXTAG_USERPASS).IfAbsent(FXTAG_USERKEY);
    return missing.Next();
}

const FxSchema& FxSignOnRq::Schema() const {
    static constexpr auto description = Rows().ValidTags(FXTAG_FI,
                                                         FXTAG_DTCLIENT,
                                                         FXTAG_LANGUAGE,
                                                         FXTAG_APPID,
                                                         FXTAG_APPVER,
                                                         FXTAG_CLIENTUID,
                                                         FXTAG_USERID,
                                                         FXTAG_USERPASS,
                                                         FXTAG_USERKEY,
                                                         FXTAG_GENUSERKEY,
                                                         FXTAG_SESSCOOKIE,
                                                         FXTAG_ONETIMEPASS,
                                                         FXTAG_COUNTRY);
    return kSchema<description>;
}

FxSignOnRs::FxSignOnRs() { SetType(FXTAG_SONRS); }

const FxSchema& FxSignOnRs::Schema() const {
    using Self = FxSignOnRs;
    static constexpr auto description =
        Describe(Child<&Self::m_status>(FXTAG_STATUS).Required(),
                 Element<&Self::m_serverDate>(FXTAG_DTSERVER).Required(),
                 Element<&Self::m_userKey>(FXTAG_USERKEY),
                 Element<&Self::m_keyExpiry>(FXTAG_TSKEYEXPIRE),
                 Element<&Self::m_language, &Self::SetLanguage>(FXTAG_LANGUAGE).Required(),
                 Element<&Self::m_country>(FXTAG_COUNTRY).FromV2(),
                 Element<&Self::m_profileDate>(FXTAG_DTPROFUP),
                 Element<&Self::m_accountsDate>(FXTAG_DTACCTUP),
                 Child<&Self::m_institution>(FXTAG_FI),
                 Element<&Self::m_sessionCookie>(FXTAG_SESSCOOKIE),
                 Element<&Self::m_marketCookie>(FXTAG_VELM_MKTCOOKIE),
                 Element<&Self::m_bid>(FXTAG_VELM_BID),
                 Element<&Self::m_vendorUserId>(FXTAG_VELM_USERID),
                 Element<&Self::m_presenceId>(FXTAG_VELM_PRESENCEID))
            .ValidTags(FXTAG_STATUS,
                       FXTAG_FI,
                       FXTAG_DTSERVER,
                       FXTAG_LANGUAGE,
                       FXTAG_DTPROFUP,
                       FXTAG_DTACCTUP,
                       FXTAG_USERKEY,
                       FXTAG_TSKEYEXPIRE,
                       FXTAG_SESSCOOKIE,
                       FXTAG_VELM_MKTCOOKIE,
                       FXTAG_VELM_BID,
                       FXTAG_VELM_USERID,
                       FXTAG_VELM_PRESENCEID,
                       FXTAG_COUNTRY);
    return kSchema<description>;
}

FxChallengeRq::FxChallengeRq() { SetType(FXTAG_CHALLENGERQ); }

const FxSchema& FxChallengeRq::Schema() const {
    using Self = FxChallengeRq;
    static constexpr auto description =
        Describe(Element<&Self::m_userId>(FXTAG_USERID).Required(), Element<&Self::m_certificateId>(FXTAG_FICERTID));
    return kSchema<description>;
}

FxChallengeRs::FxChallengeRs() { SetType(FXTAG_CHALLENGERS); }

const FxSchema& FxChallengeRs::Schema() const {
    using Self = FxChallengeRs;
    static constexpr auto description = Describe(Element<&Self::m_userId>(FXTAG_USERID).Required(),
                                                 Element<&Self::m_nonce>(FXTAG_NONCE).Required(),
                                                 Element<&Self::m_certificateId>(FXTAG_FICERTID).Required());
    return kSchema<description>;
}
