#include "cvfxsd32/banking/recurring_transfer.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

namespace {

/// The tables of the modifications that allow the transfer message in every version and demand it in none.
constexpr Description WithOptionalTransfer(const Description& rows, FxTagID transferTag) {
    return rows
        .ValidTags(FXTAG_RECURRINST,
                   FxTagEntry{transferTag, FXVERSIONS_ALL},
                   FXTAG_RECSRVRTID,
                   FXTAG_RECSRVRTID2,
                   FXTAG_MODPENDING,
                   FXTAG_XFERINFO)
        .RequiredTags(FXTAG_RECURRINST, FXTAG_RECSRVRTID, FXTAG_RECSRVRTID2, FXTAG_MODPENDING, FXTAG_XFERINFO);
}

}  // namespace

// The rows have both kinds of transfer message; a class's valid table admits its own.
template <class Intra, class Inter>
constexpr auto FxRecTransferModel::Rows(FxTagID intraTag, FxTagID interTag) {
    using Self = FxRecTransferModel;
    return Describe(Child<&Self::m_rule>(FXTAG_RECURRINST).Required(),
                    Child<&Self::m_transfer, Intra>(intraTag).OnlyV1().Required(),
                    Child<&Self::m_transfer, Inter>(interTag).OnlyV1().Required(),
                    Child<&Self::m_info>(FXTAG_XFERINFO).FromV2().Required())
        .With(kCountedIfHeld);
}

constexpr auto FxRecTransferModel::RequestRows() { return Rows<FxIntraRq, FxInterRq>(FXTAG_INTRARQ, FXTAG_INTERRQ); }

constexpr auto FxRecTransferModel::ReplyRows() { return Rows<FxIntraRs, FxInterRs>(FXTAG_INTRARS, FXTAG_INTERRS); }

const FxSchema& FxRecTransferRq::Schema() const {
    static constexpr auto description = RequestRows().ValidTags();
    return kSchema<description>;
}

FxRecIntraRq::FxRecIntraRq() { SetType(FXTAG_RECINTRARQ); }

const FxSchema& FxRecIntraRq::Schema() const {
    static constexpr auto description = RequestRows().ValidTags(FXTAG_RECURRINST, FXTAG_INTRARQ, FXTAG_XFERINFO);
    return kSchema<description>;
}

FxRecInterRq::FxRecInterRq() { SetType(FXTAG_RECINTERRQ); }

const FxSchema& FxRecInterRq::Schema() const {
    static constexpr auto description = RequestRows().ValidTags(FXTAG_RECURRINST, FXTAG_INTERRQ, FXTAG_XFERINFO);
    return kSchema<description>;
}

constexpr auto FxRecTransferKnownModel::IdRows() {
    using Self = FxRecTransferKnownModel;
    return Describe(Element<&Self::m_modelId>(FXTAG_RECSRVRTID).OnlyV1().Required(),
                    Element<&Self::m_modelId2>(FXTAG_RECSRVRTID2).FromV2().Required());
}

constexpr auto FxRecTransferRs::Rows(FxTagID transferTag) {
    return Describe(IdRows(), ReplyRows())
        .ValidTags(FXTAG_RECURRINST, transferTag, FXTAG_XFERINFO, FXTAG_RECSRVRTID, FXTAG_RECSRVRTID2);
}

FxRecIntraRs::FxRecIntraRs() { SetType(FXTAG_RECINTRARS); }

const FxSchema& FxRecIntraRs::Schema() const {
    static constexpr auto description = Rows(FXTAG_INTRARS);
    return kSchema<description>;
}

FxRecInterRs::FxRecInterRs() { SetType(FXTAG_RECINTERRS); }

const FxSchema& FxRecInterRs::Schema() const {
    static constexpr auto description = Rows(FXTAG_INTERRS);
    return kSchema<description>;
}

constexpr auto FxRecTransferModify::RowsAround(const auto& modelRows) {
    return Describe(IdRows(), modelRows, Element<&FxRecTransferModify::m_modifyPending>(FXTAG_MODPENDING).Required());
}

FxRecIntraModifyRq::FxRecIntraModifyRq() { SetType(FXTAG_RECINTRAMODRQ); }

const FxSchema& FxRecIntraModifyRq::Schema() const {
    static constexpr auto description =
        RowsAround(RequestRows())
            .ValidTags(
                FXTAG_RECURRINST, FXTAG_INTRARQ, FXTAG_XFERINFO, FXTAG_RECSRVRTID, FXTAG_RECSRVRTID2, FXTAG_MODPENDING);
    return kSchema<description>;
}

FxRecInterModifyRq::FxRecInterModifyRq() { SetType(FXTAG_RECINTERMODRQ); }

const FxSchema& FxRecInterModifyRq::Schema() const {
    static constexpr auto description = WithOptionalTransfer(RowsAround(RequestRows()), FXTAG_INTERRQ);
    return kSchema<description>;
}

FxRecIntraModifyRs::FxRecIntraModifyRs() { SetType(FXTAG_RECINTRAMODRS); }

const FxSchema& FxRecIntraModifyRs::Schema() const {
    static constexpr auto description = WithOptionalTransfer(RowsAround(ReplyRows()), FXTAG_INTRARS);
    return kSchema<description>;
}

FxRecInterModifyRs::FxRecInterModifyRs() { SetType(FXTAG_RECINTERMODRS); }

const FxSchema& FxRecInterModifyRs::Schema() const {
    static constexpr auto description = WithOptionalTransfer(RowsAround(ReplyRows()), FXTAG_INTERRS);
    return kSchema<description>;
}

const FxSchema& FxRecTransferCancel::Schema() const {
    using Self = FxRecTransferCancel;
    static constexpr auto description = Describe(Element<&Self::m_modelId>(FXTAG_RECSRVRTID).OnlyV1().Required(),
                                                 Element<&Self::m_modelId2>(FXTAG_RECSRVRTID2).FromV2().Required(),
                                                 Element<&Self::m_cancelPending>(FXTAG_CANPENDING).Required());
    return kSchema<description>;
}

FxRecIntraCancelRq::FxRecIntraCancelRq() { SetType(FXTAG_RECINTRACANRQ); }

FxRecIntraCancelRs::FxRecIntraCancelRs() { SetType(FXTAG_RECINTRACANRS); }

FxRecInterCancelRq::FxRecInterCancelRq() { SetType(FXTAG_RECINTERCANRQ); }

FxRecInterCancelRs::FxRecInterCancelRs() { SetType(FXTAG_RECINTERCANRS); }
