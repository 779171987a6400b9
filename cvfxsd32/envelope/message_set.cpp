#include "cvfxsd32/envelope/message_set.h"

#include "cvfxsd32/envelope/internal/kinds.h"
#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/parse_logger.h"

using namespace fx;

namespace {

/// What a message set must hold.
enum Need { kAnyOfItsTags, kSignOn, kAnEntry, kSecurities };

struct SetKind {
    FxTagID version1;
    FxTagID version2;
    KindTable table;
    Need need = kAnyOfItsTags;
};

constexpr SetKind kRequestKinds[] = {
    {FXTAG_SIGNONMSGSRQV1, FXTAG_SIGNONMSGSRQV2, {FXTAG_SONRQ, FXTAG_PINCHTRNRQ, FXTAG_CHALLENGETRNRQ}, kSignOn},
    {FXTAG_SIGNUPMSGSRQV1,
     FXTAG_SIGNUPMSGSRQV2,
     {FXTAG_ENROLLTRNRQ,
      FXTAG_ACCTINFOTRNRQ,
      FXTAG_CHGUSERINFOTRNRQ,
      FXTAG_CHGUSERINFOSYNCRQ,
      FXTAG_ACCTTRNRQ,
      FXTAG_ACCTSYNCRQ}},
    {FXTAG_BANKMSGSRQV1,
     FXTAG_BANKMSGSRQV2,
     {FXTAG_STMTTRNRQ,
      FXTAG_STMTENDTRNRQ,
      FXTAG_INTRATRNRQ,
      FXTAG_RECINTRATRNRQ,
      FXTAG_STPCHKTRNRQ,
      FXTAG_BANKMAILTRNRQ,
      FXTAG_BANKMAILSYNCRQ,
      FXTAG_STPCHKSYNCRQ,
      FXTAG_INTRASYNCRQ,
      FXTAG_RECINTRASYNCRQ}},
    {FXTAG_CREDITCARDMSGSRQV1, FXTAG_CREDITCARDMSGSRQV2, {FXTAG_CCSTMTTRNRQ, FXTAG_CCSTMTENDTRNRQ}},
    {FXTAG_INVSTMTMSGSRQV1, FXTAG_INVSTMTMSGSRQV2, {FXTAG_INVSTMTTRNRQ, FXTAG_INVMAILSYNCRQ, FXTAG_INVMAILTRNRQ}},
    {FXTAG_INTERXFERMSGSRQV1,
     FXTAG_INTERXFERMSGSRQV2,
     {FXTAG_INTERTRNRQ, FXTAG_RECINTERTRNRQ, FXTAG_INTERSYNCRQ, FXTAG_RECINTERSYNCRQ, FromV2(FXTAG_MULTIINTERTRNRQ)}},
    {FXTAG_WIREXFERMSGSRQV1, FXTAG_WIREXFERMSGSRQV2, {FXTAG_WIRETRNRQ, FXTAG_WIRESYNCRQ}},
    {FXTAG_BILLPAYMSGSRQV1,
     FXTAG_BILLPAYMSGSRQV2,
     {FXTAG_PAYEETRNRQ,
      FXTAG_PAYEESYNCRQ,
      FXTAG_PMTTRNRQ,
      FXTAG_RECPMTTRNRQ,
      FXTAG_PMTINQTRNRQ,
      FXTAG_PMTMAILTRNRQ,
      FXTAG_PMTSYNCRQ,
      FXTAG_RECPMTSYNCRQ,
      FXTAG_PMTMAILSYNCRQ},
     kAnEntry},
    {FXTAG_EMAILMSGSRQV1, FXTAG_EMAILMSGSRQV2, {FXTAG_MAILTRNRQ, FXTAG_MAILSYNCRQ, FXTAG_GETMIMETRNRQ}},
    {FXTAG_SECLISTMSGSRQV1, FXTAG_SECLISTMSGSRQV2, {FXTAG_SECLISTTRNRQ}, kSecurities},
    {FXTAG_PROFMSGSRQV1, FXTAG_PROFMSGSRQV2, {FXTAG_PROFTRNRQ}},
    {FXTAG_VELM_BRANDMSGSRQV1, FXTAG_VELM_BRANDMSGSRQV2, {FXTAG_VELM_BRANDTRNRQ, FXTAG_VELM_MKTTIERTRNRQ}},
    {FXTAG_VELM_CLOGMSGSRQV1, FXTAG_VELM_CLOGMSGSRQV2, {FXTAG_VELM_CLIENTLOGTRNRQ}},
    {FXTAG_VELM_SURVEYMSGSRQV1, FXTAG_VELM_SURVEYMSGSRQV2, {FXTAG_VELM_SURVEYTRNRQ}},
    {FXTAG_VELM_USLFIMSGSRQV1, FXTAG_VELM_USLFIMSGSRQV2, {FXTAG_VELM_FIUSAGELOGTRNRQ}},
    {FXTAG_VELM_USLCUMSGSRQV1, FXTAG_VELM_USLCUMSGSRQV2, {FXTAG_VELM_CUUSAGELOGTRNRQ}},
    {FXTAG_V_PAYROLLMSGSRQV1, FXTAG_V_PAYROLLMSGSRQV1, {FXTAG_V_PAYROLLUPDATERQ, FXTAG_V_PAYROLLENROLLTRNRQ}, kAnEntry},
    {FXTAG_V_EFILEMSGSRQV1, FXTAG_V_EFILEMSGSRQV1, {FXTAG_V_EFILESYNCRQ}, kAnEntry},
};

constexpr SetKind kResponseKinds[] = {
    {FXTAG_SIGNONMSGSRSV1, FXTAG_SIGNONMSGSRSV2, {FXTAG_SONRS, FXTAG_PINCHTRNRS, FXTAG_CHALLENGETRNRS}, kSignOn},
    {FXTAG_SIGNUPMSGSRSV1,
     FXTAG_SIGNUPMSGSRSV2,
     {FXTAG_ACCTSYNCRS,
      FXTAG_ENROLLTRNRS,
      FXTAG_ACCTINFOTRNRS,
      FXTAG_ACCTTRNRS,
      FXTAG_CHGUSERINFOTRNRS,
      FXTAG_CHGUSERINFOSYNCRS}},
    {FXTAG_BANKMSGSRSV1,
     FXTAG_BANKMSGSRSV2,
     {FXTAG_BANKMAILSYNCRS,
      FXTAG_BANKMAILTRNRS,
      FXTAG_STMTTRNRS,
      FXTAG_STMTENDTRNRS,
      FXTAG_INTRATRNRS,
      FXTAG_RECINTRATRNRS,
      FXTAG_INTRASYNCRS,
      FXTAG_RECINTRASYNCRS,
      FXTAG_STPCHKTRNRS,
      FXTAG_STPCHKSYNCRS}},
    {FXTAG_CREDITCARDMSGSRSV1, FXTAG_CREDITCARDMSGSRSV2, {FXTAG_CCSTMTTRNRS, FXTAG_CCSTMTENDTRNRS}},
    {FXTAG_INVSTMTMSGSRSV1, FXTAG_INVSTMTMSGSRSV2, {FXTAG_INVSTMTTRNRS, FXTAG_INVMAILSYNCRS, FXTAG_INVMAILTRNRS}},
    {FXTAG_INTERXFERMSGSRSV1,
     FXTAG_INTERXFERMSGSRSV2,
     {FXTAG_INTERTRNRS, FXTAG_RECINTERTRNRS, FXTAG_INTERSYNCRS, FromV2(FXTAG_MULTIINTERTRNRS), FXTAG_RECINTERSYNCRS}},
    {FXTAG_WIREXFERMSGSRSV1, FXTAG_WIREXFERMSGSRSV2, {FXTAG_WIRETRNRS, FXTAG_WIRESYNCRS}},
    {FXTAG_BILLPAYMSGSRSV1,
     FXTAG_BILLPAYMSGSRSV2,
     {FXTAG_PAYEETRNRS,
      FXTAG_PAYEESYNCRS,
      FXTAG_PMTTRNRS,
      FXTAG_RECPMTTRNRS,
      FXTAG_PMTINQTRNRS,
      FXTAG_PMTMAILTRNRS,
      FXTAG_PMTSYNCRS,
      FXTAG_RECPMTSYNCRS,
      FXTAG_PMTMAILSYNCRS},
     kAnEntry},
    {FXTAG_EMAILMSGSRSV1, FXTAG_EMAILMSGSRSV2, {FXTAG_MAILTRNRS, FXTAG_MAILSYNCRS, FXTAG_GETMIMETRNRS}},
    {FXTAG_SECLISTMSGSRSV1, FXTAG_SECLISTMSGSRSV2, {FXTAG_SECLISTTRNRS, FXTAG_SECLIST}, kSecurities},
    {FXTAG_PROFMSGSRSV1, FXTAG_PROFMSGSRSV2, {FXTAG_PROFTRNRS}},
    {FXTAG_VELM_BRANDMSGSRSV1, FXTAG_VELM_BRANDMSGSRSV2, {FXTAG_VELM_BRANDTRNRS, FXTAG_VELM_MKTTIERTRNRS}},
    {FXTAG_VELM_CLOGMSGSRSV1, FXTAG_VELM_CLOGMSGSRSV2, {FXTAG_VELM_CLIENTLOGTRNRS}},
    {FXTAG_VELM_SURVEYMSGSRSV1, FXTAG_VELM_SURVEYMSGSRSV2, {FXTAG_VELM_SURVEYTRNRS}},
    {FXTAG_VELM_USLFIMSGSRSV1, FXTAG_VELM_USLFIMSGSRSV2, {FXTAG_VELM_FIUSAGELOGTRNRS}},
    {FXTAG_VELM_USLCUMSGSRSV1, FXTAG_VELM_USLCUMSGSRSV2, {FXTAG_VELM_CUUSAGELOGTRNRS}},
    {FXTAG_V_PAYROLLMSGSRSV1, FXTAG_V_PAYROLLMSGSRSV1, {FXTAG_V_PAYROLLUPDATERS, FXTAG_V_PAYROLLENROLLTRNRS}, kAnEntry},
    {FXTAG_V_EFILEMSGSRSV1, FXTAG_V_EFILEMSGSRSV1, {FXTAG_V_EFILESYNCRS}, kAnEntry},
};

const SetKind* KindOf(std::span<const SetKind> kinds, FxTagID type) {
    for (const SetKind& kind : kinds) {
        if (kind.version1 == type || kind.version2 == type) return &kind;
    }
    return nullptr;
}

/// A set marks only the tags of its kind, so one order serves all kinds.
constexpr TagPair kWritingOrder[] = {
    FX_PAIR(PINCHTRN),
    FX_PAIR(CHALLENGETRN),  // sign-on
    FX_PAIR(ENROLLTRN),
    FX_PAIR(ACCTINFOTRN),
    FX_PAIR(CHGUSERINFOTRN),
    FX_PAIR(CHGUSERINFOSYNC),
    FX_PAIR(ACCTTRN),
    FX_PAIR(ACCTSYNC),  // sign-up
    FX_PAIR(STMTTRN),
    FX_PAIR(STMTENDTRN),
    FX_PAIR(INTRATRN),
    FX_PAIR(RECINTRATRN),
    FX_PAIR(STPCHKTRN),
    FX_PAIR(BANKMAILTRN),
    FX_PAIR(BANKMAILSYNC),
    FX_PAIR(STPCHKSYNC),
    FX_PAIR(INTRASYNC),
    FX_PAIR(RECINTRASYNC),  // bank
    FX_PAIR(CCSTMTTRN),
    FX_PAIR(CCSTMTENDTRN),  // credit card
    FX_PAIR(INVSTMTTRN),
    FX_PAIR(INVMAILTRN),
    FX_PAIR(INVMAILSYNC),  // investments
    FX_PAIR(INTERTRN),
    FX_PAIR(MULTIINTERTRN),
    FX_PAIR(RECINTERTRN),
    FX_PAIR(INTERSYNC),
    FX_PAIR(RECINTERSYNC),  // interbank
    FX_PAIR(WIRETRN),
    FX_PAIR(WIRESYNC),  // wire
    FX_PAIR(PAYEETRN),
    FX_PAIR(PAYEESYNC),
    FX_PAIR(PMTTRN),
    FX_PAIR(RECPMTTRN),
    FX_PAIR(PMTINQTRN),
    FX_PAIR(PMTMAILTRN),
    FX_PAIR(PMTSYNC),
    FX_PAIR(RECPMTSYNC),
    FX_PAIR(PMTMAILSYNC),  // bill payment
    FX_PAIR(MAILTRN),
    FX_PAIR(MAILSYNC),
    FX_PAIR(GETMIMETRN),  // e-mail
    FX_PAIR(SECLISTTRN),  // securities
    FX_PAIR(PROFTRN),     // profile
    FX_PAIR(VELM_BRANDTRN),
    FX_PAIR(VELM_MKTTIERTRN),     // branding
    FX_PAIR(VELM_CLIENTLOGTRN),   // client log
    FX_PAIR(VELM_SURVEYTRN),      // survey
    FX_PAIR(VELM_FIUSAGELOGTRN),  // institution's usage
    FX_PAIR(VELM_CUUSAGELOGTRN),  // customer's usage
    FX_PAIR(V_PAYROLLUPDATE),
    FX_PAIR(V_PAYROLLENROLLTRN),  // payroll
    FX_PAIR(V_EFILESYNC),         // e-filing
};

constexpr bool IsSync(FxTagID tag) {
    constexpr TagPair kSyncs[] = {FX_PAIR(CHGUSERINFOSYNC),
                                  FX_PAIR(ACCTSYNC),
                                  FX_PAIR(BANKMAILSYNC),
                                  FX_PAIR(STPCHKSYNC),
                                  FX_PAIR(INTRASYNC),
                                  FX_PAIR(RECINTRASYNC),
                                  FX_PAIR(INVMAILSYNC),
                                  FX_PAIR(INTERSYNC),
                                  FX_PAIR(RECINTERSYNC),
                                  FX_PAIR(WIRESYNC),
                                  FX_PAIR(PAYEESYNC),
                                  FX_PAIR(PMTSYNC),
                                  FX_PAIR(RECPMTSYNC),
                                  FX_PAIR(PMTMAILSYNC),
                                  FX_PAIR(MAILSYNC),
                                  FX_PAIR(V_PAYROLLUPDATE),
                                  FX_PAIR(V_EFILESYNC)};
    for (const TagPair& pair : kSyncs) {
        if (pair.in[kRequest] == tag || pair.in[kResponse] == tag) return true;
    }
    return false;
}

template <auto Wrappers, auto Syncs>
constexpr Description Entries(Direction direction) {
    Description description;
    for (const TagPair& pair : kWritingOrder) {
        const FxTagID tag = pair.in[direction];
        if (tag == FXTAG_V_PAYROLLUPDATERS) {
            description.Add(Children<Syncs, FxPayrollUpdateRs>(tag));
        } else {
            description.Add(IsSync(tag) ? Describe(Children<Syncs>(tag)) : ListsOf<Wrappers>(direction, {&pair, 1}));
        }
    }
    return description.With(kIgnoresOtherElements | kNeedsParserOnlyToPush);
}

}  // namespace

FxParseStatus FxMessageSetBase::HandleTagStart(const FxTagDictionaryEntry* entry) {
    const Row* row = entry ? Engine::FindRow(Schema(), entry->tag) : nullptr;
    if (!row || row->kind != Row::kList || row->tag == FXTAG_V_PAYROLLUPDATERS) return FxDataObj::HandleTagStart(entry);
    return IsSync(entry->tag) ? PushSyncObject(entry->tag) : PushTranObject(entry->tag);
}

// Requests

FxMessageSetRq::FxMessageSetRq() = default;

uint16_t FxMessageSetRq::SetSync(uint16_t index, FxSyncRq* sync) {
    if (index > m_syncs.Entries() || !StoreEntry(FXTAG_NONE, m_syncs, index, sync)) return FXSET_REFUSED;
    sync->SetMsgsRqTag(GetType());
    for (uint16_t i = 0; i < sync->GetNumTrans(); ++i) {
        if (FxTransRq* wrapper = sync->GetTrans(i)) wrapper->SetMsgsRqTag(GetType());
    }
    return FXSET_OK;
}

uint16_t FxMessageSetRq::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    return ValidTagsOf(KindOf(kRequestKinds, GetType()), tags);
}

FxParseStatus FxMessageSetRq::PushSyncObject(FxTagID tag) {
    return PushEntry<FxSyncRq>(*this, *kClassOf<FxSyncRq>, tag, m_syncs, [this](uint16_t index, FxSyncRq* sync) {
        return SetSync(index, sync);
    });
}

FxParseStatus FxMessageSetRq::PushTranObject(FxTagID tag) {
    return PushEntry<FxTransRq>(
        *this, WrapperClassFor<FxTransRq>(tag), tag, m_wrappers, [this](uint16_t index, FxTransRq* wrapper) {
            return SetTrans(index, wrapper);
        });
}

uint16_t FxMessageSetRq::DisconnectSignOnRq() {
    if (!m_signOn.Release()) return 0;
    ClearTag(FXTAG_SONRQ);
    return 1;
}

FxTagID FxMessageSetRq::MsgIDToMsgSetID(FxTagID request) {
    switch (request) {
        case FXTAG_SONRQ:
        case FXTAG_PINCHRQ:
        case FXTAG_CHALLENGERQ: return FXTAG_SIGNONMSGSET;
        case FXTAG_PROFRQ: return FXTAG_PROFMSGSET;
        case FXTAG_ACCTINFORQ:
        case FXTAG_ACCTSYNCRQ: return FXTAG_SIGNUPMSGSET;
        case FXTAG_STMTRQ:
        case FXTAG_STMTENDRQ:
        case FXTAG_STPCHKRQ:
        case FXTAG_INTRARQ:
        case FXTAG_INTRAMODRQ:
        case FXTAG_INTRACANRQ:
        case FXTAG_INTRASYNCRQ:
        case FXTAG_RECINTRARQ:
        case FXTAG_RECINTRAMODRQ:
        case FXTAG_RECINTRACANRQ:
        case FXTAG_RECINTRASYNCRQ:
        case FXTAG_BANKMAILRQ:
        case FXTAG_BANKMAILSYNCRQ: return FXTAG_BANKMSGSET;
        case FXTAG_CCSTMTRQ:
        case FXTAG_CCSTMTENDRQ: return FXTAG_CREDITCARDMSGSET;
        case FXTAG_INVSTMTRQ:
        case FXTAG_INVMAILRQ:
        case FXTAG_INVMAILSYNCRQ: return FXTAG_INVSTMTMSGSET;
        case FXTAG_INTERRQ:
        case FXTAG_INTERMODRQ:
        case FXTAG_INTERCANRQ:
        case FXTAG_INTERSYNCRQ:
        case FXTAG_RECINTERRQ:
        case FXTAG_RECINTERMODRQ:
        case FXTAG_RECINTERCANRQ:
        case FXTAG_RECINTERSYNCRQ: return FXTAG_INTERXFERMSGSET;
        case FXTAG_WIRERQ:
        case FXTAG_WIRECANRQ:
        case FXTAG_WIRESYNCRQ: return FXTAG_WIREXFERMSGSET;
        case FXTAG_PAYEERQ:
        case FXTAG_PAYEESYNCRQ:
        case FXTAG_PMTRQ:
        case FXTAG_PMTSYNCRQ:
        case FXTAG_RECPMTRQ:
        case FXTAG_RECPMTSYNCRQ:
        case FXTAG_PMTINQRQ:
        case FXTAG_PMTMAILRQ:
        case FXTAG_PMTMAILSYNCRQ: return FXTAG_BILLPAYMSGSET;
        case FXTAG_MAILTRNRQ:
        case FXTAG_MAILSYNCRQ: return FXTAG_EMAILMSGSET;
        case FXTAG_V_PAYROLLENROLLTRNRQ:
        case FXTAG_V_PAYROLLUPDATERQ: return FXTAG_V_PAYROLLMSGSET;
        default: return FXTAG_NONE;
    }
}

uint16_t FxMessageSetRq::AllRequiredPresent() {
    const SetKind* kind = KindOf(kRequestKinds, GetType());
    switch (kind ? kind->need : kAnEntry) {
        case kAnyOfItsTags: return AnyValidPresent();
        case kSignOn: return ValidateTag(FXTAG_SONRQ);
        case kSecurities: return ValidateTag(FXTAG_SECLISTTRNRQ) && m_wrappers.Entries() > 0;
        case kAnEntry: break;
    }
    return m_wrappers.Entries() > 0 || m_syncs.Entries() > 0;
}

FxTagID FxMessageSetRq::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    const SetKind* kind = KindOf(kRequestKinds, GetType());
    if (!kind) return missing.Next();
    switch (kind->need) {
        case kAnyOfItsTags: missing.AnyOf(kind->table.Tags()); break;
        case kSignOn: missing.IfAbsent(FXTAG_SONRQ); break;
        case kSecurities:
            if (!ValidateTag(FXTAG_SECLISTTRNRQ) || m_wrappers.Entries() == 0) missing.Add(FXTAG_SECLISTTRNRQ);
            break;
        case kAnEntry:
            if (m_wrappers.Entries() == 0 && m_syncs.Entries() == 0) missing.AnyOf(kind->table.Tags());
            break;
    }
    return missing.Next();
}

const FxSchema& FxMessageSetRq::Schema() const {
    using Self = FxMessageSetRq;
    static constexpr auto description =
        Describe(Child<&Self::m_signOn>(FXTAG_SONRQ), Entries<&Self::m_wrappers, &Self::m_syncs>(kRequest));
    return kSchema<description>;
}

// Responses

FxMessageSetRs::FxMessageSetRs() = default;

uint16_t FxMessageSetRs::SetSync(uint16_t index, FxSyncRs* sync) {
    if (index > m_syncs.Entries() || !StoreEntry(FXTAG_NONE, m_syncs, index, sync)) return FXSET_REFUSED;
    sync->SetMsgsRsTag(GetType());
    for (uint16_t i = 0; i < sync->GetNumTrans(); ++i) {
        if (FxTransRs* wrapper = sync->GetTrans(i)) wrapper->SetMsgsRsTag(GetType());
    }
    return FXSET_OK;
}

uint16_t FxMessageSetRs::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    return ValidTagsOf(KindOf(kResponseKinds, GetType()), tags);
}

FxParseStatus FxMessageSetRs::PushSyncObject(FxTagID tag) {
    return PushEntry<FxSyncRs>(*this, *kClassOf<FxSyncRs>, tag, m_syncs, [this](uint16_t index, FxSyncRs* sync) {
        return SetSync(index, sync);
    });
}

FxParseStatus FxMessageSetRs::PushTranObject(FxTagID tag) {
    return PushEntry<FxTransRs>(
        *this, WrapperClassFor<FxTransRs>(tag), tag, m_wrappers, [this](uint16_t index, FxTransRs* wrapper) {
            return SetTrans(index, wrapper);
        });
}

FxBuildStatus FxMessageSetRs::Build(FxBuilder* builder) const {
    const FxBuildStatus status = FxDataObj::Build(builder);
    const bool writesSecurities = status == FXBUILD_OK && m_securities && IsValidTag(FXTAG_SECLIST);
    return writesSecurities ? m_securities->BuildObject(builder, FXTAG_NONE) : status;
}

uint16_t FxMessageSetRs::AllRequiredPresent() {
    const SetKind* kind = KindOf(kResponseKinds, GetType());
    switch (kind ? kind->need : kAnEntry) {
        case kAnyOfItsTags: return AnyValidPresent();
        case kSignOn: return ValidateTag(FXTAG_SONRS);
        case kSecurities: return ValidateTag(FXTAG_SECLIST) || m_wrappers.Entries() > 0;
        case kAnEntry: break;
    }
    if (m_wrappers.Entries() == 0 && m_syncs.Entries() == 0) Warn(FXPW_MISSINGTAG, GetType(), this);
    return 1;
}

FxTagID FxMessageSetRs::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    const SetKind* kind = KindOf(kResponseKinds, GetType());
    switch (kind ? kind->need : kAnEntry) {
        case kAnyOfItsTags: missing.AnyOf(kind->table.Tags()); break;
        case kSignOn: missing.IfAbsent(FXTAG_SONRS); break;
        case kSecurities:
            if (m_wrappers.Entries() == 0) missing.AnyOf({FXTAG_SECLISTTRNRS, FXTAG_SECLIST});
            break;
        case kAnEntry: break;
    }
    return missing.Next();
}

const FxSchema& FxMessageSetRs::Schema() const {
    using Self = FxMessageSetRs;
    static constexpr auto description = Describe(Child<&Self::m_signOn>(FXTAG_SONRS),
                                                 Child<&Self::m_securities, FxSecList>(FXTAG_SECLIST).With(kNotWritten),
                                                 Entries<&Self::m_wrappers, &Self::m_syncs>(kResponse));
    return kSchema<description>;
}
