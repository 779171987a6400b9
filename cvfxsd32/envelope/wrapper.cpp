/*
 * Decides which message each transaction wrapper may carry, and reads, copies and checks wrappers
 * by that rule. Two tables, one for requests and one for responses, pair a wrapper's type with the
 * tags it lists and the payload it needs. A start tag without a row in the schema is looked up
 * there, and its message object is made and then pushed. The completeness checks go the other way:
 * they find the row by the wrapper's own type and count the marked messages in it. A type without
 * a row is held only to the tests that need none.
 */
#include "cvfxsd32/envelope/wrapper.h"

#include <algorithm>

#include "cvfxsd32/envelope/internal/kinds.h"
#include "cvfxsd32/envelope/internal/wrapper_rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

namespace {

/// What a wrapper needs besides its id and status. An error status excuses a reply from its payload.
enum Need { kOnePayload, kOnePayloadUnlessUpToDate, kOnePayloadEvenOnError, kAnyPayload, kNothing };

// One row of a table. A row that names no need asks for exactly one marked payload.
struct WrapperKind {
    FxTagID type;
    KindTable table;
    Need need = kOnePayload;
};

constexpr KindTable kRequestElements = {FXTAG_TRNUID, FXTAG_CLTCOOKIE, FXTAG_TAN};
// INTERRQ is named under INTERTRNRQ and again under MULTIINTERTRNRQ. CarrierOf takes the first row
// that lists a message, so INTERRQ leads to INTERTRNRQ, and that row has to stay ahead. In this
// table kNothing drops only the test of the payload's mark: FxTransRq::AllRequiredPresent still
// wants a payload object.
constexpr WrapperKind kRequestKinds[] = {
    {FXTAG_ACCTTRNRQ, {kRequestElements, {FXTAG_ACCTRQ}}, kNothing},
    {FXTAG_ACCTINFOTRNRQ, {kRequestElements, {FXTAG_ACCTINFORQ}}, kNothing},
    {FXTAG_BANKMAILTRNRQ, {kRequestElements, {FXTAG_BANKMAILRQ}}},
    {FXTAG_CCSTMTTRNRQ, {kRequestElements, {FXTAG_CCSTMTRQ}}},
    {FXTAG_CCSTMTENDTRNRQ, {kRequestElements, {FXTAG_CCSTMTENDRQ}}},
    {FXTAG_CHALLENGETRNRQ, {kRequestElements, {FXTAG_CHALLENGERQ}}, kNothing},
    {FXTAG_CHGUSERINFOTRNRQ, {kRequestElements, {FXTAG_CHGUSERINFORQ}}, kNothing},
    {FXTAG_ENROLLTRNRQ, {kRequestElements, {FXTAG_ENROLLRQ}}, kNothing},
    {FXTAG_GETMIMETRNRQ, {kRequestElements, {FXTAG_GETMIMERQ}}},
    {FXTAG_INTERTRNRQ, {kRequestElements, {FXTAG_INTERRQ, FXTAG_INTERMODRQ, FXTAG_INTERCANRQ}}},
    {FXTAG_INTRATRNRQ, {kRequestElements, {FXTAG_INTRARQ, FXTAG_INTRAMODRQ, FXTAG_INTRACANRQ}}},
    {FXTAG_INVMAILTRNRQ, {kRequestElements, {FXTAG_INVMAILRQ}}},
    {FXTAG_INVSTMTTRNRQ, {kRequestElements, {FXTAG_INVSTMTRQ}}},
    {FXTAG_MAILTRNRQ, {kRequestElements, {FXTAG_MAILRQ}}},
    {FXTAG_MULTIINTERTRNRQ, {kRequestElements, {FromV2(FXTAG_INTERRQ)}}},
    {FXTAG_PAYEETRNRQ, {kRequestElements, {FXTAG_PAYEERQ, FXTAG_PAYEEMODRQ, FXTAG_PAYEEDELRQ}}},
    {FXTAG_PINCHTRNRQ, {kRequestElements, {FXTAG_PINCHRQ}}, kNothing},
    {FXTAG_PMTTRNRQ, {kRequestElements, {FXTAG_PMTRQ, FXTAG_PMTMODRQ, FXTAG_PMTCANCRQ}}},
    {FXTAG_PMTINQTRNRQ, {kRequestElements, {FXTAG_PMTINQRQ}}},
    {FXTAG_PMTMAILTRNRQ, {kRequestElements, {FXTAG_PMTMAILRQ}}},
    {FXTAG_PROFTRNRQ, {kRequestElements, {FXTAG_PROFRQ}}, kNothing},
    {FXTAG_RECINTERTRNRQ, {kRequestElements, {FXTAG_RECINTERRQ, FXTAG_RECINTERMODRQ, FXTAG_RECINTERCANRQ}}},
    {FXTAG_RECINTRATRNRQ, {kRequestElements, {FXTAG_RECINTRARQ, FXTAG_RECINTRAMODRQ, FXTAG_RECINTRACANRQ}}},
    {FXTAG_RECPMTTRNRQ, {kRequestElements, {FXTAG_RECPMTRQ, FXTAG_RECPMTMODRQ, FXTAG_RECPMTCANCRQ}}},
    {FXTAG_SECLISTTRNRQ, {kRequestElements, {FXTAG_SECLISTRQ}}},
    {FXTAG_STMTTRNRQ, {kRequestElements, {FXTAG_STMTRQ}}},
    {FXTAG_STMTENDTRNRQ, {kRequestElements, {FXTAG_STMTENDRQ}}},
    {FXTAG_STPCHKTRNRQ, {kRequestElements, {FXTAG_STPCHKRQ}}},
    {FXTAG_WIRETRNRQ, {kRequestElements, {FXTAG_WIRERQ, FXTAG_WIRECANRQ}}},
    {FXTAG_VELM_BRANDTRNRQ, {kRequestElements, {FXTAG_VELM_BRANDRQ}}},
    {FXTAG_VELM_CLIENTLOGTRNRQ, {kRequestElements, {FXTAG_VELM_CLIENTLOGRQ}}},
    {FXTAG_VELM_CUUSAGELOGTRNRQ, {kRequestElements, {FXTAG_VELM_CUUSAGELOGRQ}}},
    {FXTAG_VELM_FIUSAGELOGTRNRQ, {kRequestElements, {FXTAG_VELM_FIUSAGELOGRQ}}},
    {FXTAG_VELM_MKTTIERTRNRQ, {kRequestElements, {FXTAG_VELM_MKTTIERRQ}}},
    {FXTAG_VELM_SURVEYTRNRQ, {kRequestElements, {FXTAG_VELM_SURVEYRQ}}},
    {FXTAG_V_PAYROLLENROLLTRNRQ, {FXTAG_TRNUID, FXTAG_V_PAYROLLENROLLRQ}},
    {FXTAG_V_PAYROLLTRNRQ, {FXTAG_TRNUID, FXTAG_SYNCCOMPLETEINFO, FXTAG_V_PAYROLLRQ}},
    {FXTAG_V_EFILETRNRQ,
     {FXTAG_TRNUID, FXTAG_CLTCOOKIE, FXTAG_V_IRS940, FXTAG_V_IRS941, FXTAG_V_EPAY, FXTAG_V_SSAW2W3},
     kNothing},
};

constexpr KindTable kResponseElements = {FXTAG_TRNUID, FXTAG_CLTCOOKIE, FXTAG_STATUS};
// INTERRS stands in two rows as INTERRQ does among the requests, with the same rule of order. Rows
// with kOnePayloadUnlessUpToDate, such as PROFTRNRS, may answer with a status alone when its code
// is kUpToDate. BANKMAILTRNRS takes one or more marked payloads, and MULTIINTERTRNRS wants its
// payload even beside an error.
constexpr WrapperKind kResponseKinds[] = {
    {FXTAG_ACCTTRNRS, {kResponseElements, {FXTAG_ACCTRS}}},
    {FXTAG_ACCTINFOTRNRS, {kResponseElements, {FXTAG_ACCTINFORS}}, kOnePayloadUnlessUpToDate},
    {FXTAG_BANKMAILTRNRS, {kResponseElements, {FXTAG_BANKMAILRS, FXTAG_CHKMAILRS, FXTAG_DEPMAILRS}}, kAnyPayload},
    {FXTAG_CCSTMTTRNRS, {kResponseElements, {FXTAG_CCSTMTRS}}},
    {FXTAG_CCSTMTENDTRNRS, {kResponseElements, {FXTAG_CCSTMTENDRS}}},
    {FXTAG_CHALLENGETRNRS, {kResponseElements, {FXTAG_CHALLENGERS}}},
    {FXTAG_CHGUSERINFOTRNRS, {kResponseElements, {FXTAG_CHGUSERINFORS}}},
    {FXTAG_ENROLLTRNRS, {kResponseElements, {FXTAG_ENROLLRS}}},
    {FXTAG_GETMIMETRNRS, {kResponseElements, {FXTAG_GETMIMERS}}},
    {FXTAG_INTERTRNRS, {kResponseElements, {FXTAG_INTERCANRS, FXTAG_INTERMODRS, FXTAG_INTERRS}}},
    {FXTAG_INTRATRNRS, {kResponseElements, {FXTAG_INTRACANRS, FXTAG_INTRAMODRS, FXTAG_INTRARS}}},
    {FXTAG_INVMAILTRNRS, {kResponseElements, {FXTAG_INVMAILRS}}},
    {FXTAG_INVSTMTTRNRS, {kResponseElements, {FXTAG_INVSTMTRS}}},
    {FXTAG_MAILTRNRS, {kResponseElements, {FXTAG_MAILRS}}},
    {FXTAG_MULTIINTERTRNRS, {kResponseElements, {FromV2(FXTAG_INTERRS)}}, kOnePayloadEvenOnError},
    {FXTAG_PAYEETRNRS, {kResponseElements, {FXTAG_PAYEEMODRS, FXTAG_PAYEERS, FXTAG_PAYEEDELRS}}},
    {FXTAG_PINCHTRNRS, {kResponseElements, {FXTAG_PINCHRS}}},
    {FXTAG_PMTTRNRS, {kResponseElements, {FXTAG_PMTCANCRS, FXTAG_PMTMODRS, FXTAG_PMTRS}}},
    {FXTAG_PMTINQTRNRS, {kResponseElements, {FXTAG_PMTINQRS}}},
    {FXTAG_PMTMAILTRNRS, {kResponseElements, {FXTAG_PMTMAILRS}}},
    {FXTAG_PROFTRNRS, {kResponseElements, {FXTAG_PROFRS}}, kOnePayloadUnlessUpToDate},
    {FXTAG_RECINTERTRNRS, {kResponseElements, {FXTAG_RECINTERCANRS, FXTAG_RECINTERMODRS, FXTAG_RECINTERRS}}},
    {FXTAG_RECINTRATRNRS, {kResponseElements, {FXTAG_RECINTRACANRS, FXTAG_RECINTRAMODRS, FXTAG_RECINTRARS}}},
    {FXTAG_RECPMTTRNRS, {kResponseElements, {FXTAG_RECPMTCANCRS, FXTAG_RECPMTMODRS, FXTAG_RECPMTRS}}},
    {FXTAG_SECLISTTRNRS, {kResponseElements, {FXTAG_SECLISTRS}}},
    {FXTAG_STMTTRNRS, {kResponseElements, {FXTAG_STMTRS}}},
    {FXTAG_STMTENDTRNRS, {kResponseElements, {FXTAG_STMTENDRS}}},
    {FXTAG_STPCHKTRNRS, {kResponseElements, {FXTAG_STPCHKRS}}},
    {FXTAG_WIRETRNRS, {kResponseElements, {FXTAG_WIRERS, FXTAG_WIRECANRS}}},
    {FXTAG_VELM_BRANDTRNRS, {kResponseElements, {FXTAG_VELM_BRANDRS}}, kOnePayloadUnlessUpToDate},
    {FXTAG_VELM_CLIENTLOGTRNRS, kResponseElements, kNothing},
    {FXTAG_VELM_CUUSAGELOGTRNRS, kResponseElements, kNothing},
    {FXTAG_VELM_FIUSAGELOGTRNRS, kResponseElements, kNothing},
    {FXTAG_VELM_MKTTIERTRNRS, {kResponseElements, {FXTAG_VELM_MKTTIERRS}}, kOnePayloadUnlessUpToDate},
    {FXTAG_VELM_SURVEYTRNRS, kResponseElements, kNothing},
    {FXTAG_V_PAYROLLENROLLTRNRS, {FXTAG_TRNUID, FXTAG_STATUS, FXTAG_V_PAYROLLENROLLRS}, kNothing},
    {FXTAG_V_PAYROLLTRNRS, {FXTAG_TRNUID, FXTAG_STATUS, FXTAG_WARNING, FXTAG_V_PAYROLLRS}, kNothing},
    {FXTAG_V_EFILETRNRS, {FXTAG_TRNUID, FXTAG_STATUS, FXTAG_CLTCOOKIE, FXTAG_V_EFILERS}, kNothing},
};

/// The class of the message that an entry of a wrapper's table stands for, or null.
const FxClass* MessageClass(FxTagID tag) {
    // STATUS and WARNING stand in the response tables beside the messages, but members of their
    // own hold them. They are ruled out here so that a marked STATUS cannot count as a payload.
    return tag == FXTAG_STATUS || tag == FXTAG_WARNING ? nullptr : ClassForTag(tag);
}

// Matches on the tag alone. Whether a given wrapper takes the tag is a matter for IsValidTag,
// which is not asked here.
bool Lists(const WrapperKind& kind, FxTagID tag) {
    return std::ranges::any_of(kind.table.Tags(), [&](FxTagEntry entry) { return entry.tag == tag; });
}

/// The first kind that carries this message, or null. The tax forms are no messages, although a table lists them.
template <size_t Count>
const WrapperKind* CarrierOf(const WrapperKind (&kinds)[Count], FxTagID message) {
    // Without this test a shared element would find a carrier too: STATUS is in every response
    // row, so it would give the first one, ACCTTRNRS.
    if (!MessageClass(message)) return nullptr;
    for (const WrapperKind& kind : kinds) {
        if (kind.type != FXTAG_V_EFILETRNRQ && Lists(kind, message)) return &kind;
    }
    return nullptr;
}

// Counts marks and does not look at m_payload. A response whose payload was taken with
// DisconnectActualTrans therefore still counts as having one.
int MarkedPayloads(const FxDataObj& wrapper, const WrapperKind& kind) {
    return static_cast<int>(std::ranges::count_if(kind.table.Tags(), [&](FxTagEntry entry) {
        return MessageClass(entry.tag) && wrapper.ValidateTag(entry.tag);
    }));
}

/// The first payload of the kind that the wrapper's version takes, or `FXTAG_NONE`. The e-filing request, which only
/// the host makes, has none in its table.
FxTagID FirstPayload(const FxDataObj& wrapper, const WrapperKind& kind) {
    if (kind.type == FXTAG_V_EFILETRNRQ) return FXTAG_NONE;
    const FxArrayOfTags tags = kind.table.Tags();
    // The order of the table decides which tag is reported as missing. An empty INTERTRNRQ names
    // INTERRQ, while an empty INTERTRNRS names INTERCANRS, as long as IsValidTag accepts them.
    const auto* first = std::ranges::find_if(
        tags, [&](FxTagEntry entry) { return MessageClass(entry.tag) && wrapper.IsValidTag(entry.tag); });
    return first == tags.end() ? FXTAG_NONE : first->tag;
}

}  // namespace

FxParseStatus FxTransWrapper::MakePayload(const FxClass& kind) {
    // The old payload is released before the new one is made, so a failed Make leaves the wrapper
    // with no payload instead of the old one.
    m_payload.Reset();
    m_payload.Reset(Engine::Make(kind));
    return m_payload ? FXPARSE_OK : FXPARSE_NOMEMORY;
}

// Handles a start tag that the schema has no row for. The flag says that some row of this
// direction carries the message, not that the row of this wrapper does. The steps are to drop the
// earlier child, make the new object and hand it to PushAndSetObject; a failure of make ends the
// work with its status.
template <class Make>
FxParseStatus FxTransWrapper::StartPayload(FxTagID tag, bool isPayload, Make make) {
    // This has to run before make, which replaces the object that m_payload holds.
    if (isPayload) Engine::DropEarlierChild(*this, m_payload, tag);
    const FxParseStatus status = make(tag);
    if (status != FXPARSE_OK) return status;
    // The factory can succeed for a tag that no row carries: NewRq answers FXPARSE_OK to V_EFILERQ
    // when a payload is already held. Such a tag is still refused here, and the held payload
    // stays.
    return isPayload ? PushAndSetObject(m_payload, tag) : FXPARSE_REFUSED;
}

// Copies the payload first and the wrapper's own fields last. The new payload is made from the
// type of the source's message and then filled by a deep copy. When either step fails the result
// is 0; by then the old payload is gone, but CopyFrom has not run.
template <class Make>
uint16_t FxTransWrapper::CopyWithPayload(FxTransWrapper* source, Make make) {
    // Null gives 0, and a copy onto itself gives 1 with nothing done. The second case must leave
    // here, because the Reset below would destroy the very payload that is to be copied.
    if (!source || source == this) return source != nullptr;
    // The type has to be read while the old payload still exists. A mark left behind could be
    // counted by MarkedPayloads beside that of the new payload, and two marks fail a row that
    // wants one.
    if (m_payload && ValidateTag(m_payload->GetType())) ClearTag(m_payload->GetType());
    m_payload.Reset();
    if (FxTransBase* message = source->m_payload) {
        if (make(message->GetType()) != FXPARSE_OK || !m_payload->DeepCopyFrom(message)) return 0;
    }
    return CopyFrom(source);
}

// Requests

FxTransRq::FxTransRq() = default;

uint16_t FxTransRq::SetMsgsRqTag(FxTagID tag) {
    m_messageSetTag = tag;
    return 1;
}

FxTagID FxTransRq::MsgIDToTranWrapper(FxTagID request) {
    // These five have rows, so NewRq still makes them when they are read; only this lookup hides
    // them. STMTRQ gives STMTTRNRQ, but ENROLLRQ gives FXTAG_NONE. V_EFILERQ needs no entry, since
    // no request row lists it.
    constexpr FxTagID kLeftOut[] = {FXTAG_GETMIMERQ, FXTAG_ACCTRQ, FXTAG_CHGUSERINFORQ, FXTAG_ENROLLRQ, FXTAG_MAILRQ};
    const WrapperKind* kind = std::ranges::count(kLeftOut, request) ? nullptr : CarrierOf(kRequestKinds, request);
    return kind ? kind->type : FXTAG_NONE;
}

uint16_t FxTransRq::DeepCopyFrom(FxTransRq* source) {
    return CopyWithPayload(source, [this](FxTagID tag) { return NewRq(tag); });
}

FxParseStatus FxTransRq::HandleTagStart(const FxTagDictionaryEntry* entry) {
    // Whatever the schema describes, and a null entry as well, goes to the base class. Only the
    // remaining tags can start a payload.
    if (!entry || Engine::FindRow(Schema(), entry->tag)) return FxDataObj::HandleTagStart(entry);
    return StartPayload(entry->tag, CarrierOf(kRequestKinds, entry->tag), [this](FxTagID tag) { return NewRq(tag); });
}

FxParseStatus FxTransRq::NewRq(FxTagID tag) {
    // Nothing is made for this tag; a payload that is already in place is accepted as it is.
    // CopyWithPayload empties m_payload before it calls this, so a copy of such a payload ends
    // with 0.
    if (tag == FXTAG_V_EFILERQ) return m_payload ? FXPARSE_OK : FXPARSE_NOMEMORY;  // only the host makes one
    // The class can be dereferenced because CarrierOf gives null for a tag without one.
    return CarrierOf(kRequestKinds, tag) ? MakePayload(*MessageClass(tag)) : FXPARSE_REFUSED;
}

uint16_t FxTransRq::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    return ValidTagsOf(FindKind(kRequestKinds, GetType()), tags);
}

uint16_t FxTransRq::AllRequiredPresent() {
    // The payload object is wanted for all request types, those with kNothing or without a row
    // included.
    if (!m_payload || !ValidateTag(FXTAG_TRNUID)) return 0;
    const WrapperKind* kind = FindKind(kRequestKinds, GetType());
    // Where a mark is needed there must be exactly one: PMTRQ and PMTMODRQ marked together fail,
    // just as none does.
    return !kind || kind->need == kNothing || MarkedPayloads(*this, *kind) == 1;
}

FxTagID FxTransRq::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    missing.IfAbsent(FXTAG_TRNUID);
    const WrapperKind* kind = FindKind(kRequestKinds, GetType());
    const bool needsMark = kind && kind->need != kNothing;
    // A payload is reported when none is marked and either the object is absent or the row needs a
    // mark. With kNothing a held object is thus enough, as in AllRequiredPresent. Two marked
    // payloads fail that check but add nothing here, since no tag is missing.
    if (kind && (!m_payload || needsMark) && MarkedPayloads(*this, *kind) == 0) missing.Add(FirstPayload(*this, *kind));
    return missing.Next();
}

const FxSchema& FxTransRq::Schema() const {
    // The description is a compile-time constant because it serves as a template argument of
    // kSchema.
    static constexpr auto description = Rows().With(kCountedIfHeld);
    return kSchema<description>;
}

// Responses

FxTransRs::FxTransRs() = default;

uint16_t FxTransRs::SetMsgsRsTag(FxTagID tag) {
    m_messageSetTag = tag;
    return 1;
}

uint16_t FxTransRs::DeepCopyFrom(FxTransRs* source) {
    return CopyWithPayload(source, [this](FxTagID tag) { return NewRs(tag); });
}

FxParseStatus FxTransRs::HandleTagStart(const FxTagDictionaryEntry* entry) {
    if (!entry || Engine::FindRow(Schema(), entry->tag)) return FxDataObj::HandleTagStart(entry);
    return StartPayload(entry->tag, CarrierOf(kResponseKinds, entry->tag), [this](FxTagID tag) { return NewRs(tag); });
}

FxParseStatus FxTransRs::NewRs(FxTagID tag) {
    // V_EFILERS is in the response table and is made like the other messages, so the special case
    // of NewRq has no counterpart here.
    return CarrierOf(kResponseKinds, tag) ? MakePayload(*MessageClass(tag)) : FXPARSE_REFUSED;
}

uint16_t FxTransRs::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    return ValidTagsOf(FindKind(kResponseKinds, GetType()), tags);
}

uint16_t FxTransRs::AllRequiredPresent() {
    // Unlike a request, a response is asked for its status object and not for a payload object.
    // The payload is judged below by its mark.
    if (!m_status || !ValidateTag(FXTAG_TRNUID)) return 0;
    const WrapperKind* kind = FindKind(kResponseKinds, GetType());
    if (!kind || kind->need == kNothing) return 1;
    // A STMTTRNRS with an error status passes here without STMTRS. A MULTIINTERTRNRS with the same
    // status goes on to the count.
    if (kind->need != kOnePayloadEvenOnError && IsErrorStatus()) return 1;
    if (kind->need == kOnePayloadUnlessUpToDate && IsUpToDate()) return 1;
    const int payloads = MarkedPayloads(*this, *kind);
    // BANKMAILRS and CHKMAILRS marked together satisfy BANKMAILTRNRS, whereas INTERRS and
    // INTERMODRS together fail INTERTRNRS.
    return kind->need == kAnyPayload ? payloads >= 1 : payloads == 1;
}

FxTagID FxTransRs::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    missing.IfAbsent(FXTAG_TRNUID);
    if (!m_status) missing.Add(FXTAG_STATUS);
    const WrapperKind* kind = FindKind(kResponseKinds, GetType());
    if (!kind || kind->need == kNothing) return missing.Next();
    // These are the same excuses as in AllRequiredPresent. A change to one needs the same change
    // in the other, or a wrapper could be complete and still name a missing payload.
    const bool excused = (kind->need != kOnePayloadEvenOnError && IsErrorStatus()) ||
                         (kind->need == kOnePayloadUnlessUpToDate && IsUpToDate());
    if (!excused && MarkedPayloads(*this, *kind) == 0) missing.Add(FirstPayload(*this, *kind));
    return missing.Next();
}

// The value counts only if STATUS is marked in the wrapper and SEVERITY in the status, so a
// severity that was never set excuses nothing. IsUpToDate treats CODE in the same way.
uint16_t FxTransRs::IsErrorStatus() const {
    return m_status && ValidateTag(FXTAG_STATUS) && m_status->ValidateTag(FXTAG_SEVERITY) &&
           m_status->GetSeverity() == FXSEVERITY_ERROR;
}

uint16_t FxTransRs::IsUpToDate() const {
    return m_status && ValidateTag(FXTAG_STATUS) && m_status->ValidateTag(FXTAG_CODE) &&
           m_status->GetCode() == FxStatus::kUpToDate;
}

const FxSchema& FxTransRs::Schema() const {
    // FXTAG_NONE is the payload's row.
    static constexpr auto description = Rows().ChildOrder(FXTAG_NONE, FXTAG_STATUS, FXTAG_WARNING).With(kCountedIfHeld);
    return kSchema<description>;
}
