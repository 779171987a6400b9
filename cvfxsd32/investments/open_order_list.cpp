/*
 * Supplies the type tags and descriptions for the concrete open orders and for the list that
 * groups them. A kind with values of its own overrides Schema and repeats the body, plus the unit
 * type where it has one; a kind without any keeps the schema of its base class. The list's schema
 * ties each tag to the member that holds the orders of that kind. Two of the constructors also
 * choose a starting unit type.
 */
#include "cvfxsd32/investments/open_order_list.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxOOBuyDebt::FxOOBuyDebt() { SetType(FXTAG_OOBUYDEBT); }

const FxSchema& FxOOBuyDebt::Schema() const {
    using Self = FxOOBuyDebt;
    // The auction flag is required but its date is not, and the description makes no link between
    // the two: a date is not demanded when the flag is set.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_OO).Required(),
                                                 Element<&Self::m_atAuction>(FXTAG_AUCTION).Required(),
                                                 Element<&Self::m_auctionDate>(FXTAG_DTAUCTION));
    return kSchema<description>;
}

FxOOBuyMF::FxOOBuyMF() { SetType(FXTAG_OOBUYMF); }

const FxSchema& FxOOBuyMF::Schema() const {
    using Self = FxOOBuyMF;
    // This override replaces the one in FxOpenOrderInUnits, so the inherited unit type is listed
    // again. Without that entry it could still be set on the object but would not be part of the
    // description.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_OO).Required(),
                                                 Element<&Self::m_buyType>(FXTAG_BUYTYPE).Required(),
                                                 Element<&Self::m_unitType>(FXTAG_UNITTYPE).Required());
    return kSchema<description>;
}

FxOOBuyOpt::FxOOBuyOpt() { SetType(FXTAG_OOBUYOPT); }

const FxSchema& FxOOBuyOpt::Schema() const {
    using Self = FxOOBuyOpt;
    // The member is called m_buyType as in the stock order, but its type is FxOptBuyType and it
    // goes under OPTBUYTYPE, so the two are not interchangeable.
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_OO).Required(), Element<&Self::m_buyType>(FXTAG_OPTBUYTYPE).Required());
    return kSchema<description>;
}

// No Schema override follows, because the body and unit type described by FxOpenOrderInUnits are
// all this kind has.
FxOOBuyOther::FxOOBuyOther() { SetType(FXTAG_OOBUYOTHER); }

FxOOBuyStock::FxOOBuyStock() { SetType(FXTAG_OOBUYSTOCK); }

const FxSchema& FxOOBuyStock::Schema() const {
    using Self = FxOOBuyStock;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_OO).Required(), Element<&Self::m_buyType>(FXTAG_BUYTYPE).Required());
    return kSchema<description>;
}

// Uses the schema of FxOpenOrder, which asks for the body and nothing else.
FxOOSellDebt::FxOOSellDebt() { SetType(FXTAG_OOSELLDEBT); }

// The base constructor runs first and makes shares the starting unit type; the tag is set
// afterwards in the body.
FxOOSellMF::FxOOSellMF() : FxOpenOrderInUnits(FXUNITTYPE_SHARES) { SetType(FXTAG_OOSELLMF); }

const FxSchema& FxOOSellMF::Schema() const {
    using Self = FxOOSellMF;
    // Both the unit type and the sell-all flag are required, so an order to sell everything still
    // has to describe its units.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_OO).Required(),
                                                 Element<&Self::m_sellType>(FXTAG_SELLTYPE).Required(),
                                                 Element<&Self::m_unitType>(FXTAG_UNITTYPE).Required(),
                                                 Element<&Self::m_sellsAll>(FXTAG_SELLALL).Required());
    return kSchema<description>;
}

FxOOSellOpt::FxOOSellOpt() { SetType(FXTAG_OOSELLOPT); }

const FxSchema& FxOOSellOpt::Schema() const {
    using Self = FxOOSellOpt;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_OO).Required(), Element<&Self::m_sellType>(FXTAG_OPTSELLTYPE).Required());
    return kSchema<description>;
}

// Like its buying counterpart, this kind relies on the schema of FxOpenOrderInUnits.
FxOOSellOther::FxOOSellOther() { SetType(FXTAG_OOSELLOTHER); }

FxOOSellStock::FxOOSellStock() { SetType(FXTAG_OOSELLSTOCK); }

const FxSchema& FxOOSellStock::Schema() const {
    using Self = FxOOSellStock;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_OO).Required(), Element<&Self::m_sellType>(FXTAG_SELLTYPE).Required());
    return kSchema<description>;
}

// Starts out in shares, as FxOOSellMF does, until SetUnitType stores something else.
FxOOSwitchMF::FxOOSwitchMF() : FxOpenOrderInUnits(FXUNITTYPE_SHARES) { SetType(FXTAG_OOSWITCHMF); }

const FxSchema& FxOOSwitchMF::Schema() const {
    using Self = FxOOSwitchMF;
    // Two securities are involved. The fund to give up is the SECID inside the body, and the SECID
    // at this level is the fund to receive, held in m_newFund. Both must be present, since FxOO
    // requires its own as well.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_OO).Required(),
                                                 Child<&Self::m_newFund>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_unitType>(FXTAG_UNITTYPE).Required(),
                                                 Element<&Self::m_switchesAll>(FXTAG_SWITCHALL).Required());
    return kSchema<description>;
}

FxInvOOList::FxInvOOList() { SetType(FXTAG_INVOOLIST); }

const FxSchema& FxInvOOList::Schema() const {
    using Self = FxInvOOList;
    // No entry is Required, so an account without open orders is described by an empty list. The
    // entries run in the same sequence as the list operations and the members in the class: buys,
    // then sells, then switches. A new kind of order needs a line in all three places, or its
    // orders could be held without being described.
    static constexpr auto description = Describe(Children<&Self::m_buyDebt>(FXTAG_OOBUYDEBT),
                                                 Children<&Self::m_buyMF>(FXTAG_OOBUYMF),
                                                 Children<&Self::m_buyOpt>(FXTAG_OOBUYOPT),
                                                 Children<&Self::m_buyOther>(FXTAG_OOBUYOTHER),
                                                 Children<&Self::m_buyStock>(FXTAG_OOBUYSTOCK),
                                                 Children<&Self::m_sellDebt>(FXTAG_OOSELLDEBT),
                                                 Children<&Self::m_sellMF>(FXTAG_OOSELLMF),
                                                 Children<&Self::m_sellOpt>(FXTAG_OOSELLOPT),
                                                 Children<&Self::m_sellOther>(FXTAG_OOSELLOTHER),
                                                 Children<&Self::m_sellStock>(FXTAG_OOSELLSTOCK),
                                                 Children<&Self::m_switchMF>(FXTAG_OOSWITCHMF));
    return kSchema<description>;
}
