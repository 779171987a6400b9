#include "cvfxsd32/envelope/root.h"

#include "cvfxsd32/envelope/internal/kinds.h"
#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/parse_logger.h"

using namespace fx;

namespace {

struct SetTags {
    TagPair tags;
    uint16_t versions;
};

#define FX_SET(stem, version, mask) \
    (SetTags{{{FXTAG_##stem##MSGSRQ##version, FXTAG_##stem##MSGSRS##version}}, FXVERSIONS_##mask})
#define FX_BOTH_VERSIONS(stem) FX_SET(stem, V1, ONLY_V1), FX_SET(stem, V2, ONLY_V2)

constexpr SetTags kWritingOrder[] = {
    FX_BOTH_VERSIONS(SIGNON),
    FX_BOTH_VERSIONS(SIGNUP),
    FX_BOTH_VERSIONS(BANK),
    FX_BOTH_VERSIONS(CREDITCARD),
    FX_BOTH_VERSIONS(INVSTMT),
    FX_BOTH_VERSIONS(INTERXFER),
    FX_BOTH_VERSIONS(WIREXFER),
    FX_BOTH_VERSIONS(BILLPAY),
    FX_BOTH_VERSIONS(EMAIL),
    FX_BOTH_VERSIONS(SECLIST),
    FX_BOTH_VERSIONS(PROF),
    FX_BOTH_VERSIONS(VELM_BRAND),
    FX_BOTH_VERSIONS(VELM_CLOG),
    FX_BOTH_VERSIONS(VELM_SURVEY),
    FX_BOTH_VERSIONS(VELM_USLFI),
    FX_BOTH_VERSIONS(VELM_USLCU),
    FX_SET(V_PAYROLL, V1, ONLY_V1),
    FX_SET(V_EFILE, V1, ALL),
};

template <auto List>
constexpr Description SetRows(Direction direction) {
    Description description;
    for (const SetTags& set : kWritingOrder)
        description.Add(Children<List>(set.tags.in[direction]).Versions(set.versions));
    return description.With(kIgnoresOtherElements);
}

int CountOfType(const FxDynamicArrayDataObj& sets, FxTagID type) {
    int count = 0;
    for (uint16_t i = 0; i < sets.Entries(); ++i) count += sets.Get(i) && sets.Get(i)->GetType() == type;
    return count;
}

FxBuildStatus BuildSets(const FxDataObj& root, const FxSchema& schema, const FxDynamicArrayDataObj& sets,
                        FxBuilder* builder) {
    for (const Row& row : schema.rows) {
        if (CountOfType(sets, row.tag) > 1) return FXBUILD_DUPLICATESET;
        const FxBuildStatus status = root.ValidateTag(row.tag) ? sets.Build(builder, row.tag) : FXBUILD_OK;
        if (status != FXBUILD_OK) return status;
    }
    return FXBUILD_OK;
}

template <class Root, class Set>
FxParseStatus PushSet(Root& root, const FxChildList<Set>& sets, FxTagID tag) {
    if (CountOfType(sets, tag) > 0) {
        Warn(FXPW_EXTRAAGG, tag, &root);
        return FXPARSE_REFUSED;
    }
    return PushEntry<Set>(
        root, *kClassOf<Set>, tag, sets, [&](uint16_t index, Set* set) { return root.SetMessageSet(index, set); });
}

}  // namespace

FxRootBase::FxRootBase() { SetType(FXTAG_OFX); }

FxParseStatus FxRootBase::HandleTagStart(const FxTagDictionaryEntry* entry) {
    return entry && Engine::FindRow(Schema(), entry->tag) ? PushMsgObject(entry->tag) : FXPARSE_REFUSED;
}

FxRequest::FxRequest() = default;

FxBuildStatus FxRequest::Build(FxBuilder* builder) const { return BuildSets(*this, Schema(), m_sets, builder); }

uint16_t FxRequest::AllRequiredPresent() {
    return CountPresent({FXTAG_SIGNONMSGSRQV1, FXTAG_SIGNONMSGSRQV2}) > 0 && m_sets.Entries() > 0;
}

FxTagID FxRequest::GetFirstMissingRequiredTag(FxTagID after) const {
    return MissingTags(*this, after).AnyOf({FXTAG_SIGNONMSGSRQV1, FXTAG_SIGNONMSGSRQV2}).Next();
}

FxParseStatus FxRequest::PushMsgObject(FxTagID tag) { return PushSet(*this, m_sets, tag); }

const FxSchema& FxRequest::Schema() const {
    static constexpr auto description = SetRows<&FxRequest::m_sets>(kRequest).ValidTags(FXTAG_SIGNUPMSGSRQV1,
                                                                                        FXTAG_SIGNUPMSGSRQV2,
                                                                                        FXTAG_BANKMSGSRQV1,
                                                                                        FXTAG_BANKMSGSRQV2,
                                                                                        FXTAG_CREDITCARDMSGSRQV1,
                                                                                        FXTAG_CREDITCARDMSGSRQV2,
                                                                                        FXTAG_INVSTMTMSGSRQV1,
                                                                                        FXTAG_SECLISTMSGSRQV1,
                                                                                        FXTAG_INVSTMTMSGSRQV2,
                                                                                        FXTAG_SECLISTMSGSRQV2,
                                                                                        FXTAG_INTERXFERMSGSRQV1,
                                                                                        FXTAG_INTERXFERMSGSRQV2,
                                                                                        FXTAG_WIREXFERMSGSRQV1,
                                                                                        FXTAG_WIREXFERMSGSRQV2,
                                                                                        FXTAG_BILLPAYMSGSRQV1,
                                                                                        FXTAG_BILLPAYMSGSRQV2,
                                                                                        FXTAG_EMAILMSGSRQV1,
                                                                                        FXTAG_EMAILMSGSRQV2,
                                                                                        FXTAG_VELM_BRANDMSGSRQV1,
                                                                                        FXTAG_VELM_BRANDMSGSRQV2,
                                                                                        FXTAG_VELM_CLOGMSGSRQV1,
                                                                                        FXTAG_VELM_CLOGMSGSRQV2,
                                                                                        FXTAG_VELM_SURVEYMSGSRQV1,
                                                                                        FXTAG_VELM_SURVEYMSGSRQV2,
                                                                                        FXTAG_VELM_USLFIMSGSRQV1,
                                                                                        FXTAG_VELM_USLFIMSGSRQV2,
                                                                                        FXTAG_VELM_USLCUMSGSRQV1,
                                                                                        FXTAG_VELM_USLCUMSGSRQV2,
                                                                                        FXTAG_V_PAYROLLMSGSRQV1,
                                                                                        FXTAG_V_EFILEMSGSRQV1,
                                                                                        FXTAG_SIGNONMSGSRQV1,
                                                                                        FXTAG_SIGNONMSGSRQV2,
                                                                                        FXTAG_PROFMSGSRQV1,
                                                                                        FXTAG_PROFMSGSRQV2);
    return kSchema<description>;
}

FxResponse::FxResponse() = default;

FxBuildStatus FxResponse::Build(FxBuilder* builder) const { return BuildSets(*this, Schema(), m_sets, builder); }

uint16_t FxResponse::AllRequiredPresent() {
    return CountPresent({FXTAG_SIGNONMSGSRSV1, FXTAG_SIGNONMSGSRSV2}) > 0 && m_sets.Entries() > 0;
}

FxTagID FxResponse::GetFirstMissingRequiredTag(FxTagID after) const {
    return MissingTags(*this, after).AnyOf({FXTAG_SIGNONMSGSRSV1, FXTAG_SIGNONMSGSRSV2}).Next();
}

FxParseStatus FxResponse::PushMsgObject(FxTagID tag) { return PushSet(*this, m_sets, tag); }

const FxSchema& FxResponse::Schema() const {
    static constexpr auto description = SetRows<&FxResponse::m_sets>(kResponse).ValidTags(FXTAG_SIGNUPMSGSRSV1,
                                                                                          FXTAG_SIGNUPMSGSRSV2,
                                                                                          FXTAG_BANKMSGSRSV1,
                                                                                          FXTAG_BANKMSGSRSV2,
                                                                                          FXTAG_CREDITCARDMSGSRSV1,
                                                                                          FXTAG_CREDITCARDMSGSRSV2,
                                                                                          FXTAG_INVSTMTMSGSRSV1,
                                                                                          FXTAG_SECLISTMSGSRSV1,
                                                                                          FXTAG_INVSTMTMSGSRSV2,
                                                                                          FXTAG_SECLISTMSGSRSV2,
                                                                                          FXTAG_INTERXFERMSGSRSV1,
                                                                                          FXTAG_INTERXFERMSGSRSV2,
                                                                                          FXTAG_WIREXFERMSGSRSV1,
                                                                                          FXTAG_WIREXFERMSGSRSV2,
                                                                                          FXTAG_BILLPAYMSGSRSV1,
                                                                                          FXTAG_BILLPAYMSGSRSV2,
                                                                                          FXTAG_EMAILMSGSRSV1,
                                                                                          FXTAG_EMAILMSGSRSV2,
                                                                                          FXTAG_VELM_BRANDMSGSRSV1,
                                                                                          FXTAG_VELM_BRANDMSGSRSV2,
                                                                                          FXTAG_VELM_CLOGMSGSRSV1,
                                                                                          FXTAG_VELM_CLOGMSGSRSV2,
                                                                                          FXTAG_VELM_SURVEYMSGSRSV1,
                                                                                          FXTAG_VELM_SURVEYMSGSRSV2,
                                                                                          FXTAG_VELM_USLFIMSGSRSV1,
                                                                                          FXTAG_VELM_USLFIMSGSRSV2,
                                                                                          FXTAG_VELM_USLCUMSGSRSV1,
                                                                                          FXTAG_VELM_USLCUMSGSRSV2,
                                                                                          FXTAG_V_PAYROLLMSGSRSV1,
                                                                                          FXTAG_V_EFILEMSGSRSV1,
                                                                                          FXTAG_SIGNONMSGSRSV1,
                                                                                          FXTAG_SIGNONMSGSRSV2,
                                                                                          FXTAG_PROFMSGSRSV1,
                                                                                          FXTAG_PROFMSGSRSV2);
    return kSchema<description>;
}

FxXptRequest::FxXptRequest() = default;

FxBuildStatus FxXptRequest::Build(FxBuilder* builder) const {
    FxBuildStatus status = FXBUILD_OK;
    for (uint16_t i = 0; i < GetNumberOfChildren() && status == FXBUILD_OK; ++i) {
        if (const FxDataObj* set = GetChild(i)) status = set->BuildObject(builder, FXTAG_NONE);
    }
    return status;
}
