/*
 * Gives INVTRAN its tag and the table that ties its elements to members, with the protocol version
 * deciding which of them apply.
 */
#include "cvfxsd32/investments/transaction.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxInvTran::FxInvTran() { SetType(FXTAG_INVTRAN); }

const FxSchema& FxInvTran::Schema() const {
    using Self = FxInvTran;
    // The server's id and the memo have two members each, one per version: version 1 uses MEMO
    // with m_memo, version 2 uses MEMO2 with m_memo2.
    static constexpr auto description = Describe(Element<&Self::m_fitId>(FXTAG_FITID).Required(),
                                                 Element<&Self::m_serverId>(FXTAG_SRVRTID).OnlyV1(),
                                                 Element<&Self::m_serverId2>(FXTAG_SRVRTID2).FromV2(),
                                                 Element<&Self::m_traded>(FXTAG_DTTRADE).Required(),
                                                 Element<&Self::m_settled>(FXTAG_DTSETTLE),
                                                 Element<&Self::m_memo>(FXTAG_MEMO).OnlyV1(),
                                                 Element<&Self::m_memo2>(FXTAG_MEMO2).FromV2());
    return kSchema<description>;
}
