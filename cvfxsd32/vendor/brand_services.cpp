#include "cvfxsd32/vendor/brand_services.h"

#include <string_view>

#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/framework/parse_engine.h"
#include "cvfxsd32/vendor/internal/read_list_text.h"

using namespace fx;

namespace {

/// The content of a text that is one CDATA section, as the tokenizer spells those; empty for any other text.
std::string_view CDataContent(std::string_view text) {
    FxBuffer buffer(static_cast<uint32_t>(text.size()), 0);
    uint32_t start = 0;
    uint16_t length = 0;
    if (buffer.Append(text) != FXBUFFER_OK || !FxParseEngine::FindContentItem(&buffer, &start, &length)) return {};

    const bool opensSection = text.substr(0, start).ends_with('[');
    const bool nothingFollows = text.find_first_not_of("]> \t\r\n", start + length) == text.npos;
    return opensSection && nothingFollows ? text.substr(start, length) : std::string_view();
}

}  // namespace

FxVelmServiceList::FxVelmServiceList() { SetType(FXTAG_VELM_SVCLIST); }

uint16_t FxVelmServiceList::SetService(uint16_t index, FxVelmService service) {
    return StoreService(FXTAG_VELM_SVC, m_services, index, static_cast<uint16_t>(service));
}

uint16_t FxVelmServiceList::SetService(uint16_t index, const FxString& text) {
    FxVelmService service = FXVELMSERVICE_NOTSET;
    return FxDataConversion::StringToKeyword(text, service) ? SetService(index, service) : Refuse(FXTAG_VELM_SVC, text);
}

uint16_t FxVelmServiceList::SetService2(uint16_t index, FxVelmService2 service) {
    return StoreService(FXTAG_VELM_SVC2, m_services2, index, static_cast<uint16_t>(service));
}

uint16_t FxVelmServiceList::SetService2(uint16_t index, const FxString& text) {
    FxVelmService2 service = FXVELMSERVICE2_NOTSET;
    return FxDataConversion::StringToKeyword(text, service) ? SetService2(index, service)
                                                            : Refuse(FXTAG_VELM_SVC2, text);
}

uint16_t FxVelmServiceList::StoreService(FxTagID tag, FxDynamicArrayUShort& list, uint16_t index, uint16_t service) {
    if (!IsValidTag(tag)) return FXSET_REFUSED;
    return list.SetVal(index, service) ? SetTag(tag) : Refuse(tag, FxString(), FXPW_NULLPOINTER);
}

uint16_t FxVelmServiceList::DeepCopyFrom(const FxVelmServiceList* source) {
    if (source && source != this) {
        if (source->GetNumService() == 0) ClearTag(FXTAG_VELM_SVC);
        if (source->GetNumService2() == 0) ClearTag(FXTAG_VELM_SVC2);
    }
    return CopyFrom(source);
}

const FxSchema& FxVelmServiceList::Schema() const {
    using Self = FxVelmServiceList;
    static constexpr auto description =
        Describe(Element<&Self::m_services, &Self::AppendService>(FXTAG_VELM_SVC).OnlyV1().Required(),
                 Element<&Self::m_services2, &Self::AppendService2>(FXTAG_VELM_SVC2).FromV2().Required())
            .With(kNoBlame);
    return kSchema<description>;
}

FxVelmSPURLList::FxVelmSPURLList() { SetType(FXTAG_VELM_SPURLLIST); }

uint16_t FxVelmSPURLList::ReadUrl(const FxString& text) { return ReadListText(*this, FXTAG_VELM_SPURL, m_urls, text); }

uint16_t FxVelmSPURLList::ReadUrl2(const FxString& text) {
    return ReadListText(*this, FXTAG_VELM_SPURL2, m_urls2, text);
}

uint16_t FxVelmSPURLList::DeepCopyFrom(const FxVelmSPURLList* source) {
    if (source && source != this) {
        if (source->GetNumServiceProviderURL() == 0) ClearTag(FXTAG_VELM_SPURL);
        if (source->GetNumServiceProviderURL2() == 0) ClearTag(FXTAG_VELM_SPURL2);
    }
    return CopyFrom(source);
}

const FxSchema& FxVelmSPURLList::Schema() const {
    using Self = FxVelmSPURLList;
    static constexpr auto description = Describe(Element<&Self::m_urls, &Self::ReadUrl>(FXTAG_VELM_SPURL).OnlyV1(),
                                                 Element<&Self::m_urls2, &Self::ReadUrl2>(FXTAG_VELM_SPURL2).FromV2())
                                            .With(kNoBlame);
    return kSchema<description>;
}

FxVelmSPChange::FxVelmSPChange() { SetType(FXTAG_VELM_SPCHANGE); }

uint16_t FxVelmSPChange::ReadCleanMsg(const FxString& text) {
    const std::string_view content = CDataContent(text.View());
    return content.empty() ? SetCleanMsg(text) : SetCleanMsg(FxString(content));
}

const FxSchema& FxVelmSPChange::Schema() const {
    using Self = FxVelmSPChange;
    static constexpr auto description =
        Describe(Element<&Self::m_profileUrl>(FXTAG_VELM_SPPROFILEURL).OnlyV1().Required(),
                 Element<&Self::m_profileUrl2>(FXTAG_VELM_SPPROFILEURL2).FromV2().Required(),
                 Element<&Self::m_cleanMsg, &Self::ReadCleanMsg>(FXTAG_VELM_SPCLEANMSG),
                 Element<&Self::m_dirtyMsg>(FXTAG_VELM_SPDIRTYMSG),
                 Element<&Self::m_dtDirtyMsg>(FXTAG_VELM_DTDIRTYMSG),
                 Element<&Self::m_retainMerchantAddr>(FXTAG_VELM_RETAINMERCHANTADDR),
                 Element<&Self::m_haltSession>(FXTAG_VELM_SPHALTSESSION))
            .ValidTags(FXTAG_VELM_SPPROFILEURL,
                       FXTAG_VELM_SPPROFILEURL2,
                       FXTAG_VELM_SPCLEANMSG,
                       FXTAG_VELM_SPDIRTYMSG,
                       FXTAG_VELM_RETAINMERCHANTADDR,
                       FXTAG_VELM_DTDIRTYMSG,
                       FXTAG_VELM_SPHALTSESSION);
    return kSchema<description>;
}

FxVelmBrowserCentric::FxVelmBrowserCentric() { SetType(FXTAG_VELM_BROWSERCENTRIC); }

const FxSchema& FxVelmBrowserCentric::Schema() const {
    using Self = FxVelmBrowserCentric;
    static constexpr auto description =
        Describe(Element<&Self::m_featureName>(FXTAG_VELM_WEBFEATURENM).Required(),
                 Element<&Self::m_accessMethod>(FXTAG_VELM_ACCESSMETHOD).Required().With(kNoBlame),
                 Element<&Self::m_loginUrl>(FXTAG_VELM_LOGINURL).OnlyV1().Required(),
                 Element<&Self::m_loginUrl2>(FXTAG_VELM_LOGINURL2).FromV2().Required(),
                 Element<&Self::m_accessUrl>(FXTAG_VELM_ACCESSURL));
    return kSchema<description>;
}
