/*
 * Holds the bodies of investment purchases and sales as typed members with setters and getters. A
 * setter passes its tag and member to Store for a typed value, to StoreText for text, or to Adopt
 * or AdoptBody for a child object, and returns the status it gets back. The schema binds the same
 * tag to the same member, so the two places must be changed together. FxInvTrade carries what both
 * bodies have, while FxInvBuy and FxInvSell add the price and the lines of their own and supply
 * the schema.
 */
#pragma once

#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/transaction.h"

/// What the bodies of purchases and sales share. It may hold both currencies; the reversal is valid from version 2 on.
class FX_API FxInvTrade : public FxBodyHolder<FxInvTran, FxInvBody> {
public:
    // Uses AdoptBody where the other children use Adopt, because the INVTRAN must name the
    // transaction as its owner and not this body. Link renews that owner when this body is itself
    // attached.
    uint16_t SetInvTran(FxInvTran* body) { return AdoptBody(FXTAG_INVTRAN, body); }
    FxInvTran* GetInvTran() const { return m_body; }

    // The id goes into an FxOwned member and the getter only lends it, so a caller must not delete
    // the pointer that GetSecID returns.
    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_secId, id); }
    FxSecID* GetSecID() const { return m_secId; }

    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    uint16_t SetCommission(const FxPrecisionInteger& amount) { return Store(FXTAG_COMMISSION, m_commission, amount); }
    uint16_t SetCommission(const FxString& text) { return StoreText(FXTAG_COMMISSION, m_commission, text); }
    const FxPrecisionInteger& GetCommission() const { return m_commission; }

    uint16_t SetTaxes(const FxPrecisionInteger& amount) { return Store(FXTAG_TAXES, m_taxes, amount); }
    uint16_t SetTaxes(const FxString& text) { return StoreText(FXTAG_TAXES, m_taxes, text); }
    const FxPrecisionInteger& GetTaxes() const { return m_taxes; }

    uint16_t SetFees(const FxPrecisionInteger& amount) { return Store(FXTAG_FEES, m_fees, amount); }
    uint16_t SetFees(const FxString& text) { return StoreText(FXTAG_FEES, m_fees, text); }
    const FxPrecisionInteger& GetFees() const { return m_fees; }

    uint16_t SetLoad(const FxPrecisionInteger& amount) { return Store(FXTAG_LOAD, m_load, amount); }
    uint16_t SetLoad(const FxString& text) { return StoreText(FXTAG_LOAD, m_load, text); }
    const FxPrecisionInteger& GetLoad() const { return m_load; }

    // The total is stored as given. It is not derived from units, price and charges, so changing
    // one of those leaves it as it was.
    uint16_t SetTotal(const FxPrecisionInteger& amount) { return Store(FXTAG_TOTAL, m_total, amount); }
    uint16_t SetTotal(const FxString& text) { return StoreText(FXTAG_TOTAL, m_total, text); }
    const FxPrecisionInteger& GetTotal() const { return m_total; }

    uint16_t SetReversalFees(const FxPrecisionInteger& fees) { return Store(FXTAG_REVERSALFEES, m_reversalFees, fees); }
    uint16_t SetReversalFees(const FxString& text) { return StoreText(FXTAG_REVERSALFEES, m_reversalFees, text); }
    const FxPrecisionInteger& GetReversalFees() const { return m_reversalFees; }

    uint16_t SetReversalFITID(const FxString& text) { return StoreText(FXTAG_REVERSALFITID, m_reversalId, text); }
    const FxString& GetReversalFITID() const { return m_reversalId; }

    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    FxCurrency* GetCurrency() const { return m_currency; }

    uint16_t SetOrigCurrency(FxCurrency* currency) { return Adopt(FXTAG_ORIGCURRENCY, m_origCurrency, currency); }
    FxCurrency* GetOrigCurrency() const { return m_origCurrency; }

    uint16_t SetSubAcctSec(FxSubAcct account) { return Store(FXTAG_SUBACCTSEC, m_subAcctSec, account); }
    uint16_t SetSubAcctSec(const FxString& text) { return StoreText(FXTAG_SUBACCTSEC, m_subAcctSec, text); }
    FxSubAcct GetSubAcctSec() const { return m_subAcctSec; }

    uint16_t SetSubAcctFund(FxSubAcct account) { return Store(FXTAG_SUBACCTFUND, m_subAcctFund, account); }
    uint16_t SetSubAcctFund(const FxString& text) { return StoreText(FXTAG_SUBACCTFUND, m_subAcctFund, text); }
    FxSubAcct GetSubAcctFund() const { return m_subAcctFund; }

protected:
    // Protected, since this class serves only as a base. It sets no type; the constructors of
    // FxInvBuy and FxInvSell do that with their own tags.
    FxInvTrade() = default;
    /// The shared rows, with those of the derived class in their places.
    static constexpr auto Rows(const auto& price, const auto& afterCharges, const auto& afterReversal);

    // Overridden so that a new owner also reaches the INVTRAN held here, whichever of the two was
    // attached first.
    void Link(FxDataObj* owner, FxTagID tag) override;

private:
    // The INVTRAN is not among these members: it is m_body, which comes from FxBodyHolder. The
    // members are private, so a derived class gets their schema rows through Rows and their values
    // through the public methods.
    FxOwned<FxSecID> m_secId;
    FxPrecisionInteger m_units;
    FxPrecisionInteger m_commission;
    FxPrecisionInteger m_taxes;
    FxPrecisionInteger m_fees;
    FxPrecisionInteger m_load;
    FxPrecisionInteger m_total;
    FxPrecisionInteger m_reversalFees;
    FxString255 m_reversalId;
    FxOwned<FxCurrency> m_currency;
    FxOwned<FxCurrency> m_origCurrency;
    // Starts as not set, so that a reader can tell an account that was never given from a real
    // one. The schema marks both accounts as required.
    FxSubAcct m_subAcctSec = FXSUBACCT_NOTSET;
    FxSubAcct m_subAcctFund = FXSUBACCT_NOTSET;
};

/// The body of a purchase (INVBUY). Its price may be negative.
class FX_API FxInvBuy : public FxInvTrade {
public:
    FxInvBuy();

    uint16_t SetUnitPrice(const FxPrecisionInteger& price) { return Store(FXTAG_UNITPRICE, m_unitPrice, price); }
    uint16_t SetUnitPrice(const FxString& text) { return StoreText(FXTAG_UNITPRICE, m_unitPrice, text); }
    const FxPrecisionInteger& GetUnitPrice() const { return m_unitPrice; }

    uint16_t SetMarkup(const FxPrecisionInteger& amount) { return Store(FXTAG_MARKUP, m_markup, amount); }
    uint16_t SetMarkup(const FxString& text) { return StoreText(FXTAG_MARKUP, m_markup, text); }
    const FxPrecisionInteger& GetMarkup() const { return m_markup; }

    // Takes an FxInvBuy and not the shared base, so the compiler rejects an attempt to copy a sale
    // into a purchase.
    uint16_t DeepCopyFrom(FxInvBuy* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source` that names `owner`, unless that is null; a null source deletes it.
    static uint16_t DeepCopyTo(FxInvBuy* source, FxInvBuy** target, FxDataObj* owner) {
        return CopyIntoOwner(source, target, owner);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Declared here and again in FxInvSell, not once in FxInvTrade, because the types differ: this
    // one admits a negative price and the other does not.
    FxPrecisionInteger m_unitPrice;
    FxPrecisionInteger m_markup;
};

/// The body of a sale (INVSELL). It refuses the text of a negative price.
class FX_API FxInvSell : public FxInvTrade {
public:
    FxInvSell();

    uint16_t SetUnitPrice(const FxPosPrecisionInteger& price) { return Store(FXTAG_UNITPRICE, m_unitPrice, price); }
    // The status matters here, because a negative price is turned down on this path: the text "-5"
    // is refused, while FxInvBuy accepts it as a price.
    uint16_t SetUnitPrice(const FxString& text) { return StoreText(FXTAG_UNITPRICE, m_unitPrice, text); }
    const FxPosPrecisionInteger& GetUnitPrice() const { return m_unitPrice; }

    uint16_t SetMarkdown(const FxPrecisionInteger& amount) { return Store(FXTAG_MARKDOWN, m_markdown, amount); }
    uint16_t SetMarkdown(const FxString& text) { return StoreText(FXTAG_MARKDOWN, m_markdown, text); }
    const FxPrecisionInteger& GetMarkdown() const { return m_markdown; }

    uint16_t SetWithholding(const FxPrecisionInteger& amount) { return Store(FXTAG_WITHHOLDING, m_withheld, amount); }
    uint16_t SetWithholding(const FxString& text) { return StoreText(FXTAG_WITHHOLDING, m_withheld, text); }
    const FxPrecisionInteger& GetWithholding() const { return m_withheld; }

    // Callers pass and receive the flag as a uint16_t, while the member is an FxFlag that can also
    // be filled from text.
    uint16_t SetTaxExempt(uint16_t flag) { return Store(FXTAG_TAXEXEMPT, m_taxExempt, flag); }
    uint16_t SetTaxExempt(const FxString& text) { return StoreText(FXTAG_TAXEXEMPT, m_taxExempt, text); }
    uint16_t GetTaxExempt() const { return m_taxExempt; }

    uint16_t SetGain(const FxPrecisionInteger& amount) { return Store(FXTAG_GAIN, m_gain, amount); }
    uint16_t SetGain(const FxString& text) { return StoreText(FXTAG_GAIN, m_gain, text); }
    const FxPrecisionInteger& GetGain() const { return m_gain; }

    uint16_t DeepCopyFrom(FxInvSell* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The type carries the rule on the sign, so replacing it with FxPrecisionInteger would let
    // negative sale prices in.
    FxPosPrecisionInteger m_unitPrice;
    FxPrecisionInteger m_markdown;
    FxPrecisionInteger m_withheld;
    FxPrecisionInteger m_gain;
    FxFlag m_taxExempt;
};
