#include "cvfxsd32/envelope/sync.h"

#include "cvfxsd32/envelope/internal/sync_rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

namespace {

constexpr bool kNeedsAccount = true;

struct SyncKind {
    FxTagID type;
    KindTable table;
    bool needsAccount = false;
};

constexpr KindTable kRequestElements = {OnlyV1(FXTAG_TOKEN),
                                        FromV2(FXTAG_TOKEN2),
                                        FXTAG_TOKENONLY,
                                        FXTAG_REFRESH,
                                        FXTAG_REJECTIFMISSING,
                                        FXTAG_VELM_REFRESH};
constexpr SyncKind kRequestKinds[] = {
    {FXTAG_ACCTSYNCRQ, {kRequestElements, {FXTAG_ACCTTRNRQ}}},
    {FXTAG_BANKMAILSYNCRQ,
     {kRequestElements, {FXTAG_INCIMAGES, FXTAG_USEHTML, FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_BANKMAILTRNRQ}},
     kNeedsAccount},
    {FXTAG_CHGUSERINFOSYNCRQ, {kRequestElements, {FXTAG_CHGUSERINFOTRNRQ}}},
    {FXTAG_INTERSYNCRQ,
     {kRequestElements,
      {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FromV2(FXTAG_MULTIINTERTRNRQ), FXTAG_INTERTRNRQ}},
     kNeedsAccount},
    {FXTAG_INTRASYNCRQ,
     {kRequestElements, {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_INTRATRNRQ}},
     kNeedsAccount},
    {FXTAG_INVMAILSYNCRQ,
     {kRequestElements, {FXTAG_INCIMAGES, FXTAG_USEHTML, FXTAG_INVACCTFROM, FXTAG_INVMAILTRNRQ}},
     kNeedsAccount},
    {FXTAG_MAILSYNCRQ, {kRequestElements, {FXTAG_INCIMAGES, FXTAG_USEHTML, FXTAG_MAILTRNRQ}}},
    {FXTAG_PAYEESYNCRQ, {kRequestElements, {FXTAG_BANKACCTFROM, FXTAG_PAYEETRNRQ}}},
    {FXTAG_PMTMAILSYNCRQ, {kRequestElements, {FXTAG_BANKACCTFROM, FXTAG_INCIMAGES, FXTAG_USEHTML, FXTAG_PMTMAILTRNRQ}}},
    {FXTAG_PMTSYNCRQ, {kRequestElements, {FXTAG_BANKACCTFROM, FXTAG_PMTTRNRQ}}, kNeedsAccount},
    {FXTAG_RECINTERSYNCRQ,
     {kRequestElements, {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_RECINTERTRNRQ}},
     kNeedsAccount},
    {FXTAG_RECINTRASYNCRQ,
     {kRequestElements, {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_RECINTRATRNRQ}},
     kNeedsAccount},
    {FXTAG_RECPMTSYNCRQ, {kRequestElements, {FXTAG_BANKACCTFROM, FXTAG_RECPMTTRNRQ}}, kNeedsAccount},
    {FXTAG_STPCHKSYNCRQ, {kRequestElements, {FXTAG_BANKACCTFROM, FXTAG_STPCHKTRNRQ}}, kNeedsAccount},
    {FXTAG_WIRESYNCRQ, {kRequestElements, {FXTAG_BANKACCTFROM, FXTAG_WIRETRNRQ}}, kNeedsAccount},
    {FXTAG_V_EFILESYNCRQ, {kRequestElements, {FXTAG_TOKEN, FXTAG_REJECTIFMISSING, FXTAG_V_EFILETRNRQ}}},
    {FXTAG_V_PAYROLLUPDATERQ, {FXTAG_TOKEN, FXTAG_REJECTIFMISSING, FXTAG_V_PAYROLLTRNRQ}},
};

constexpr KindTable kResponseElements = {OnlyV1(FXTAG_TOKEN),
                                         FromV2(FXTAG_TOKEN2),
                                         FXTAG_LOSTSYNC,
                                         FXTAG_TRNUID,
                                         FXTAG_VELM_REFRESH,
                                         FromV2(FXTAG_SYNCERROR),
                                         FXTAG_VELM_SYNCERROR};
constexpr SyncKind kResponseKinds[] = {
    {FXTAG_ACCTSYNCRS, {kResponseElements, {FXTAG_ACCTTRNRS}}},
    {FXTAG_BANKMAILSYNCRS,
     {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_BANKMAILTRNRS}},
     kNeedsAccount},
    {FXTAG_CHGUSERINFOSYNCRS, {kResponseElements, {FXTAG_CHGUSERINFOTRNRS}}},
    {FXTAG_INTERSYNCRS,
     {kResponseElements,
      {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_INTERTRNRS, FromV2(FXTAG_MULTIINTERTRNRS)}},
     kNeedsAccount},
    {FXTAG_INTRASYNCRS,
     {kResponseElements, {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_INTRATRNRS}},
     kNeedsAccount},
    {FXTAG_INVMAILSYNCRS, {kResponseElements, {FXTAG_INVACCTFROM, FXTAG_INVMAILTRNRS}}, kNeedsAccount},
    {FXTAG_MAILSYNCRS, {kResponseElements, {FXTAG_MAILTRNRS}}},
    {FXTAG_PAYEESYNCRS, {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_PAYEETRNRS}}},
    {FXTAG_PMTMAILSYNCRS, {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_PMTMAILTRNRS}}},
    {FXTAG_PMTSYNCRS, {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_PMTTRNRS}}, kNeedsAccount},
    {FXTAG_RECINTERSYNCRS,
     {kResponseElements, {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_RECINTERTRNRS}},
     kNeedsAccount},
    {FXTAG_RECINTRASYNCRS,
     {kResponseElements, {FXTAG_BANKACCTFROM, FromV2(FXTAG_CCACCTFROM), FXTAG_RECINTRATRNRS}},
     kNeedsAccount},
    {FXTAG_RECPMTSYNCRS, {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_RECPMTTRNRS}}, kNeedsAccount},
    {FXTAG_STPCHKSYNCRS, {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_STPCHKTRNRS}}, kNeedsAccount},
    {FXTAG_WIRESYNCRS, {kResponseElements, {FXTAG_BANKACCTFROM, FXTAG_WIRETRNRS}}, kNeedsAccount},
    {FXTAG_V_EFILESYNCRS, {kResponseElements, {FXTAG_V_EFILETRNRS}}},
    {FXTAG_V_PAYROLLUPDATERS,
     {FXTAG_TOKEN,
      FXTAG_V_TAXSERVSTATUS,
      FXTAG_V_DDSTATUS,
      FXTAG_V_GLSERVSTATUS,
      FXTAG_V_PAYCHKNEXTID,
      FXTAG_V_PAYROLLTXNEXTID,
      FXTAG_V_EMPNEXTID,
      FXTAG_V_PITEMNEXTID,
      FXTAG_V_PAYROLLTRNRS,
      FXTAG_V_PAYROLLUPDATEDATA,
      FXTAG_V_RESETSTATUS}},
};

bool HasNeededAccount(const FxDataObj& sync, const SyncKind* kind) {
    const int accounts =
        sync.ValidateTag(FXTAG_BANKACCTFROM) + sync.ValidateTag(FXTAG_CCACCTFROM) + sync.ValidateTag(FXTAG_INVACCTFROM);
    return !kind || !kind->needsAccount || accounts == 1;
}

void AddNeededAccount(MissingTags& missing, const SyncKind* kind) {
    if (kind && kind->needsAccount) missing.AnyOf({FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_INVACCTFROM});
}

}  // namespace

FxParseStatus FxSyncBase::HandleTagStart(const FxTagDictionaryEntry* entry) {
    const Row* row = entry ? Engine::FindRow(Schema(), entry->tag) : nullptr;
    return row && row->kind == Row::kList ? PushTranObject(entry->tag) : FxDataObj::HandleTagStart(entry);
}

uint16_t FxSyncBase::SetMessageSetTag(FxTagID tag) {
    m_messageSetTag = tag;
    return 1;
}

// Requests

FxSyncRq::FxSyncRq() = default;

FxTagID FxSyncRq::MsgIDToSyncWrapper(FxTagID request) {
    switch (request) {
        case FXTAG_INTERRQ:
        case FXTAG_INTERMODRQ:
        case FXTAG_INTERCANRQ: return FXTAG_INTERSYNCRQ;
        case FXTAG_INTRARQ:
        case FXTAG_INTRAMODRQ:
        case FXTAG_INTRACANRQ: return FXTAG_INTRASYNCRQ;
        case FXTAG_RECINTERRQ:
        case FXTAG_RECINTERMODRQ:
        case FXTAG_RECINTERCANRQ: return FXTAG_RECINTERSYNCRQ;
        case FXTAG_RECINTRARQ:
        case FXTAG_RECINTRAMODRQ:
        case FXTAG_RECINTRACANRQ: return FXTAG_RECINTRASYNCRQ;
        case FXTAG_PAYEERQ:
        case FXTAG_PAYEEMODRQ:
        case FXTAG_PAYEEDELRQ: return FXTAG_PAYEESYNCRQ;
        case FXTAG_PMTRQ:
        case FXTAG_PMTMODRQ:
        case FXTAG_PMTCANCRQ: return FXTAG_PMTSYNCRQ;
        case FXTAG_RECPMTRQ:
        case FXTAG_RECPMTMODRQ:
        case FXTAG_RECPMTCANCRQ: return FXTAG_RECPMTSYNCRQ;
        case FXTAG_PMTMAILRQ: return FXTAG_PMTMAILSYNCRQ;
        case FXTAG_INVMAILRQ: return FXTAG_INVMAILSYNCRQ;
        case FXTAG_BANKMAILRQ: return FXTAG_BANKMAILSYNCRQ;
        case FXTAG_STPCHKRQ: return FXTAG_STPCHKSYNCRQ;
        case FXTAG_WIRERQ:
        case FXTAG_WIRECANRQ: return FXTAG_WIRESYNCRQ;
        case FXTAG_V_PAYROLLRQ:
        case FXTAG_V_PAYROLLTRNRQ: return FXTAG_V_PAYROLLUPDATERQ;
        default: return FXTAG_NONE;
    }
}

uint16_t FxSyncRq::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    return ValidTagsOf(FindKind(kRequestKinds, GetType()), tags);
}

uint16_t FxSyncRq::AllRequiredPresent() {
    const int choices =
        CountPresent({FXTAG_REFRESH, FXTAG_TOKENONLY}) + (CountPresent({FXTAG_TOKEN, FXTAG_TOKEN2}) == 1);
    const bool hasMailOptions = !IsValidTag(FXTAG_INCIMAGES) || CountPresent({FXTAG_INCIMAGES, FXTAG_USEHTML}) == 2;
    return ValidateTag(FXTAG_REJECTIFMISSING) && choices == 1 && hasMailOptions &&
           HasNeededAccount(*this, FindKind(kRequestKinds, GetType()));
}

// Two tokens and no other choice leave nothing to name.
FxTagID FxSyncRq::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    missing.IfAbsent(FXTAG_REJECTIFMISSING).AnyOf({FXTAG_TOKEN, FXTAG_TOKEN2, FXTAG_TOKENONLY, FXTAG_REFRESH});
    if (IsValidTag(FXTAG_INCIMAGES)) missing.IfAbsent(FXTAG_INCIMAGES).IfAbsent(FXTAG_USEHTML);
    AddNeededAccount(missing, FindKind(kRequestKinds, GetType()));
    return missing.Next();
}

FxParseStatus FxSyncRq::PushTranObject(FxTagID tag) {
    return PushEntry<FxTransRq>(
        *this, WrapperClassFor<FxTransRq>(tag), tag, m_wrappers, [this](uint16_t index, FxTransRq* wrapper) {
            return SetTrans(index, wrapper);
        });
}

const FxSchema& FxSyncRq::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

// Responses

FxSyncRs::FxSyncRs() = default;

uint16_t FxSyncRs::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    return ValidTagsOf(FindKind(kResponseKinds, GetType()), tags);
}

uint16_t FxSyncRs::AllRequiredPresent() {
    if (CountPresent({FXTAG_TOKEN, FXTAG_TOKEN2}) == 0) return 0;
    if (GetType() != FXTAG_V_PAYROLLUPDATERS) return HasNeededAccount(*this, FindKind(kResponseKinds, GetType()));
    return CountPresent({FXTAG_V_PAYCHKNEXTID, FXTAG_V_PAYROLLTXNEXTID, FXTAG_V_EMPNEXTID, FXTAG_V_PITEMNEXTID}) == 4;
}

FxTagID FxSyncRs::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    missing.AnyOf({FXTAG_TOKEN, FXTAG_TOKEN2});
    if (GetType() != FXTAG_V_PAYROLLUPDATERS) {
        AddNeededAccount(missing, FindKind(kResponseKinds, GetType()));
    } else {
        missing.IfAbsent(FXTAG_V_PAYCHKNEXTID)
            .IfAbsent(FXTAG_V_PAYROLLTXNEXTID)
            .IfAbsent(FXTAG_V_EMPNEXTID)
            .IfAbsent(FXTAG_V_PITEMNEXTID);
    }
    return missing.Next();
}

FxParseStatus FxSyncRs::PushTranObject(FxTagID tag) {
    return PushEntry<FxTransRs>(
        *this, WrapperClassFor<FxTransRs>(tag), tag, m_wrappers, [this](uint16_t index, FxTransRs* wrapper) {
            return SetTrans(index, wrapper);
        });
}

const FxSchema& FxSyncRs::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}
