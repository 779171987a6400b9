/*
 * Holds the sales of securities, one class for each kind, around an owned INVSELL body that points
 * back to its sale. Funds, stocks and other securities inherit the SELLTYPE field from a common
 * base; debts store a reason instead, and options have their own enum under OPTSELLTYPE. Setters
 * pass a tag with its member to `Store` or `StoreText`, and `Schema()` has to use the same pairs.
 * Copying a sale copies the body too and links the copy to its new holder.
 */
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/trade.h"

/// A sale of any kind of security.
class FX_API FxSellTransaction : public FxBodyHolder<FxInvSell> {
public:
    // Hands the body over to this sale and gives it the sale as owner, together with the sale's
    // own tag. A body taken from elsewhere thus stops naming its former owner.
    uint16_t SetInvSell(FxInvSell* body) { return AdoptBody(FXTAG_INVSELL, body); }
    // A pointer into this sale, which goes on owning the body. It can be null, so check it before
    // use.
    FxInvSell* GetInvSell() const { return m_body; }

protected:
    // A sale cannot be created without a kind, because the body needs the kind's tag for its link.
    FxSellTransaction() = default;
};

/// A sale that says whether it is a short one.
class FX_API FxTypedSellTransaction : public FxSellTransaction {
public:
    uint16_t SetSellType(FxSellType type) { return Store(FXTAG_SELLTYPE, m_sellType, type); }
    uint16_t SetSellType(const FxString& text) { return StoreText(FXTAG_SELLTYPE, m_sellType, text); }
    FxSellType GetSellType() const { return m_sellType; }

protected:
    FxTypedSellTransaction() = default;

    // All three kinds that inherit this start without a type. This differs from purchases, where
    // BUYOTHER and BUYSTOCK start as FXBUYTYPE_BUY, so code that treats both alike must expect the
    // unset value here.
    FxSellType m_sellType = FXSELLTYPE_NOTSET;
};

/// The sale, call or maturity of a debt security (SELLDEBT).
class FX_API FxSellDebt : public FxSellTransaction {
public:
    FxSellDebt();

    uint16_t SetSellReason(FxSellReason reason) { return Store(FXTAG_SELLREASON, m_reason, reason); }
    uint16_t SetSellReason(const FxString& text) { return StoreText(FXTAG_SELLREASON, m_reason, text); }
    FxSellReason GetSellReason() const { return m_reason; }

    uint16_t SetAccrdInt(const FxPrecisionInteger& amount) { return Store(FXTAG_ACCRDINT, m_interest, amount); }
    uint16_t SetAccrdInt(const FxString& text) { return StoreText(FXTAG_ACCRDINT, m_interest, text); }
    const FxPrecisionInteger& GetAccrdInt() const { return m_interest; }

    // The parameter type limits the copy to the same kind, since the inherited `CopyFrom` takes
    // any sale. A null source or this object itself leaves the owner link of the body untouched.
    uint16_t DeepCopyFrom(FxSellDebt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Needs its initial value, because an enum member without one would be indeterminate after
    // construction.
    FxSellReason m_reason = FXSELLREASON_NOTSET;
    FxPrecisionInteger m_interest;
};

/// The sale of a mutual fund (SELLMF).
class FX_API FxSellMF : public FxTypedSellTransaction {
public:
    FxSellMF();

    uint16_t SetAvgCostBasis(const FxPrecisionInteger& cost) { return Store(FXTAG_AVGCOSTBASIS, m_costBasis, cost); }
    uint16_t SetAvgCostBasis(const FxString& text) { return StoreText(FXTAG_AVGCOSTBASIS, m_costBasis, text); }
    const FxPrecisionInteger& GetAvgCostBasis() const { return m_costBasis; }

    // The id has a text setter and no typed one, as its value is text already.
    uint16_t SetRelFITID(const FxString& text) { return StoreText(FXTAG_RELFITID, m_relatedId, text); }
    const FxString& GetRelFITID() const { return m_relatedId; }

    uint16_t DeepCopyFrom(FxSellMF* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_costBasis;
    FxString255 m_relatedId;
};

/// The sale of an option (SELLOPT).
class FX_API FxSellOpt : public FxSellTransaction {
public:
    FxSellOpt();

    // Stored under OPTSELLTYPE with an enum of its own, so the class does not derive from
    // `FxTypedSellTransaction` and has no `GetSellType`.
    uint16_t SetOptSellType(FxOptSellType type) { return Store(FXTAG_OPTSELLTYPE, m_sellType, type); }
    uint16_t SetOptSellType(const FxString& text) { return StoreText(FXTAG_OPTSELLTYPE, m_sellType, text); }
    FxOptSellType GetOptSellType() const { return m_sellType; }

    uint16_t SetFidelityOptSellType(FxFidelityOptSellType type) {
        return Store(FXTAG_FIDELITY_OPTSELLTYPE, m_privateType, type);
    }
    uint16_t SetFidelityOptSellType(const FxString& text) {
        return StoreText(FXTAG_FIDELITY_OPTSELLTYPE, m_privateType, text);
    }
    FxFidelityOptSellType GetFidelityOptSellType() const { return m_privateType; }

    // Takes a signed 16-bit number. The conversion happens at the call, so the caller has to check
    // the range of a wider integer: 32768 would arrive as -32768.
    uint16_t SetShPerCtrct(int16_t shares) { return Store(FXTAG_SHPERCTRCT, m_sharesPerContract, shares); }
    uint16_t SetShPerCtrct(const FxString& text) { return StoreText(FXTAG_SHPERCTRCT, m_sharesPerContract, text); }
    int16_t GetShPerCtrct() const { return m_sharesPerContract; }

    uint16_t SetRelFITID(const FxString& text) { return StoreText(FXTAG_RELFITID, m_relatedId, text); }
    const FxString& GetRelFITID() const { return m_relatedId; }

    uint16_t SetRelType(FxRelType type) { return Store(FXTAG_RELTYPE, m_relation, type); }
    uint16_t SetRelType(const FxString& text) { return StoreText(FXTAG_RELTYPE, m_relation, text); }
    FxRelType GetRelType() const { return m_relation; }

    uint16_t SetSecured(FxSecured secured) { return Store(FXTAG_SECURED, m_secured, secured); }
    uint16_t SetSecured(const FxString& text) { return StoreText(FXTAG_SECURED, m_secured, text); }
    FxSecured GetSecured() const { return m_secured; }

    uint16_t DeepCopyFrom(FxSellOpt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOptSellType m_sellType = FXOPTSELL_NOTSET;
    // Independent of `m_sellType`: setting one leaves the other as it is, and either can be unset.
    FxFidelityOptSellType m_privateType = FXFIDELITYOPTSELL_NOTSET;
    int16_t m_sharesPerContract = 0;
    FxString255 m_relatedId;
    // Unset until RELTYPE is stored, even if `m_relatedId` already names a transaction, because
    // `SetRelFITID` does not touch it.
    FxRelType m_relation = FXRELTYPE_NOTSET;
    FxSecured m_secured = FXSECURED_NOTSET;
};

/// The sale of any other security (SELLOTHER). It may have a type from version 2 on.
class FX_API FxSellOther : public FxTypedSellTransaction {
public:
    FxSellOther();

    uint16_t DeepCopyFrom(FxSellOther* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// The sale of a stock (SELLSTOCK).
class FX_API FxSellStock : public FxTypedSellTransaction {
public:
    FxSellStock();

    uint16_t DeepCopyFrom(FxSellStock* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
