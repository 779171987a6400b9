#pragma once

#include "cvfxsd32/banking/statement_transaction.h"
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/balances.h"
#include "cvfxsd32/common/inclusion.h"
#include "cvfxsd32/framework/members.h"

/// The transactions of a statement and the period they cover (BANKTRANLIST). A date that does not convert ends a parse.
class FX_API FxBankTransactionList : public FxDataObj {
public:
    FxBankTransactionList();

    uint16_t SetStartDateTime(const FxDateTime& date) { return Store(FXTAG_DTSTART, m_start, date); }
    uint16_t SetStartDateTime(const FxString& text) { return StoreText(FXTAG_DTSTART, m_start, text); }
    const FxDateTime& GetStartDateTime() const { return m_start; }

    uint16_t SetEndDateTime(const FxDateTime& date) { return Store(FXTAG_DTEND, m_end, date); }
    uint16_t SetEndDateTime(const FxString& text) { return StoreText(FXTAG_DTEND, m_end, text); }
    const FxDateTime& GetEndDateTime() const { return m_end; }

    FX_LIST_OPERATIONS(StatementTx, FxBankStatementTx, FXTAG_NONE, m_transactions);
    /// Empties the list without deleting the transactions, which are the caller's from then on.
    void ClearStatementTx() { m_transactions.Clear(); }

    uint16_t DeepCopyFrom(FxBankTransactionList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_start;
    FxDateTime m_end;
    FxChildList<FxBankStatementTx> m_transactions;
};

/// A request for the transactions and balances of one account.
class FX_API FxGenericStatementRq : public FxTransBase {
public:
    uint16_t SetAccountFrom(FxBankOrCCAccount* account) { return Adopt(m_account, account); }
    FxBankOrCCAccount* GetAccountFrom() const { return m_account; }

    uint16_t SetIncTransaction(FxIncTransaction* inclusion) { return Adopt(FXTAG_INCTRAN, m_inclusion, inclusion); }
    FxIncTransaction* GetIncTransaction() const { return m_inclusion; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxGenericStatementRq>(source); }

    /// Every index past the account gives INCTRAN.
    FxDataObj* GetChild(uint16_t index) const override;

protected:
    FxGenericStatementRq() = default;
    template <class Account>
    static constexpr auto Rows(FxTagID accountTag);

private:
    FxOwned<FxBankOrCCAccount> m_account;
    FxOwned<FxIncTransaction> m_inclusion;
};

/// The request for a bank statement (STMTRQ).
class FX_API FxBankStatementRq : public FxGenericStatementRq {
public:
    FxBankStatementRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// The request for a credit-card statement (CCSTMTRQ).
class FX_API FxCCStatementRq : public FxGenericStatementRq {
public:
    FxCCStatementRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// The transactions and balances of one account.
class FX_API FxGenericStatementRs : public FxTransBase {
public:
    virtual uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    virtual const FxString& GetCurrencyDefault() const { return m_currency; }

    uint16_t SetAccountFrom(FxBankOrCCAccount* account) { return Adopt(m_account, account); }
    FxBankOrCCAccount* GetAccountFrom() const { return m_account; }

    uint16_t SetBankTransactionList(FxBankTransactionList* list) {
        return Adopt(FXTAG_BANKTRANLIST, m_transactions, list);
    }
    FxBankTransactionList* GetBankTransactionList() const { return m_transactions; }

    uint16_t SetLedgerBalance(FxLedgerBalance* balance) { return Adopt(FXTAG_LEDGERBAL, m_ledger, balance); }
    FxLedgerBalance* GetLedgerBalance() const { return m_ledger; }

    uint16_t SetAvailableBalance(FxAvailableBalance* balance) { return Adopt(FXTAG_AVAILBAL, m_available, balance); }
    FxAvailableBalance* GetAvailableBalance() const { return m_available; }

    virtual uint16_t SetMarketingInfo(const FxString& text) { return StoreText(FXTAG_MKTGINFO, m_marketing, text); }
    virtual const FxString& GetMarketingInfo() const { return m_marketing; }

    /// A bank and a credit-card statement do not copy each other.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxGenericStatementRs() = default;
    template <class Account>
    static constexpr auto RowsAfterCurrency(FxTagID accountTag);

    FxString3 m_currency;

private:
    FxOwned<FxBankOrCCAccount> m_account;
    FxOwned<FxBankTransactionList> m_transactions;
    FxOwned<FxLedgerBalance> m_ledger;
    FxOwned<FxAvailableBalance> m_available;
    FxString360 m_marketing;
};

/// A bank statement (STMTRS).
class FX_API FxBankStatementRs : public FxGenericStatementRs {
public:
    FxBankStatementRs();

    /// Passes over a start tag of CURDEF; the parser reads an empty CURDEF as the element.
    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A credit-card statement (CCSTMTRS).
class FX_API FxCCStatementRs : public FxGenericStatementRs {
public:
    FxCCStatementRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
