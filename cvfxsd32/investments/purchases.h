/*
 * Holds the purchases of securities as one class for each kind, all built around an owned INVBUY
 * body that links back to its purchase. Funds, stocks and other securities share a base that
 * stores BUYTYPE, while debts have no such field and options use an enum and tag of their own.
 * Each setter hands its tag and member to `Store` or `StoreText`, and `Schema()` pairs the same
 * two for reading and writing.
 */
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/trade.h"

/// A purchase of any kind of security.
class FX_API FxBuyTransaction : public FxBodyHolder<FxInvBuy> {
public:
    // Takes the body over and makes this purchase its owner. The link is renewed even if the
    // result reports a failure, for whatever body is then held.
    uint16_t SetInvBuy(FxInvBuy* body) { return AdoptBody(FXTAG_INVBUY, body); }
    // Null until a body is set or parsed. The purchase still owns what it returns.
    FxInvBuy* GetInvBuy() const { return m_body; }

protected:
    FxBuyTransaction() = default;
};

/// A purchase that says whether it covers a short sale.
class FX_API FxTypedBuyTransaction : public FxBuyTransaction {
public:
    uint16_t SetBuyType(FxBuyType type) { return Store(FXTAG_BUYTYPE, m_buyType, type); }
    uint16_t SetBuyType(const FxString& text) { return StoreText(FXTAG_BUYTYPE, m_buyType, text); }
    FxBuyType GetBuyType() const { return m_buyType; }

protected:
    // There is no default, so each kind must choose what `GetBuyType` gives before a type is
    // stored. The value goes straight into the member and not through `Store`. For a new BUYSTOCK
    // the getter gives FXBUYTYPE_BUY, which alone does not tell whether the element was present.
    explicit FxTypedBuyTransaction(FxBuyType whileAbsent) : m_buyType(whileAbsent) {}

    FxBuyType m_buyType;
};

/// The purchase of a debt security (BUYDEBT).
class FX_API FxBuyDebt : public FxBuyTransaction {
public:
    FxBuyDebt();

    uint16_t SetAccrdInt(const FxPrecisionInteger& amount) { return Store(FXTAG_ACCRDINT, m_interest, amount); }
    uint16_t SetAccrdInt(const FxString& text) { return StoreText(FXTAG_ACCRDINT, m_interest, text); }
    const FxPrecisionInteger& GetAccrdInt() const { return m_interest; }

    // Accepts the same kind only, although the inherited `CopyFrom` would take any purchase. It
    // ends by linking this purchase's body to this purchase, not to the source.
    uint16_t DeepCopyFrom(FxBuyDebt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_interest;
};

/// The purchase of a mutual fund (BUYMF).
class FX_API FxBuyMF : public FxTypedBuyTransaction {
public:
    FxBuyMF();

    uint16_t SetRelFITID(const FxString& text) { return StoreText(FXTAG_RELFITID, m_relatedId, text); }
    const FxString& GetRelFITID() const { return m_relatedId; }

    uint16_t DeepCopyFrom(FxBuyMF* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString255 m_relatedId;
};

/// The purchase of an option (BUYOPT).
class FX_API FxBuyOpt : public FxBuyTransaction {
public:
    FxBuyOpt();

    // The type is `FxOptBuyType` under OPTBUYTYPE, not the `FxBuyType` of the other kinds, so this
    // class derives from `FxBuyTransaction` directly.
    uint16_t SetOptBuyType(FxOptBuyType type) { return Store(FXTAG_OPTBUYTYPE, m_buyType, type); }
    uint16_t SetOptBuyType(const FxString& text) { return StoreText(FXTAG_OPTBUYTYPE, m_buyType, text); }
    FxOptBuyType GetOptBuyType() const { return m_buyType; }

    uint16_t SetFidelityOptBuyType(FxFidelityOptBuyType type) {
        return Store(FXTAG_FIDELITY_OPTBUYTYPE, m_privateType, type);
    }
    uint16_t SetFidelityOptBuyType(const FxString& text) {
        return StoreText(FXTAG_FIDELITY_OPTBUYTYPE, m_privateType, text);
    }
    FxFidelityOptBuyType GetFidelityOptBuyType() const { return m_privateType; }

    // The number must fit into 16 bits with a sign, at most 32767. A larger integer is narrowed at
    // the call, before `Store` sees it: 40000 arrives as -25536.
    uint16_t SetShPerCtrct(int16_t shares) { return Store(FXTAG_SHPERCTRCT, m_sharesPerContract, shares); }
    uint16_t SetShPerCtrct(const FxString& text) { return StoreText(FXTAG_SHPERCTRCT, m_sharesPerContract, text); }
    int16_t GetShPerCtrct() const { return m_sharesPerContract; }

    uint16_t DeepCopyFrom(FxBuyOpt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOptBuyType m_buyType = FXOPTBUY_NOTSET;
    FxFidelityOptBuyType m_privateType = FXFIDELITYOPTBUY_NOTSET;
    // Zero stands for a number that has not been stored yet, as there is no separate marker in
    // this member.
    int16_t m_sharesPerContract = 0;
};

/// The purchase of any other security (BUYOTHER). It has, and needs, its type from version 2 on.
class FX_API FxBuyOther : public FxTypedBuyTransaction {
public:
    FxBuyOther();

    uint16_t DeepCopyFrom(FxBuyOther* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// The purchase of a stock (BUYSTOCK).
class FX_API FxBuyStock : public FxTypedBuyTransaction {
public:
    FxBuyStock();

    uint16_t DeepCopyFrom(FxBuyStock* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
