// The cash of an investment account: its balances and its bank transactions.
#pragma once

#include "cvfxsd32/banking/statement_transaction.h"
#include "cvfxsd32/common/balances.h"
#include "cvfxsd32/framework/members.h"

/// Further balances, named by the institution (BALLIST). It needs at least one.
class FX_API FxBalList : public FxDataObj {
public:
    FxBalList();

    // FXTAG_BAL has to stay the same as in the Children row of FxBalList::Schema(), since both tie
    // m_balances to its tag.
    FX_LIST_OPERATIONS(Balance, FxBalance, FXTAG_BAL, m_balances);

    // The parameter type lets the compiler turn away a source of an unrelated class. Null is not
    // tested here and reaches CopyFrom as it is.
    uint16_t DeepCopyFrom(FxBalList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxBalance> m_balances;
};

/// The balances of an investment account (INVBAL).
class FX_API FxInvBal : public FxDataObj {
public:
    FxInvBal();

    uint16_t SetAvailCash(const FxPrecisionInteger& amount) { return Store(FXTAG_AVAILCASH, m_cash, amount); }
    // Passes the same tag and member as the typed overload, so both write m_cash. Neither acts on
    // the helper's result, so the caller has to look at the returned code.
    uint16_t SetAvailCash(const FxString& text) { return StoreText(FXTAG_AVAILCASH, m_cash, text); }
    // The reference is to the member itself: a later SetAvailCash shows through it, and it must
    // not be used after the object is gone.
    const FxPrecisionInteger& GetAvailCash() const { return m_cash; }

    uint16_t SetMarginBalance(const FxPrecisionInteger& amount) { return Store(FXTAG_MARGINBALANCE, m_margin, amount); }
    uint16_t SetMarginBalance(const FxString& text) { return StoreText(FXTAG_MARGINBALANCE, m_margin, text); }
    const FxPrecisionInteger& GetMarginBalance() const { return m_margin; }

    uint16_t SetShortBalance(const FxPrecisionInteger& amount) { return Store(FXTAG_SHORTBALANCE, m_short, amount); }
    uint16_t SetShortBalance(const FxString& text) { return StoreText(FXTAG_SHORTBALANCE, m_short, text); }
    const FxPrecisionInteger& GetShortBalance() const { return m_short; }

    uint16_t SetBuyPower(const FxPrecisionInteger& amount) { return Store(FXTAG_BUYPOWER, m_buyPower, amount); }
    uint16_t SetBuyPower(const FxString& text) { return StoreText(FXTAG_BUYPOWER, m_buyPower, text); }
    const FxPrecisionInteger& GetBuyPower() const { return m_buyPower; }

    uint16_t SetBalList(FxBalList* list) { return Adopt(FXTAG_BALLIST, m_others, list); }
    // The getter is const and leaves m_others in place, so the object keeps its hold on the list.
    // The caller can still change the list through the pointer.
    FxBalList* GetBalList() const { return m_others; }

    uint16_t DeepCopyFrom(FxInvBal* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_cash;
    FxPrecisionInteger m_margin;
    FxPrecisionInteger m_short;
    FxPrecisionInteger m_buyPower;
    // Held as a separate object, which is why the schema gives it a Child row while the four
    // amounts have Element rows.
    FxOwned<FxBalList> m_others;
};

/// A bank transaction in an investment account (INVBANKTRAN).
class FX_API FxInvBankTran : public FxDataObj {
public:
    FxInvBankTran();

    // The transaction is the class that the banking code uses. This class wraps it and adds only
    // the sub-account, so the details of the transaction are set on the inner object.
    uint16_t SetBankStatementTx(FxBankStatementTx* transaction) {
        return Adopt(FXTAG_STMTTRN, m_transaction, transaction);
    }
    FxBankStatementTx* GetBankStatementTx() const { return m_transaction; }

    uint16_t SetSubAcctFund(FxSubAcct account) { return Store(FXTAG_SUBACCTFUND, m_subAcctFund, account); }
    uint16_t SetSubAcctFund(const FxString& text) { return StoreText(FXTAG_SUBACCTFUND, m_subAcctFund, text); }
    FxSubAcct GetSubAcctFund() const { return m_subAcctFund; }

    uint16_t DeepCopyFrom(FxInvBankTran* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The initializer gives the getter a defined value before the first set.
    FxSubAcct m_subAcctFund = FXSUBACCT_NOTSET;
    FxOwned<FxBankStatementTx> m_transaction;
};
