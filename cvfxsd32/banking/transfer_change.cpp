/*
 * Describes the messages that change or cancel a transfer by the server's id for it. The
 * constructors set only the message type, while three Schema methods describe the contents of
 * change requests, change replies and cancellations. IdRows supplies the id to all three.
 */
#include "cvfxsd32/banking/transfer_change.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

// Belongs to the base class because the id members are private to it. The return type is deduced,
// so this definition must stay above the Schema methods that call it.
constexpr auto FxTransferChange::IdRows() {
    using Self = FxTransferChange;
    // Version 1 requires SRVRTID and later versions SRVRTID2, so a message needs one id, not both.
    return Describe(Element<&Self::m_serverId>(FXTAG_SRVRTID).OnlyV1().Required(),
                    Element<&Self::m_serverId2>(FXTAG_SRVRTID2).FromV2().Required())
        .With(kIgnoresOtherElements);
}

const FxSchema& FxTransferModifyRq::Schema() const {
    using Self = FxTransferModifyRq;
    static constexpr auto description = Describe(IdRows(), Child<&Self::m_info>(FXTAG_XFERINFO).Required())
                                            .ValidTags(FXTAG_XFERINFO, FXTAG_SRVRTID, FXTAG_SRVRTID2)
                                            .With(kIgnoresOtherAggregates);
    return kSchema<description>;
}

FxIntraModifyRq::FxIntraModifyRq() { SetType(FXTAG_INTRAMODRQ); }

FxInterModifyRq::FxInterModifyRq() { SetType(FXTAG_INTERMODRQ); }

const FxSchema& FxTransferModifyRs::Schema() const {
    using Self = FxTransferModifyRs;
    // Only the status lacks Required, so a reply without XFERPRCSTS is still complete.
    static constexpr auto description =
        Describe(IdRows(), Child<&Self::m_info>(FXTAG_XFERINFO).Required(), Child<&Self::m_status>(FXTAG_XFERPRCSTS))
            .ValidTags(FXTAG_XFERINFO, FXTAG_XFERPRCSTS, FXTAG_SRVRTID, FXTAG_SRVRTID2)
            .With(kIgnoresOtherAggregates);
    return kSchema<description>;
}

FxIntraModifyRs::FxIntraModifyRs() { SetType(FXTAG_INTRAMODRS); }

FxInterModifyRs::FxInterModifyRs() { SetType(FXTAG_INTERMODRS); }

const FxSchema& FxTransferCancel::Schema() const {
    static constexpr auto description = IdRows();
    return kSchema<description>;
}

FxIntraCancelRq::FxIntraCancelRq() { SetType(FXTAG_INTRACANRQ); }

FxIntraCancelRs::FxIntraCancelRs() { SetType(FXTAG_INTRACANRS); }

FxInterCancelRq::FxInterCancelRq() { SetType(FXTAG_INTERCANRQ); }

FxInterCancelRs::FxInterCancelRs() { SetType(FXTAG_INTERCANRS); }
