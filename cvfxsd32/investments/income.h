// The transactions in which money is earned or charged. Each may hold both currencies.
#pragma once

#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/transaction.h"

/// An amount that one security earned or cost.
class FX_API FxSecPayment : public FxSecTransaction {
public:
    // Stores the amount as given. It is not worked out from other fields, nor are they updated to
    // match it.
    uint16_t SetTotal(const FxPrecisionInteger& amount) { return Store(FXTAG_TOTAL, m_total, amount); }
    uint16_t SetTotal(const FxString& text) { return StoreText(FXTAG_TOTAL, m_total, text); }
    // Returns a reference to the member, not a copy, so a later SetTotal changes what the caller
    // sees through it.
    const FxPrecisionInteger& GetTotal() const { return m_total; }

    // Names the sub-account of the security. Where the cash goes is a separate field that only
    // FxSecCashPayment adds.
    uint16_t SetSubAcctSec(FxSubAcct account) { return Store(FXTAG_SUBACCTSEC, m_subAcctSec, account); }
    uint16_t SetSubAcctSec(const FxString& text) { return StoreText(FXTAG_SUBACCTSEC, m_subAcctSec, text); }
    FxSubAcct GetSubAcctSec() const { return m_subAcctSec; }

    // The pointer goes to Adopt as it is, with no copy made here. It must not be the one given to
    // SetOrigCurrency, as each currency has its own FxOwned member.
    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    // The pointer allows changes to the currency even when the payment is const. The row is
    // optional, so a caller has to allow for a payment without one.
    FxCurrency* GetCurrency() const { return m_currency; }

    uint16_t SetOrigCurrency(FxCurrency* currency) { return Adopt(FXTAG_ORIGCURRENCY, m_origCurrency, currency); }
    FxCurrency* GetOrigCurrency() const { return m_origCurrency; }

protected:
    // Protected, so that only derived classes can be created. They also have to set the type,
    // which this constructor does not do.
    FxSecPayment() = default;

    // These members are protected because the tables in income.cpp take pointers to them from
    // derived classes.
    FxPrecisionInteger m_total;
    FxOwned<FxCurrency> m_currency;
    FxOwned<FxCurrency> m_origCurrency;
    FxSubAcct m_subAcctSec = FXSUBACCT_NOTSET;
};

/// Such an amount that is settled in cash, in a sub-account.
class FX_API FxSecCashPayment : public FxSecPayment {
public:
    uint16_t SetSubAcctFund(FxSubAcct account) { return Store(FXTAG_SUBACCTFUND, m_subAcctFund, account); }
    uint16_t SetSubAcctFund(const FxString& text) { return StoreText(FXTAG_SUBACCTFUND, m_subAcctFund, text); }
    FxSubAcct GetSubAcctFund() const { return m_subAcctFund; }

protected:
    // Sets no type either: FxIncome, FxRetOfCap and FxInvExpense each do so in their own
    // constructors.
    FxSecCashPayment() = default;
    /// The description of a class that adds nothing.
    static constexpr auto Rows();

    // Kept out of FxSecPayment because FxReinvest shares that base and has no such field.
    FxSubAcct m_subAcctFund = FXSUBACCT_NOTSET;
};

/// A dividend, interest or capital gain that was paid out (INCOME).
class FX_API FxIncome : public FxSecCashPayment {
public:
    FxIncome();

    uint16_t SetIncomeType(FxIncomeType type) { return Store(FXTAG_INCOMETYPE, m_incomeType, type); }
    uint16_t SetIncomeType(const FxString& text) { return StoreText(FXTAG_INCOMETYPE, m_incomeType, text); }
    FxIncomeType GetIncomeType() const { return m_incomeType; }

    // The flag is a uint16_t on the way in and out, though the member is an FxFlag. A bool
    // argument arrives as 1 or 0.
    uint16_t SetTaxExempt(uint16_t flag) { return Store(FXTAG_TAXEXEMPT, m_taxExempt, flag); }
    uint16_t SetTaxExempt(const FxString& text) { return StoreText(FXTAG_TAXEXEMPT, m_taxExempt, text); }
    uint16_t GetTaxExempt() const { return m_taxExempt; }

    // Withholding is stored beside the total and not taken off it: with a total of 100 and 15
    // withheld, GetTotal() still returns 100.
    uint16_t SetWithholding(const FxPrecisionInteger& amount) { return Store(FXTAG_WITHHOLDING, m_withheld, amount); }
    uint16_t SetWithholding(const FxString& text) { return StoreText(FXTAG_WITHHOLDING, m_withheld, text); }
    const FxPrecisionInteger& GetWithholding() const { return m_withheld; }

    // A FxReinvest does not compile as the source, although it has an income type and a total too.
    uint16_t DeepCopyFrom(FxIncome* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxIncomeType m_incomeType = FXINCOME_NOTSET;
    FxFlag m_taxExempt;
    FxPrecisionInteger m_withheld;
};

/// Income that bought more of the same security (REINVEST). It refuses the text of a negative price.
class FX_API FxReinvest : public FxSecPayment {
public:
    FxReinvest();

    // FxIncome has the same field, but each class keeps its own member, since the base they share
    // also serves payments without an income type. A change to one has to be repeated in the
    // other.
    uint16_t SetIncomeType(FxIncomeType type) { return Store(FXTAG_INCOMETYPE, m_incomeType, type); }
    uint16_t SetIncomeType(const FxString& text) { return StoreText(FXTAG_INCOMETYPE, m_incomeType, text); }
    FxIncomeType GetIncomeType() const { return m_incomeType; }

    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    // The parameter type differs from that of the other amounts here. An FxPrecisionInteger has to
    // be turned into an FxPosPrecisionInteger before it gets this far.
    uint16_t SetUnitPrice(const FxPosPrecisionInteger& price) { return Store(FXTAG_UNITPRICE, m_unitPrice, price); }
    uint16_t SetUnitPrice(const FxString& text) { return StoreText(FXTAG_UNITPRICE, m_unitPrice, text); }
    const FxPosPrecisionInteger& GetUnitPrice() const { return m_unitPrice; }

    // The charges are independent amounts, and nothing here adds them up. For 10 units at 20 with
    // a commission of 5, m_total stays as it was until SetTotal is called.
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

    uint16_t SetTaxExempt(uint16_t flag) { return Store(FXTAG_TAXEXEMPT, m_taxExempt, flag); }
    uint16_t SetTaxExempt(const FxString& text) { return StoreText(FXTAG_TAXEXEMPT, m_taxExempt, text); }
    uint16_t GetTaxExempt() const { return m_taxExempt; }

    uint16_t DeepCopyFrom(FxReinvest* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxIncomeType m_incomeType = FXINCOME_NOTSET;
    FxPrecisionInteger m_units;
    // The type of this member is what StoreText works with when the price comes as text. With a
    // plain FxPrecisionInteger the class would lose the type that sets its price apart from that
    // of FxTransfer.
    FxPosPrecisionInteger m_unitPrice;
    FxPrecisionInteger m_commission;
    FxPrecisionInteger m_taxes;
    FxPrecisionInteger m_fees;
    FxPrecisionInteger m_load;
    FxFlag m_taxExempt;
};

/// A return of capital (RETOFCAP).
class FX_API FxRetOfCap : public FxSecCashPayment {
public:
    FxRetOfCap();

    // Typed to this class, so an FxInvExpense does not compile as the source even though both have
    // the same fields.
    uint16_t DeepCopyFrom(FxRetOfCap* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// An expense charged against a security (INVEXPENSE).
class FX_API FxInvExpense : public FxSecCashPayment {
public:
    FxInvExpense();

    uint16_t DeepCopyFrom(FxInvExpense* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Interest on a margin balance (MARGININTEREST).
class FX_API FxMarginInterest : public FxInvTransaction {
public:
    // The base is FxInvTransaction and not FxSecCashPayment, which would bring in a security id
    // and a security sub-account that this transaction does not have.
    FxMarginInterest();

    // The total, cash sub-account and currency accessors repeat those of the security payments,
    // since the two branches share no base that holds them. A change to one set does not reach the
    // other.
    uint16_t SetTotal(const FxPrecisionInteger& amount) { return Store(FXTAG_TOTAL, m_total, amount); }
    uint16_t SetTotal(const FxString& text) { return StoreText(FXTAG_TOTAL, m_total, text); }
    const FxPrecisionInteger& GetTotal() const { return m_total; }

    uint16_t SetSubAcctFund(FxSubAcct account) { return Store(FXTAG_SUBACCTFUND, m_subAcctFund, account); }
    uint16_t SetSubAcctFund(const FxString& text) { return StoreText(FXTAG_SUBACCTFUND, m_subAcctFund, text); }
    FxSubAcct GetSubAcctFund() const { return m_subAcctFund; }

    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    FxCurrency* GetCurrency() const { return m_currency; }

    uint16_t SetOrigCurrency(FxCurrency* currency) { return Adopt(FXTAG_ORIGCURRENCY, m_origCurrency, currency); }
    FxCurrency* GetOrigCurrency() const { return m_origCurrency; }

    uint16_t DeepCopyFrom(FxMarginInterest* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Private here, while the same fields are protected in the payment bases, because no derived
    // class needs them: only this class's own table refers to them.
    FxPrecisionInteger m_total;
    FxSubAcct m_subAcctFund = FXSUBACCT_NOTSET;
    FxOwned<FxCurrency> m_currency;
    FxOwned<FxCurrency> m_origCurrency;
};
