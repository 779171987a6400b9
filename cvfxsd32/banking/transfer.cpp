/*
 * Creates transfer messages from their tags, describes them and writes the replies. Both requests
 * share one table and differ only in type. The replies share the rows made by Rows, which leaves a
 * gap after DTPOSTED for a derived class to fill. Building follows the same split: a first half,
 * whatever belongs in the gap, then a second half.
 */
#include "cvfxsd32/banking/transfer.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

// Reply tags such as INTRARS also give null here; NewTransferRs handles those. Test the result
// before use.
FxTransferRq* FxTransferRq::NewTransferRq(FxTagID tag) {
    if (tag == FXTAG_INTRARQ) return Engine::Make<FxIntraRq>();
    return tag == FXTAG_INTERRQ ? Engine::Make<FxInterRq>() : nullptr;
}

const FxSchema& FxTransferRq::Schema() const {
    using Self = FxTransferRq;
    // Neither FxIntraRq nor FxInterRq overrides Schema, so a row added here applies to both.
    static constexpr auto description =
        Describe(Child<&Self::m_info>(FXTAG_XFERINFO).Required()).With(kIgnoresOtherElements | kIgnoresOtherAggregates);
    return kSchema<description>;
}

FxIntraRq::FxIntraRq() { SetType(FXTAG_INTRARQ); }

FxInterRq::FxInterRq() { SetType(FXTAG_INTERRQ); }

FxTransferRs* FxTransferRs::NewTransferRs(FxTagID tag) {
    if (tag == FXTAG_INTRARS) return Engine::Make<FxIntraRs>();
    return tag == FXTAG_INTERRS ? Engine::Make<FxInterRs>() : nullptr;
}

// Stops at the first half that does not return FXBUILD_OK and passes on its status. Both halves
// are virtual, so an override in a derived class takes part.
FxBuildStatus FxTransferRs::Build(FxBuilder* builder) const {
    const FxBuildStatus status = BuildFirstHalf(builder);
    return status == FXBUILD_OK ? BuildSecondHalf(builder) : status;
}

FxBuildStatus FxTransferRs::BuildFirstHalf(FxBuilder* builder) const {
    // The bounds are tags, so the order of the rows matters. A row placed between DTPOSTED and
    // RECSRVRTID falls into neither half and needs a BuildRows call of its own, as REFNUM has.
    return Engine::BuildRows(*this, builder, FXTAG_CURDEF, FXTAG_DTPOSTED);
}

FxBuildStatus FxTransferRs::BuildSecondHalf(FxBuilder* builder) const {
    // RECSRVRTID must stay the first row of this half, because it marks the start for RECSRVRTID2
    // and XFERPRCSTS too.
    return Engine::BuildRows(*this, builder, FXTAG_RECSRVRTID, FXTAG_XFERPRCSTS);
}

// The return type is deduced, so this definition has to come before the Schema methods that call
// it. With no arguments the pack vanishes and DTPOSTED is followed directly by RECSRVRTID.
constexpr auto FxTransferRs::Rows(const auto&... betweenHalves) {
    using Self = FxTransferRs;
    return Describe(Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                    Element<&Self::m_serverId>(FXTAG_SRVRTID).OnlyV1().Required(),
                    Element<&Self::m_serverId2>(FXTAG_SRVRTID2).FromV2().Required(),
                    Child<&Self::m_info>(FXTAG_XFERINFO).Required(),
                    Element<&Self::m_projected>(FXTAG_DTXFERPRJ),
                    Element<&Self::m_posted>(FXTAG_DTPOSTED),
                    betweenHalves...,
                    Element<&Self::m_modelId>(FXTAG_RECSRVRTID).OnlyV1(),
                    Element<&Self::m_modelId2>(FXTAG_RECSRVRTID2).FromV2(),
                    Child<&Self::m_status>(FXTAG_XFERPRCSTS).With(kWrittenOnlyIfMarked))
        .With(kIgnoresOtherElements | kIgnoresOtherAggregates);
}

const FxSchema& FxTransferRs::Schema() const {
    // Also serves FxIntraRs, which has no Schema of its own. REFNUM is left out, as no row here
    // holds it.
    static constexpr auto description = Rows().ValidTags(FXTAG_XFERINFO,
                                                         FXTAG_CURDEF,
                                                         FXTAG_SRVRTID,
                                                         FXTAG_SRVRTID2,
                                                         FXTAG_DTXFERPRJ,
                                                         FXTAG_DTPOSTED,
                                                         FXTAG_RECSRVRTID,
                                                         FXTAG_RECSRVRTID2,
                                                         FXTAG_XFERPRCSTS);
    return kSchema<description>;
}

FxIntraRs::FxIntraRs() { SetType(FXTAG_INTRARS); }

FxInterRs::FxInterRs() { SetType(FXTAG_INTERRS); }

// Repeats the steps of the base instead of calling its Build, which would leave no place to write
// REFNUM between the halves.
FxBuildStatus FxInterRs::Build(FxBuilder* builder) const {
    FxBuildStatus status = BuildFirstHalf(builder);
    // The same tag as both bounds selects that single row.
    if (status == FXBUILD_OK) status = Engine::BuildRows(*this, builder, FXTAG_REFNUM, FXTAG_REFNUM);
    return status == FXBUILD_OK ? BuildSecondHalf(builder) : status;
}

const FxSchema& FxInterRs::Schema() const {
    // Lists the nine tags of the base reply plus REFNUM. The lists are separate, so a tag meant
    // for both replies has to be added to each.
    static constexpr auto description = Rows(Element<&FxInterRs::m_referenceNum>(FXTAG_REFNUM))
                                            .ValidTags(FXTAG_XFERINFO,
                                                       FXTAG_CURDEF,
                                                       FXTAG_SRVRTID,
                                                       FXTAG_SRVRTID2,
                                                       FXTAG_DTXFERPRJ,
                                                       FXTAG_DTPOSTED,
                                                       FXTAG_RECSRVRTID,
                                                       FXTAG_RECSRVRTID2,
                                                       FXTAG_REFNUM,
                                                       FXTAG_XFERPRCSTS);
    return kSchema<description>;
}
