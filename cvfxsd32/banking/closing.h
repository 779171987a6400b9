// The closing information of an account's statements, one aggregate for each statement period.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"

/// What the closings of bank and credit-card statements share.
class FX_API FxGenericClosing : public FxDataObj {
public:
    // Like the other setters, this pairs a tag with a member. The pair must match the row in Rows,
    // or the element marked as set would not be the one that the schema reads from that member.
    uint16_t SetFITId(const FxString& text) { return StoreText(FXTAG_FITID, m_fitId, text); }
    const FxString& GetFITId() const { return m_fitId; }

    // Setters come in two forms where the member is not text: Store takes a typed value, and
    // StoreText takes the text of the element.
    uint16_t SetDateTimeOpen(const FxDateTime& date) { return Store(FXTAG_DTOPEN, m_opened, date); }
    uint16_t SetDateTimeOpen(const FxString& text) { return StoreText(FXTAG_DTOPEN, m_opened, text); }
    const FxDateTime& GetDateTimeOpen() const { return m_opened; }

    // Required by the schema, unlike the opening date.
    uint16_t SetDateTimeClose(const FxDateTime& date) { return Store(FXTAG_DTCLOSE, m_closed, date); }
    uint16_t SetDateTimeClose(const FxString& text) { return StoreText(FXTAG_DTCLOSE, m_closed, text); }
    const FxDateTime& GetDateTimeClose() const { return m_closed; }

    // Optional in the schema; a closing is complete without it.
    uint16_t SetDateTimeNext(const FxDateTime& date) { return Store(FXTAG_DTNEXT, m_next, date); }
    uint16_t SetDateTimeNext(const FxString& text) { return StoreText(FXTAG_DTNEXT, m_next, text); }
    const FxDateTime& GetDateTimeNext() const { return m_next; }

    uint16_t SetBalanceOpen(const FxPrecisionInteger& amount) { return Store(FXTAG_BALOPEN, m_openingBalance, amount); }
    uint16_t SetBalanceOpen(const FxString& text) { return StoreText(FXTAG_BALOPEN, m_openingBalance, text); }
    const FxPrecisionInteger& GetBalanceOpen() const { return m_openingBalance; }

    // The closing balance is required while the opening one is not, so a reader should not count
    // on having both.
    uint16_t SetBalanceClose(const FxPrecisionInteger& amount) {
        return Store(FXTAG_BALCLOSE, m_closingBalance, amount);
    }
    uint16_t SetBalanceClose(const FxString& text) { return StoreText(FXTAG_BALCLOSE, m_closingBalance, text); }
    const FxPrecisionInteger& GetBalanceClose() const { return m_closingBalance; }

    // Both ends of the posting period are required, and they are stored apart from the opening and
    // closing dates. Nothing here compares one date with another.
    uint16_t SetDateTimePostStart(const FxDateTime& date) { return Store(FXTAG_DTPOSTSTART, m_postStart, date); }
    uint16_t SetDateTimePostStart(const FxString& text) { return StoreText(FXTAG_DTPOSTSTART, m_postStart, text); }
    const FxDateTime& GetDateTimePostStart() const { return m_postStart; }

    uint16_t SetDateTimePostEnd(const FxDateTime& date) { return Store(FXTAG_DTPOSTEND, m_postEnd, date); }
    uint16_t SetDateTimePostEnd(const FxString& text) { return StoreText(FXTAG_DTPOSTEND, m_postEnd, text); }
    const FxDateTime& GetDateTimePostEnd() const { return m_postEnd; }

    uint16_t SetMarketingInfo(const FxString& text) { return StoreText(FXTAG_MKTGINFO, m_marketing, text); }
    const FxString& GetMarketingInfo() const { return m_marketing; }

    /// Marks CURRENCY whatever the type of the child, which is written under its own.
    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    // The closing still owns the object, so the caller must not delete it.
    FxCurrency* GetCurrency() const { return m_currency; }

protected:
    // Protected because this class has no tag of its own; the derived constructors set the type.
    FxGenericClosing() = default;

    /// The class's own rows follow the closing balance.
    static constexpr auto Rows(const auto&... ownRows);

private:
    FxString255 m_fitId;
    FxDateTime m_opened;
    // From DTCLOSE, required; `m_opened` and `m_next` beside it are optional.
    FxDateTime m_closed;
    FxDateTime m_next;
    FxPrecisionInteger m_openingBalance;
    // From BALCLOSE, required.
    FxPrecisionInteger m_closingBalance;
    // From DTPOSTSTART; written after the derived class's own elements, as is `m_postEnd`.
    FxDateTime m_postStart;
    FxDateTime m_postEnd;
    FxString360 m_marketing;
    // One place for two tags, CURRENCY and ORIGCURRENCY, so a closing cannot hold one of each.
    FxOwned<FxCurrency> m_currency;
};

/// One statement period of a bank account (CLOSING).
class FX_API FxClosing : public FxGenericClosing {
public:
    // Gives the object the tag CLOSING, which is also the tag under which FxStatementEndRs lists
    // it.
    FxClosing();

    // The five amounts of this class are optional, and each is stored as given: no setter checks
    // them against the balances or against one another.
    uint16_t SetMinimumBalance(const FxPrecisionInteger& amount) {
        return Store(FXTAG_BALMIN, m_minimumBalance, amount);
    }
    uint16_t SetMinimumBalance(const FxString& text) { return StoreText(FXTAG_BALMIN, m_minimumBalance, text); }
    const FxPrecisionInteger& GetMinimumBalance() const { return m_minimumBalance; }

    uint16_t SetDepositAndCredit(const FxPrecisionInteger& amount) {
        return Store(FXTAG_DEPANDCREDIT, m_credits, amount);
    }
    uint16_t SetDepositAndCredit(const FxString& text) { return StoreText(FXTAG_DEPANDCREDIT, m_credits, text); }
    const FxPrecisionInteger& GetDepositAndCredit() const { return m_credits; }

    uint16_t SetCheckAndDebit(const FxPrecisionInteger& amount) { return Store(FXTAG_CHKANDDEB, m_debits, amount); }
    uint16_t SetCheckAndDebit(const FxString& text) { return StoreText(FXTAG_CHKANDDEB, m_debits, text); }
    const FxPrecisionInteger& GetCheckAndDebit() const { return m_debits; }

    uint16_t SetTotalFees(const FxPrecisionInteger& amount) { return Store(FXTAG_TOTALFEES, m_fees, amount); }
    uint16_t SetTotalFees(const FxString& text) { return StoreText(FXTAG_TOTALFEES, m_fees, text); }
    const FxPrecisionInteger& GetTotalFees() const { return m_fees; }

    uint16_t SetTotalInterest(const FxPrecisionInteger& amount) { return Store(FXTAG_TOTALINT, m_interest, amount); }
    uint16_t SetTotalInterest(const FxString& text) { return StoreText(FXTAG_TOTALINT, m_interest, text); }
    const FxPrecisionInteger& GetTotalInterest() const { return m_interest; }

    // The parameter type already settles the class of the source, so no cast is needed here,
    // unlike in the messages below, which take an FxTransBase.
    uint16_t DeepCopyFrom(FxClosing* source) { return CopyFrom(source); }

protected:
    // Describes the inherited elements as well as the five declared here, through Rows.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // From BALMIN.
    FxPrecisionInteger m_minimumBalance;
    // From DEPANDCREDIT, the total of deposits and credits; `m_debits` is its counterpart from
    // CHKANDDEB.
    FxPrecisionInteger m_credits;
    FxPrecisionInteger m_debits;
    FxPrecisionInteger m_fees;
    FxPrecisionInteger m_interest;
};

/// One statement period of a credit-card account (CCCLOSING).
class FX_API FxCCClosing : public FxGenericClosing {
public:
    // Gives the object the tag CCCLOSING, so the two kinds of closing stay apart although they
    // share most of their elements.
    FxCCClosing();

    // Optional, like the other six elements that this class adds.
    uint16_t SetDateTimePaymentDue(const FxDateTime& date) { return Store(FXTAG_DTPMTDUE, m_paymentDue, date); }
    uint16_t SetDateTimePaymentDue(const FxString& text) { return StoreText(FXTAG_DTPMTDUE, m_paymentDue, text); }
    const FxDateTime& GetDateTimePaymentDue() const { return m_paymentDue; }

    uint16_t SetMinimumPaymentDue(const FxPrecisionInteger& amount) {
        return Store(FXTAG_MINPMTDUE, m_minimumDue, amount);
    }
    uint16_t SetMinimumPaymentDue(const FxString& text) { return StoreText(FXTAG_MINPMTDUE, m_minimumDue, text); }
    const FxPrecisionInteger& GetMinimumPaymentDue() const { return m_minimumDue; }

    uint16_t SetFinanceCharge(const FxPrecisionInteger& amount) { return Store(FXTAG_FINCHG, m_financeCharge, amount); }
    uint16_t SetFinanceCharge(const FxString& text) { return StoreText(FXTAG_FINCHG, m_financeCharge, text); }
    const FxPrecisionInteger& GetFinanceCharge() const { return m_financeCharge; }

    // Payments and credits are one total here; purchases and advances are another, under
    // PURANDADV.
    uint16_t SetPaymentAndCredit(const FxPrecisionInteger& amount) {
        return Store(FXTAG_PAYANDCREDIT, m_payments, amount);
    }
    uint16_t SetPaymentAndCredit(const FxString& text) { return StoreText(FXTAG_PAYANDCREDIT, m_payments, text); }
    const FxPrecisionInteger& GetPaymentAndCredit() const { return m_payments; }

    uint16_t SetPurchaseAndAdvance(const FxPrecisionInteger& amount) {
        return Store(FXTAG_PURANDADV, m_purchases, amount);
    }
    uint16_t SetPurchaseAndAdvance(const FxString& text) { return StoreText(FXTAG_PURANDADV, m_purchases, text); }
    const FxPrecisionInteger& GetPurchaseAndAdvance() const { return m_purchases; }

    // The tag is DEBADJ, and the member `m_adjustments` holds debit adjustments only.
    uint16_t SetDebitAdjustment(const FxPrecisionInteger& amount) { return Store(FXTAG_DEBADJ, m_adjustments, amount); }
    uint16_t SetDebitAdjustment(const FxString& text) { return StoreText(FXTAG_DEBADJ, m_adjustments, text); }
    const FxPrecisionInteger& GetDebitAdjustment() const { return m_adjustments; }

    uint16_t SetCreditLimit(const FxPrecisionInteger& amount) {
        return Store(FXTAG_CREDITLIMIT, m_creditLimit, amount);
    }
    uint16_t SetCreditLimit(const FxString& text) { return StoreText(FXTAG_CREDITLIMIT, m_creditLimit, text); }
    const FxPrecisionInteger& GetCreditLimit() const { return m_creditLimit; }

    // Takes a credit-card closing only; a bank closing is rejected at compile time.
    uint16_t DeepCopyFrom(FxCCClosing* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // From DTPMTDUE; its partner `m_minimumDue` comes from MINPMTDUE, and either may be present
    // without the other.
    FxDateTime m_paymentDue;
    FxPrecisionInteger m_minimumDue;
    FxPrecisionInteger m_financeCharge;
    FxPrecisionInteger m_payments;
    FxPrecisionInteger m_purchases;
    FxPrecisionInteger m_adjustments;
    // From CREDITLIMIT, the last of the class's own rows, so it is followed by the posting dates.
    FxPrecisionInteger m_creditLimit;
};

/// The period that a request for closings covers.
class FX_API FxGenericStatementEndRq : public FxTransBase {
public:
    // Both ends of the period are optional, and no setter checks that the start comes before the
    // end.
    uint16_t SetDateTimeStart(const FxDateTime& date) { return Store(FXTAG_DTSTART, m_start, date); }
    uint16_t SetDateTimeStart(const FxString& text) { return StoreText(FXTAG_DTSTART, m_start, text); }
    const FxDateTime& GetDateTimeStart() const { return m_start; }

    uint16_t SetDateTimeEnd(const FxDateTime& date) { return Store(FXTAG_DTEND, m_end, date); }
    uint16_t SetDateTimeEnd(const FxString& text) { return StoreText(FXTAG_DTEND, m_end, text); }
    const FxDateTime& GetDateTimeEnd() const { return m_end; }

protected:
    FxGenericStatementEndRq() = default;

    // The return type is deduced, so this can be called only below its definition in closing.cpp,
    // where both derived schemas are.
    static constexpr auto PeriodRows();

    // Protected rather than private, because FxStatementEndRq hands out a reference to it.
    FxDateTime m_start;
    FxDateTime m_end;
};

/// Asks for the closings of a bank account (STMTENDRQ).
class FX_API FxStatementEndRq : public FxGenericStatementEndRq {
public:
    FxStatementEndRq();

    /// The account must be an `FxBankAccount`.
    uint16_t SetAccountFrom(FxAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    // Returns the general account type; the deep copy uses this getter and a cast to find out
    // which kind is held.
    FxAccount* GetAccountFrom() const { return m_account; }

    using FxGenericStatementEndRq::GetDateTimeStart;
    /// A change made through the reference marks nothing.
    FxDateTime& GetDateTimeStart() { return m_start; }

    /// 0 when the source's account is no bank account.
    uint16_t DeepCopyFrom(FxTransBase* source) override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Declared with the general type, so the compiler does not stop a caller from storing another
    // kind of account. That is why DeepCopyFrom looks at the account as well as the message.
    FxOwned<FxAccount> m_account;
};

/// Asks for the closings of a credit-card account (CCSTMTENDRQ).
class FX_API FxCCStatementEndRq : public FxGenericStatementEndRq {
public:
    FxCCStatementEndRq();

    // The parameter type admits credit-card accounts only, so the rule that the bank request has
    // to state is kept by the compiler here.
    uint16_t SetCCAccountFrom(FxCCAccount* account) { return Adopt(FXTAG_CCACCTFROM, m_account, account); }
    FxCCAccount* GetCCAccountFrom() const { return m_account; }

    // No look at the account is needed as in FxStatementEndRq, since `m_account` cannot hold a
    // bank account.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxCCAccount> m_account;
};

/// The closings of a bank account (STMTENDRS).
class FX_API FxStatementEndRs : public FxTransBase {
public:
    FxStatementEndRs();

    // Text is the only form, as the member is itself a string. The element is required.
    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString& GetCurrencyDefault() const { return m_currency; }

    /// The account must be an `FxBankAccount`.
    uint16_t SetAccountFrom(FxAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    // The response keeps ownership; the pointer is for looking at or changing the account in
    // place.
    FxAccount* GetAccountFrom() const { return m_account; }

    // The tag given here must be the one on the Children row in Schema, so that closings added by
    // a caller and closings read from a file end up in the same list under the same tag.
    FX_LIST_OPERATIONS(Closing, FxClosing, FXTAG_CLOSING, m_closings);
    /// Hands the closing, fetched before, over to the caller and closes the gap.
    uint16_t DisconnectClosing(uint16_t index) { return m_closings.UnSet(index); }

    /// 0 when the source's account is no bank account.
    uint16_t DeepCopyFrom(FxTransBase* source) override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // From CURDEF, the default currency of the statement; a closing can carry a currency of its
    // own in `m_currency`.
    FxString3 m_currency;
    // Held by its general type, as in the request, with the same check on copying.
    FxOwned<FxAccount> m_account;
    // May be empty: the schema does not require a closing.
    FxChildList<FxClosing> m_closings;
};

/// The closings of a credit-card account (CCSTMTENDRS).
class FX_API FxCCStatementEndRs : public FxTransBase {
public:
    // Gives the object the tag CCSTMTENDRS.
    FxCCStatementEndRs();

    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString& GetCurrencyDefault() const { return m_currency; }

    // Typed for credit-card accounts, so this class has no account check in its deep copy.
    uint16_t SetCCAccountFrom(FxCCAccount* account) { return Adopt(FXTAG_CCACCTFROM, m_account, account); }
    FxCCAccount* GetCCAccountFrom() const { return m_account; }

    // Same arrangement as for bank closings, with CCCLOSING as tag and FxCCClosing as element, so
    // a bank closing cannot get into this list.
    FX_LIST_OPERATIONS(CCClosing, FxCCClosing, FXTAG_CCCLOSING, m_closings);
    /// Hands the closing, fetched before, over to the caller and closes the gap.
    uint16_t DisconnectCCClosing(uint16_t index) { return m_closings.UnSet(index); }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString3 m_currency;
    FxOwned<FxCCAccount> m_account;
    // One entry for each CCCLOSING read or added; it may be empty.
    FxChildList<FxCCClosing> m_closings;
};
