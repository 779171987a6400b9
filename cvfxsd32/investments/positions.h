/*
 * Holds the positions of an account: a common body with the amounts, a holder class for each kind
 * of security, and a list aggregate that gathers them. Values arrive through setters that pass a
 * tag and a member to `Store` or `StoreText`, or through the tables that `Schema()` returns, so
 * both places must pair a tag with the same member. A holder owns its body, and the body points
 * back to the holder without owning it. That link is renewed whenever a body is set, parsed or
 * copied with its holder.
 */
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/security_id.h"

/// The body of a position: how much of a security is held, and what it is worth (INVPOS). It refuses the text of a
/// negative price.
class FX_API FxInvPos : public FxSecBody {
public:
    FxInvPos();

    // Most fields come with this pair of setters. The first takes a value that already has the
    // member's type, the second takes text and leaves the conversion to `StoreText`. Both return a
    // `uint16_t` result, which is the caller's only direct sign of a refusal.
    uint16_t SetHeldInAcct(FxSubAcct account) { return Store(FXTAG_HELDINACCT, m_heldIn, account); }
    uint16_t SetHeldInAcct(const FxString& text) { return StoreText(FXTAG_HELDINACCT, m_heldIn, text); }
    FxSubAcct GetHeldInAcct() const { return m_heldIn; }

    uint16_t SetPosType(FxPosType type) { return Store(FXTAG_POSTYPE, m_posType, type); }
    uint16_t SetPosType(const FxString& text) { return StoreText(FXTAG_POSTYPE, m_posType, text); }
    FxPosType GetPosType() const { return m_posType; }

    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    // The reference leads to the member itself, so a later `SetUnits` shows through it, and it
    // ends with this object. Copy the value to keep it.
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    // The price has the type `FxPosPrecisionInteger`, while units and market value use
    // `FxPrecisionInteger`. A caller with a plain `FxPrecisionInteger` therefore has to get it
    // into the other type first.
    uint16_t SetUnitPrice(const FxPosPrecisionInteger& price) { return Store(FXTAG_UNITPRICE, m_unitPrice, price); }
    uint16_t SetUnitPrice(const FxString& text) { return StoreText(FXTAG_UNITPRICE, m_unitPrice, text); }
    const FxPosPrecisionInteger& GetUnitPrice() const { return m_unitPrice; }

    uint16_t SetMktVal(const FxPrecisionInteger& amount) { return Store(FXTAG_MKTVAL, m_marketValue, amount); }
    uint16_t SetMktVal(const FxString& text) { return StoreText(FXTAG_MKTVAL, m_marketValue, text); }
    const FxPrecisionInteger& GetMktVal() const { return m_marketValue; }

    uint16_t SetDtPriceAsOf(const FxDateTime& date) { return Store(FXTAG_DTPRICEASOF, m_priced, date); }
    uint16_t SetDtPriceAsOf(const FxString& text) { return StoreText(FXTAG_DTPRICEASOF, m_priced, text); }
    const FxDateTime& GetDtPriceAsOf() const { return m_priced; }

    // The owner stays but its tag is replaced. If the body of a POSSTOCK copies the body of a
    // POSMF, `GetChildObj` still gives the stock while `GetChildType` gives FXTAG_POSMF.
    uint16_t DeepCopyFrom(FxInvPos* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source` that names `owner`, unless that is null; a null source deletes it.
    static uint16_t DeepCopyTo(FxInvPos* source, FxInvPos** target, FxDataObj* owner) {
        // The owner is set after the copying, because the copy starts out with the owner of its
        // source. Only the pointer changes: the tag is still the copied one, so a fund's body
        // copied for a stock reports FXTAG_POSMF until `SetChildType` is called or a holder adopts
        // it. The result is that of the copying alone.
        return CopyIntoOwner(source, target, owner);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The constructor sets nothing but the aggregate's type, so without these initial values the
    // two enums would be indeterminate in a new body.
    FxSubAcct m_heldIn = FXSUBACCT_NOTSET;
    FxPosType m_posType = FXPOSTYPE_NOTSET;
    FxPrecisionInteger m_units;
    FxPosPrecisionInteger m_unitPrice;
    FxPrecisionInteger m_marketValue;
    FxDateTime m_priced;
};

/// A position in any kind of security.
class FX_API FxPosition : public FxBodyHolder<FxInvPos> {
public:
    // The body becomes the position's own and is linked to it with the position's tag, which
    // replaces any owner it named before. Linking acts on whatever the position holds after the
    // call, and is skipped if that is nothing.
    uint16_t SetInvPos(FxInvPos* body) { return AdoptBody(FXTAG_INVPOS, body); }
    // The position keeps ownership, so the caller must not delete the result. It is null while
    // there is no body.
    FxInvPos* GetInvPos() const { return m_body; }

protected:
    // Protected, so that a position is created as one of its kinds, whose constructor sets the tag
    // that the body is given.
    FxPosition() = default;

    const FxSchema& Schema() const override;
};

/// A position in a debt security (POSDEBT).
class FX_API FxPosDebt : public FxPosition {
public:
    FxPosDebt();

    // `CopyFrom` would accept any position, since all kinds share one holder base. The parameter
    // type is what keeps a stock from being copied into a debt. After the copy the body is linked
    // to this object, except when the source is null or this object itself.
    uint16_t DeepCopyFrom(FxPosDebt* source) { return CopyFrom(source); }

protected:
    const FxClass& Class() const override;
};

/// A position in a mutual fund (POSMF). It refuses the text of a negative number of units.
class FX_API FxPosMF : public FxPosition {
public:
    FxPosMF();

    uint16_t SetUnitsStreet(const FxPosPrecisionInteger& units) { return Store(FXTAG_UNITSSTREET, m_street, units); }
    uint16_t SetUnitsStreet(const FxString& text) { return StoreText(FXTAG_UNITSSTREET, m_street, text); }
    const FxPosPrecisionInteger& GetUnitsStreet() const { return m_street; }

    uint16_t SetUnitsUser(const FxPosPrecisionInteger& units) { return Store(FXTAG_UNITSUSER, m_user, units); }
    uint16_t SetUnitsUser(const FxString& text) { return StoreText(FXTAG_UNITSUSER, m_user, text); }
    const FxPosPrecisionInteger& GetUnitsUser() const { return m_user; }

    uint16_t SetReinvDiv(uint16_t flag) { return Store(FXTAG_REINVDIV, m_reinvestsDividends, flag); }
    uint16_t SetReinvDiv(const FxString& text) { return StoreText(FXTAG_REINVDIV, m_reinvestsDividends, text); }
    uint16_t GetReinvDiv() const { return m_reinvestsDividends; }

    uint16_t SetReinvCG(uint16_t flag) { return Store(FXTAG_REINVCG, m_reinvestsGains, flag); }
    uint16_t SetReinvCG(const FxString& text) { return StoreText(FXTAG_REINVCG, m_reinvestsGains, text); }
    uint16_t GetReinvCG() const { return m_reinvestsGains; }

    uint16_t DeepCopyFrom(FxPosMF* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // These two share their tags with the members of `FxPosStock` but not their type, which is why
    // the setters cannot move into `FxPosition` as they are.
    FxPosPrecisionInteger m_street;
    FxPosPrecisionInteger m_user;
    FxFlag m_reinvestsDividends;
    FxFlag m_reinvestsGains;
};

/// A position in an option (POSOPT).
class FX_API FxPosOpt : public FxPosition {
public:
    FxPosOpt();

    uint16_t SetSecured(FxSecured secured) { return Store(FXTAG_SECURED, m_secured, secured); }
    uint16_t SetSecured(const FxString& text) { return StoreText(FXTAG_SECURED, m_secured, text); }
    FxSecured GetSecured() const { return m_secured; }

    uint16_t DeepCopyFrom(FxPosOpt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Stays at this value until SECURED is set, so an absent element can be told from a stated
    // one.
    FxSecured m_secured = FXSECURED_NOTSET;
};

/// A position in any other security (POSOTHER).
class FX_API FxPosOther : public FxPosition {
public:
    FxPosOther();

    uint16_t DeepCopyFrom(FxPosOther* source) { return CopyFrom(source); }

protected:
    const FxClass& Class() const override;
};

/// A position in a stock (POSSTOCK). Its numbers of units may be negative.
class FX_API FxPosStock : public FxPosition {
public:
    FxPosStock();

    uint16_t SetUnitsStreet(const FxPrecisionInteger& units) { return Store(FXTAG_UNITSSTREET, m_street, units); }
    uint16_t SetUnitsStreet(const FxString& text) { return StoreText(FXTAG_UNITSSTREET, m_street, text); }
    const FxPrecisionInteger& GetUnitsStreet() const { return m_street; }

    uint16_t SetUnitsUser(const FxPrecisionInteger& units) { return Store(FXTAG_UNITSUSER, m_user, units); }
    uint16_t SetUnitsUser(const FxString& text) { return StoreText(FXTAG_UNITSUSER, m_user, text); }
    const FxPrecisionInteger& GetUnitsUser() const { return m_user; }

    uint16_t SetReinvDiv(uint16_t flag) { return Store(FXTAG_REINVDIV, m_reinvestsDividends, flag); }
    uint16_t SetReinvDiv(const FxString& text) { return StoreText(FXTAG_REINVDIV, m_reinvestsDividends, text); }
    uint16_t GetReinvDiv() const { return m_reinvestsDividends; }

    uint16_t DeepCopyFrom(FxPosStock* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Signed, in contrast to the fund's members.
    FxPrecisionInteger m_street;
    FxPrecisionInteger m_user;
    FxFlag m_reinvestsDividends;
};

/// The positions of an account (INVPOSLIST), in a list for each kind. They are numbered and written list by list.
class FX_API FxInvPosList : public FxDataObj {
public:
    FxInvPosList();

    // Tag and list must match the rows of `Schema()`. A new kind of position needs a line here, a
    // list member and a row there.
    FX_LIST_OPERATIONS(PosDebt, FxPosDebt, FXTAG_POSDEBT, m_debts);
    FX_LIST_OPERATIONS(PosMF, FxPosMF, FXTAG_POSMF, m_funds);
    FX_LIST_OPERATIONS(PosOpt, FxPosOpt, FXTAG_POSOPT, m_options);
    FX_LIST_OPERATIONS(PosOther, FxPosOther, FXTAG_POSOTHER, m_others);
    FX_LIST_OPERATIONS(PosStock, FxPosStock, FXTAG_POSSTOCK, m_stocks);

    uint16_t DeepCopyFrom(FxInvPosList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxPosDebt> m_debts;
    FxChildList<FxPosMF> m_funds;
    FxChildList<FxPosOpt> m_options;
    FxChildList<FxPosOther> m_others;
    FxChildList<FxPosStock> m_stocks;
};
