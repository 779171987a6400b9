/*
 * Describes the body shared by the open orders and the two base forms of an order around it. FxOO
 * lists its own values together with those it inherits, and marks which of them are required and
 * which depend on the version. The schemas of FxOpenOrder and FxOpenOrderInUnits serve the kinds
 * of order that add no values; a kind that overrides Schema replaces the list and has to repeat
 * the inherited entries.
 */
#include "cvfxsd32/investments/open_order.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxOO::FxOO() { SetType(FXTAG_OO); }

const FxSchema& FxOO::Schema() const {
    using Self = FxOO;
    // The server id and the memo each have two members, one described for version 1 and one from
    // version 2 on. Setting one form leaves the other as it was: SetSrvrTID fills m_serverId,
    // which is not part of a version 2 body. ValidTags names the same fifteen tags as the entries
    // above it, in another order, so a new value has to be added in both places.
    static constexpr auto description = Describe(Element<&Self::m_fitId>(FXTAG_FITID).Required(),
                                                 Element<&Self::m_serverId>(FXTAG_SRVRTID).OnlyV1(),
                                                 Element<&Self::m_serverId2>(FXTAG_SRVRTID2).FromV2(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_placed>(FXTAG_DTPLACED).Required(),
                                                 Element<&Self::m_units>(FXTAG_UNITS).Required(),
                                                 Element<&Self::m_subAcct>(FXTAG_SUBACCT).Required(),
                                                 Element<&Self::m_duration>(FXTAG_DURATION).Required(),
                                                 Element<&Self::m_restriction>(FXTAG_RESTRICTION).Required(),
                                                 Element<&Self::m_minUnits>(FXTAG_MINUNITS),
                                                 Element<&Self::m_limitPrice>(FXTAG_LIMITPRICE),
                                                 Element<&Self::m_stopPrice>(FXTAG_STOPPRICE),
                                                 Element<&Self::m_memo>(FXTAG_MEMO).OnlyV1(),
                                                 Element<&Self::m_memo2>(FXTAG_MEMO2).FromV2(),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY))
                                            .ValidTags(FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_FITID,
                                                       FXTAG_SRVRTID,
                                                       FXTAG_SRVRTID2,
                                                       FXTAG_DTPLACED,
                                                       FXTAG_UNITS,
                                                       FXTAG_SUBACCT,
                                                       FXTAG_DURATION,
                                                       FXTAG_RESTRICTION,
                                                       FXTAG_MINUNITS,
                                                       FXTAG_LIMITPRICE,
                                                       FXTAG_STOPPRICE,
                                                       FXTAG_MEMO,
                                                       FXTAG_MEMO2);
    return kSchema<description>;
}

const FxSchema& FxOpenOrder::Schema() const {
    // The body alone is enough for a kind without further values, such as FxOOSellDebt, which
    // inherits this schema unchanged.
    static constexpr auto description = Describe(Child<&FxOpenOrder::m_body>(FXTAG_OO).Required());
    return kSchema<description>;
}

const FxSchema& FxOpenOrderInUnits::Schema() const {
    using Self = FxOpenOrderInUnits;
    // FxOOBuyOther and FxOOSellOther use this list as it stands. The mutual fund orders place
    // their own values between the body and the unit type, and so write out a whole description
    // instead of extending this one.
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_OO).Required(), Element<&Self::m_unitType>(FXTAG_UNITTYPE).Required());
    return kSchema<description>;
}
