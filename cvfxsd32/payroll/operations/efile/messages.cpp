/*
 * Describes the messages that carry tax forms out and results back. A request nests as message
 * set, sync, transaction and filing, and the filing holds the forms; a response nests in the same
 * way down to a result, with a status beside it. Each constructor sets the tag under which the
 * enclosing object's table lists it, so a tag has to change in both places. The tables hold layout
 * only, and no code here matches a response to its request.
 */
#include "cvfxsd32/payroll/operations/efile/messages.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxPfEFileRq::FxPfEFileRq() { SetType(FXTAG_V_EFILERQ); }

const FxSchema& FxPfEFileRq::Schema() const {
    using Self = FxPfEFileRq;
    // No child is Required, so the table itself neither insists on a particular form nor rules out
    // several in one request.
    static constexpr auto description = Describe(Child<&Self::m_irs940>(FXTAG_V_IRS940),
                                                 Child<&Self::m_irs941>(FXTAG_V_IRS941),
                                                 Child<&Self::m_payment>(FXTAG_V_EPAY),
                                                 Child<&Self::m_wageStatements>(FXTAG_V_SSAW2W3));
    return kSchema<description>;
}

FxPfEFileRs::FxPfEFileRs() { SetType(FXTAG_V_EFILERS); }

const FxSchema& FxPfEFileRs::Schema() const {
    using Self = FxPfEFileRs;
    // Holds two pairs of code and message, one of them for the third party. All seven elements are
    // Required, so the third party's pair is expected even when the first pair tells the whole
    // result.
    static constexpr auto description =
        Describe(Element<&Self::m_code>(FXTAG_V_TRXCODE).Required(),
                 Element<&Self::m_message>(FXTAG_V_TRXMSG).Required(),
                 Element<&Self::m_thirdPartyCode>(FXTAG_V_TRX3PARTYCODE).Required(),
                 Element<&Self::m_thirdPartyMessage>(FXTAG_V_TRX3PARTYMSG).Required(),
                 Element<&Self::m_stamp>(FXTAG_V_TRXSTAMP).Required(),
                 Element<&Self::m_status>(FXTAG_V_TRXSTATUS).Required(),
                 Element<&Self::m_postSendMessage>(FXTAG_V_TRXPOSTSENDMESSAGE).Required());
    return kSchema<description>;
}

FxPfEFileTrnRq::FxPfEFileTrnRq() { SetType(FXTAG_V_EFILETRNRQ); }

const FxSchema& FxPfEFileTrnRq::Schema() const {
    using Self = FxPfEFileTrnRq;
    // The cookie is written before the request, but its tag comes after the request's in
    // ValidTags. The two orders are independent, so moving a row does not move its tag in that
    // list.
    static constexpr auto description = Describe(Element<&Self::m_trnUid>(FXTAG_V_TRNUID).Required(),
                                                 Element<&Self::m_cookie>(FXTAG_V_CLTCOOKIE).Required(),
                                                 Child<&Self::m_request>(FXTAG_V_EFILERQ).Required())
                                            .ValidTags(FXTAG_V_TRNUID, FXTAG_V_EFILERQ, FXTAG_V_CLTCOOKIE);
    return kSchema<description>;
}

FxPfEFileTrnRs::FxPfEFileTrnRs() { SetType(FXTAG_V_EFILETRNRS); }

const FxSchema& FxPfEFileTrnRs::Schema() const {
    using Self = FxPfEFileTrnRs;
    // The transaction id and the cookie are bare ValidTag rows that name no member, whereas the
    // request's table binds both to members. Only the status and the result are tied to members
    // here, and both carry kNotRead.
    static constexpr auto description = Describe(ValidTag(FXTAG_V_TRNUID).Required(),
                                                 Child<&Self::m_status>(FXTAG_STATUS).Required().With(kNotRead),
                                                 Child<&Self::m_result>(FXTAG_V_EFILERS).Required().With(kNotRead),
                                                 ValidTag(FXTAG_V_CLTCOOKIE).Required());
    return kSchema<description>;
}

FxPfEFileSyncRq::FxPfEFileSyncRq() { SetType(FXTAG_V_EFILESYNCRQ); }

const FxSchema& FxPfEFileSyncRq::Schema() const {
    using Self = FxPfEFileSyncRq;
    // The transactions are not Required, so a sync may consist of the token and the reject flag
    // alone. Their tag comes first in ValidTags though they are written last.
    static constexpr auto description = Describe(Element<&Self::m_token>(FXTAG_TOKEN).Required(),
                                                 Element<&Self::m_rejectIfMissing>(FXTAG_REJECTIFMISSING).Required(),
                                                 Children<&Self::m_transactions>(FXTAG_V_EFILETRNRQ))
                                            .ValidTags(FXTAG_V_EFILETRNRQ, FXTAG_TOKEN, FXTAG_REJECTIFMISSING)
                                            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}

FxPfEFileSyncRs::FxPfEFileSyncRs() { SetType(FXTAG_V_EFILESYNCRS); }

const FxSchema& FxPfEFileSyncRs::Schema() const {
    using Self = FxPfEFileSyncRs;
    // The id here uses FXTAG_TRNUID, a different tag from the FXTAG_V_TRNUID of the transactions
    // inside the list; the two must not be exchanged. As in the request, the transactions may be
    // absent.
    static constexpr auto description = Describe(Element<&Self::m_token>(FXTAG_TOKEN).Required(),
                                                 Element<&Self::m_lostSync>(FXTAG_LOSTSYNC).Required(),
                                                 Element<&Self::m_trnUid>(FXTAG_TRNUID).Required(),
                                                 Children<&Self::m_transactions>(FXTAG_V_EFILETRNRS))
                                            .ValidTags(FXTAG_V_EFILETRNRS, FXTAG_TOKEN, FXTAG_LOSTSYNC, FXTAG_TRNUID)
                                            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}

FxPfEFileMsgsRqV1::FxPfEFileMsgsRqV1() { SetType(FXTAG_V_EFILEMSGSRQV1); }

const FxSchema& FxPfEFileMsgsRqV1::Schema() const {
    using Self = FxPfEFileMsgsRqV1;
    // The message set holds nothing but the sync, which is Required, so transactions reach it only
    // through that child.
    static constexpr auto description = Describe(Child<&Self::m_sync>(FXTAG_V_EFILESYNCRQ).Required().With(kNotRead));
    return kSchema<description>;
}

FxPfEFileMsgsRsV1::FxPfEFileMsgsRsV1() { SetType(FXTAG_V_EFILEMSGSRSV1); }

const FxSchema& FxPfEFileMsgsRsV1::Schema() const {
    using Self = FxPfEFileMsgsRsV1;
    // Mirrors the request's message set, with the response sync as the one Required child.
    static constexpr auto description = Describe(Child<&Self::m_sync>(FXTAG_V_EFILESYNCRS).Required().With(kNotRead));
    return kSchema<description>;
}
