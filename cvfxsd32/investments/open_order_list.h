// The eleven kinds of open order, and their list.
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/open_order.h"

/// An order to buy a debt security (OOBUYDEBT).
class FX_API FxOOBuyDebt : public FxOpenOrder {
public:
    FxOOBuyDebt();

    // The flag can be set from a number or from text. Both overloads store into the same FxFlag,
    // which the getter hands back as a number.
    uint16_t SetAuction(uint16_t flag) { return Store(FXTAG_AUCTION, m_atAuction, flag); }
    uint16_t SetAuction(const FxString& text) { return StoreText(FXTAG_AUCTION, m_atAuction, text); }
    uint16_t GetAuction() const { return m_atAuction; }

    // Setting a date does not touch the auction flag, so a caller who wants both must call both
    // setters.
    uint16_t SetDtAuction(const FxDateTime& date) { return Store(FXTAG_DTAUCTION, m_auctionDate, date); }
    uint16_t SetDtAuction(const FxString& text) { return StoreText(FXTAG_DTAUCTION, m_auctionDate, text); }
    const FxDateTime& GetDtAuction() const { return m_auctionDate; }

    uint16_t DeepCopyFrom(FxOOBuyDebt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Neither member has an initializer here; both start in the state that their own default
    // constructors give them.
    FxFlag m_atAuction;
    FxDateTime m_auctionDate;
};

/// An order to buy a mutual fund (OOBUYMF).
class FX_API FxOOBuyMF : public FxOpenOrderInUnits {
public:
    // Passes no unit type to the base class, so a new order reports FXUNITTYPE_NOTSET until one is
    // stored.
    FxOOBuyMF();

    uint16_t SetBuyType(FxBuyType type) { return Store(FXTAG_BUYTYPE, m_buyType, type); }
    uint16_t SetBuyType(const FxString& text) { return StoreText(FXTAG_BUYTYPE, m_buyType, text); }
    FxBuyType GetBuyType() const { return m_buyType; }

    // The source must be of the same kind, here and in the other orders; an order to sell a fund
    // is rejected by the compiler even though it shares the base class.
    uint16_t DeepCopyFrom(FxOOBuyMF* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Starts as NOTSET although the schema requires a buy type, so the caller is expected to
    // choose one.
    FxBuyType m_buyType = FXBUYTYPE_NOTSET;
};

/// An order to buy an option (OOBUYOPT).
class FX_API FxOOBuyOpt : public FxOpenOrder {
public:
    FxOOBuyOpt();

    uint16_t SetOptBuyType(FxOptBuyType type) { return Store(FXTAG_OPTBUYTYPE, m_buyType, type); }
    uint16_t SetOptBuyType(const FxString& text) { return StoreText(FXTAG_OPTBUYTYPE, m_buyType, text); }
    FxOptBuyType GetOptBuyType() const { return m_buyType; }

    uint16_t DeepCopyFrom(FxOOBuyOpt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Unlike the other buy types, this one starts with a real keyword. GetOptBuyType returns
    // FXOPTBUY_BUYTOOPEN on a new order, so the getter cannot tell a default from a value that a
    // caller stored.
    FxOptBuyType m_buyType = FXOPTBUY_BUYTOOPEN;
};

/// An order to buy any other security (OOBUYOTHER).
class FX_API FxOOBuyOther : public FxOpenOrderInUnits {
public:
    // This kind adds no values; body and unit type come with their accessors from the base
    // classes.
    FxOOBuyOther();

    uint16_t DeepCopyFrom(FxOOBuyOther* source) { return CopyFrom(source); }

protected:
    const FxClass& Class() const override;
};

/// An order to buy a stock (OOBUYSTOCK).
class FX_API FxOOBuyStock : public FxOpenOrder {
public:
    FxOOBuyStock();

    // Takes the same FxBuyType and tag as the mutual fund order, but m_buyType is a separate
    // private member in each class, so a change to one does not reach the other.
    uint16_t SetBuyType(FxBuyType type) { return Store(FXTAG_BUYTYPE, m_buyType, type); }
    uint16_t SetBuyType(const FxString& text) { return StoreText(FXTAG_BUYTYPE, m_buyType, text); }
    FxBuyType GetBuyType() const { return m_buyType; }

    uint16_t DeepCopyFrom(FxOOBuyStock* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxBuyType m_buyType = FXBUYTYPE_NOTSET;
};

/// An order to sell a debt security (OOSELLDEBT).
class FX_API FxOOSellDebt : public FxOpenOrder {
public:
    // Has no accessors beyond SetOO and GetOO, as everything about such an order is in its body.
    FxOOSellDebt();

    uint16_t DeepCopyFrom(FxOOSellDebt* source) { return CopyFrom(source); }

protected:
    // With Schema not overridden, this is what sets the class apart from FxOpenOrder, apart from
    // its tag.
    const FxClass& Class() const override;
};

/// An order to sell a mutual fund (OOSELLMF).
class FX_API FxOOSellMF : public FxOpenOrderInUnits {
public:
    // Starts with shares as the unit type and FXSELLTYPE_SELL as the sell type, so GetUnitType and
    // GetSellType return usable keywords before any setter is called.
    FxOOSellMF();

    uint16_t SetSellType(FxSellType type) { return Store(FXTAG_SELLTYPE, m_sellType, type); }
    uint16_t SetSellType(const FxString& text) { return StoreText(FXTAG_SELLTYPE, m_sellType, text); }
    FxSellType GetSellType() const { return m_sellType; }

    // Stores the flag alone. The units in the body keep their value, and the schemas require both.
    uint16_t SetSellAll(uint16_t flag) { return Store(FXTAG_SELLALL, m_sellsAll, flag); }
    uint16_t SetSellAll(const FxString& text) { return StoreText(FXTAG_SELLALL, m_sellsAll, text); }
    uint16_t GetSellAll() const { return m_sellsAll; }

    uint16_t DeepCopyFrom(FxOOSellMF* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // A real keyword as the starting value, in contrast to FxOOSellStock, where the same type
    // starts as FXSELLTYPE_NOTSET. Code that treats both kinds alike must not expect NOTSET from a
    // new fund order.
    FxSellType m_sellType = FXSELLTYPE_SELL;
    FxFlag m_sellsAll;
};

/// An order to sell an option (OOSELLOPT).
class FX_API FxOOSellOpt : public FxOpenOrder {
public:
    FxOOSellOpt();

    uint16_t SetOptSellType(FxOptSellType type) { return Store(FXTAG_OPTSELLTYPE, m_sellType, type); }
    uint16_t SetOptSellType(const FxString& text) { return StoreText(FXTAG_OPTSELLTYPE, m_sellType, text); }
    FxOptSellType GetOptSellType() const { return m_sellType; }

    uint16_t DeepCopyFrom(FxOOSellOpt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Starts as NOTSET, unlike the buy type of FxOOBuyOpt, so an option order to sell shows
    // whether a type was chosen.
    FxOptSellType m_sellType = FXOPTSELL_NOTSET;
};

/// An order to sell any other security (OOSELLOTHER).
class FX_API FxOOSellOther : public FxOpenOrderInUnits {
public:
    // The base class gets no unit type here, so the caller has to supply shares or money through
    // SetUnitType.
    FxOOSellOther();

    uint16_t DeepCopyFrom(FxOOSellOther* source) { return CopyFrom(source); }

protected:
    const FxClass& Class() const override;
};

/// An order to sell a stock (OOSELLSTOCK).
class FX_API FxOOSellStock : public FxOpenOrder {
public:
    FxOOSellStock();

    uint16_t SetSellType(FxSellType type) { return Store(FXTAG_SELLTYPE, m_sellType, type); }
    uint16_t SetSellType(const FxString& text) { return StoreText(FXTAG_SELLTYPE, m_sellType, text); }
    FxSellType GetSellType() const { return m_sellType; }

    uint16_t DeepCopyFrom(FxOOSellStock* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The schema requires a sell type, and this starting value marks that none has been stored
    // yet.
    FxSellType m_sellType = FXSELLTYPE_NOTSET;
};

/// An order to exchange the mutual fund that its body names for another (OOSWITCHMF).
class FX_API FxOOSwitchMF : public FxOpenOrderInUnits {
public:
    // The unit type starts as shares; the new fund and the flag are left for the caller.
    FxOOSwitchMF();

    /// The fund to switch into.
    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_newFund, id); }
    // Returns the fund to receive, which stays owned by this order. The fund to give up is reached
    // through the body from GetOO.
    FxSecID* GetSecID() const { return m_newFund; }

    // Affects the flag and nothing else, so the units in the body stay as they were set.
    uint16_t SetSwitchAll(uint16_t flag) { return Store(FXTAG_SWITCHALL, m_switchesAll, flag); }
    uint16_t SetSwitchAll(const FxString& text) { return StoreText(FXTAG_SWITCHALL, m_switchesAll, text); }
    uint16_t GetSwitchAll() const { return m_switchesAll; }

    uint16_t DeepCopyFrom(FxOOSwitchMF* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_switchesAll;
    // Owned by this order separately from the security id in the body, so replacing one leaves the
    // other in place.
    FxOwned<FxSecID> m_newFund;
};

/// The open orders of an account (INVOOLIST), in a list for each kind. They are numbered and written list by list.
class FX_API FxInvOOList : public FxDataObj {
public:
    FxInvOOList();

    // Each line binds a name for the generated operations, the order class, its tag and the list
    // that holds it. These four have to agree with one another and with the matching Children
    // entry in the schema, which pairs the same tag and member.
    FX_LIST_OPERATIONS(OOBuyDebt, FxOOBuyDebt, FXTAG_OOBUYDEBT, m_buyDebt);
    FX_LIST_OPERATIONS(OOBuyMF, FxOOBuyMF, FXTAG_OOBUYMF, m_buyMF);
    FX_LIST_OPERATIONS(OOBuyOpt, FxOOBuyOpt, FXTAG_OOBUYOPT, m_buyOpt);
    FX_LIST_OPERATIONS(OOBuyOther, FxOOBuyOther, FXTAG_OOBUYOTHER, m_buyOther);
    FX_LIST_OPERATIONS(OOBuyStock, FxOOBuyStock, FXTAG_OOBUYSTOCK, m_buyStock);
    FX_LIST_OPERATIONS(OOSellDebt, FxOOSellDebt, FXTAG_OOSELLDEBT, m_sellDebt);
    FX_LIST_OPERATIONS(OOSellMF, FxOOSellMF, FXTAG_OOSELLMF, m_sellMF);
    FX_LIST_OPERATIONS(OOSellOpt, FxOOSellOpt, FXTAG_OOSELLOPT, m_sellOpt);
    FX_LIST_OPERATIONS(OOSellOther, FxOOSellOther, FXTAG_OOSELLOTHER, m_sellOther);
    FX_LIST_OPERATIONS(OOSellStock, FxOOSellStock, FXTAG_OOSELLSTOCK, m_sellStock);
    FX_LIST_OPERATIONS(OOSwitchMF, FxOOSwitchMF, FXTAG_OOSWITCHMF, m_switchMF);

    // Takes a whole list as its source; the orders of all kinds are covered by the one call to
    // CopyFrom.
    uint16_t DeepCopyFrom(FxInvOOList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // There is one typed list for each kind, so the order in which a caller adds different kinds
    // is not kept. If a switch is added before a debt purchase, the purchase still sits in
    // m_buyDebt, the first list, and the switch in m_switchMF, the last.
    FxChildList<FxOOBuyDebt> m_buyDebt;
    FxChildList<FxOOBuyMF> m_buyMF;
    FxChildList<FxOOBuyOpt> m_buyOpt;
    FxChildList<FxOOBuyOther> m_buyOther;
    FxChildList<FxOOBuyStock> m_buyStock;
    FxChildList<FxOOSellDebt> m_sellDebt;
    FxChildList<FxOOSellMF> m_sellMF;
    FxChildList<FxOOSellOpt> m_sellOpt;
    FxChildList<FxOOSellOther> m_sellOther;
    FxChildList<FxOOSellStock> m_sellStock;
    FxChildList<FxOOSwitchMF> m_switchMF;
};
