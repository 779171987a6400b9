/*
 * Holds the values that open orders have in common and the base classes from which the concrete
 * kinds are built. An FxOO carries the details, such as units, prices and duration; an FxOpenOrder
 * holds one FxOO as its body, and FxOpenOrderInUnits adds a unit type. The setters pass a tag, the
 * member and the new value to the framework and return its result code, while the getters read the
 * member directly. A caller fills an FxOO and attaches it to an order with SetOO.
 */
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/security_id.h"

/// The body of an order that was accepted and is not yet carried out (OO). Version 1 has the server's id, later
/// versions its second form.
class FX_API FxOO : public FxSecBody {
public:
    FxOO();

    uint16_t SetFITID(const FxString& text) { return StoreText(FXTAG_FITID, m_fitId, text); }
    const FxString& GetFITID() const { return m_fitId; }

    // This form and SetSrvrTID2 write separate members and neither converts to the other. A
    // program that deals with both versions has to set the one that its version uses.
    uint16_t SetSrvrTID(const FxString& text) { return StoreText(FXTAG_SRVRTID, m_serverId, text); }
    const FxString& GetSrvrTID() const { return m_serverId; }

    uint16_t SetSrvrTID2(const FxString& text) { return StoreText(FXTAG_SRVRTID2, m_serverId2, text); }
    const FxString& GetSrvrTID2() const { return m_serverId2; }

    // A date can be given ready made or as text; both overloads end in m_placed, so the later call
    // decides.
    uint16_t SetDtPlaced(const FxDateTime& date) { return Store(FXTAG_DTPLACED, m_placed, date); }
    uint16_t SetDtPlaced(const FxString& text) { return StoreText(FXTAG_DTPLACED, m_placed, text); }
    const FxDateTime& GetDtPlaced() const { return m_placed; }

    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    uint16_t SetSubAcct(FxSubAcct account) { return Store(FXTAG_SUBACCT, m_subAcct, account); }
    uint16_t SetSubAcct(const FxString& text) { return StoreText(FXTAG_SUBACCT, m_subAcct, text); }
    FxSubAcct GetSubAcct() const { return m_subAcct; }

    uint16_t SetDuration(FxDuration duration) { return Store(FXTAG_DURATION, m_duration, duration); }
    uint16_t SetDuration(const FxString& text) { return StoreText(FXTAG_DURATION, m_duration, text); }
    FxDuration GetDuration() const { return m_duration; }

    uint16_t SetRestriction(FxRestriction restriction) { return Store(FXTAG_RESTRICTION, m_restriction, restriction); }
    uint16_t SetRestriction(const FxString& text) { return StoreText(FXTAG_RESTRICTION, m_restriction, text); }
    FxRestriction GetRestriction() const { return m_restriction; }

    uint16_t SetMinUnits(const FxPrecisionInteger& units) { return Store(FXTAG_MINUNITS, m_minUnits, units); }
    uint16_t SetMinUnits(const FxString& text) { return StoreText(FXTAG_MINUNITS, m_minUnits, text); }
    const FxPrecisionInteger& GetMinUnits() const { return m_minUnits; }

    uint16_t SetLimitPrice(const FxPrecisionInteger& price) { return Store(FXTAG_LIMITPRICE, m_limitPrice, price); }
    uint16_t SetLimitPrice(const FxString& text) { return StoreText(FXTAG_LIMITPRICE, m_limitPrice, text); }
    const FxPrecisionInteger& GetLimitPrice() const { return m_limitPrice; }

    uint16_t SetStopPrice(const FxPrecisionInteger& price) { return Store(FXTAG_STOPPRICE, m_stopPrice, price); }
    uint16_t SetStopPrice(const FxString& text) { return StoreText(FXTAG_STOPPRICE, m_stopPrice, text); }
    const FxPrecisionInteger& GetStopPrice() const { return m_stopPrice; }

    uint16_t DeepCopyFrom(FxOO* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source` that names `owner`, unless that is null; a null source deletes it.
    static uint16_t DeepCopyTo(FxOO* source, FxOO** target, FxDataObj* owner) {
        return CopyIntoOwner(source, target, owner);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The getter returns this member as a const FxString reference. A replacement type must
    // therefore still be an FxString, since one that merely converts to it would leave the
    // reference on a temporary.
    FxString255 m_fitId;
    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxDateTime m_placed;
    FxPrecisionInteger m_units;
    // These three have explicit starting values, so that a getter called before any setter returns
    // the NOTSET keyword. The schema requires all three, so a complete body needs a real choice
    // for each.
    FxSubAcct m_subAcct = FXSUBACCT_NOTSET;
    FxDuration m_duration = FXDURATION_NOTSET;
    FxRestriction m_restriction = FXRESTRICTION_NOTSET;
    // The schema does not require the minimum or the two prices, so an order may go without them.
    FxPrecisionInteger m_minUnits;
    FxPrecisionInteger m_limitPrice;
    FxPrecisionInteger m_stopPrice;
};

/// An open order of any kind.
class FX_API FxOpenOrder : public FxBodyHolder<FxOO> {
public:
    // The order holds the body that is passed in, not a copy made here; GetOO gives access to that
    // held body without giving it up.
    uint16_t SetOO(FxOO* body) { return AdoptBody(FXTAG_OO, body); }
    FxOO* GetOO() const { return m_body; }

protected:
    // Protected because this is a base for the concrete orders, whose constructors set the type
    // tag.
    FxOpenOrder() = default;

    const FxSchema& Schema() const override;
};

/// An open order that says whether its units are shares or money.
class FX_API FxOpenOrderInUnits : public FxOpenOrder {
public:
    uint16_t SetUnitType(FxUnitType type) { return Store(FXTAG_UNITTYPE, m_unitType, type); }
    uint16_t SetUnitType(const FxString& text) { return StoreText(FXTAG_UNITTYPE, m_unitType, text); }
    FxUnitType GetUnitType() const { return m_unitType; }

protected:
    // The argument is what GetUnitType returns until a unit type is stored. FxOOSellMF and
    // FxOOSwitchMF pass FXUNITTYPE_SHARES, so a new one reports shares; FxOOBuyMF passes nothing
    // and reports FXUNITTYPE_NOTSET.
    explicit FxOpenOrderInUnits(FxUnitType whileAbsent = FXUNITTYPE_NOTSET) : m_unitType(whileAbsent) {}

    const FxSchema& Schema() const override;

    // Has no initializer of its own since the constructor sets it in every case. It is protected
    // so that derived schemas can list it.
    FxUnitType m_unitType;
};
