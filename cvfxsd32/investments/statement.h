/*
 * Holds what is asked of an investment account's statement and what comes back. The request
 * carries the account and a choice for each of transactions, open orders, positions and balances;
 * the reply carries the account and can hold an object for each of these. Plain values are stored
 * in place, while child objects are adopted by the object they are given to, and the getters only
 * lend them. The schema of each class says which parts must be present.
 */
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/inclusion.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/cash.h"
#include "cvfxsd32/investments/open_order_list.h"
#include "cvfxsd32/investments/positions.h"
#include "cvfxsd32/investments/transaction_list.h"

/// Whether a statement is to hold positions, and as of when (INCPOS).
class FX_API FxIncPos : public FxDataObj {
public:
    FxIncPos();

    // Leaving the date out is allowed; the flag below is what a complete object needs.
    uint16_t SetDtAsOf(const FxDateTime& date) { return Store(FXTAG_DTASOF, m_asOf, date); }
    uint16_t SetDtAsOf(const FxString& text) { return StoreText(FXTAG_DTASOF, m_asOf, text); }
    const FxDateTime& GetDtAsOf() const { return m_asOf; }

    uint16_t SetInclude(uint16_t flag) { return Store(FXTAG_INCLUDE, m_include, flag); }
    uint16_t SetInclude(const FxString& text) { return StoreText(FXTAG_INCLUDE, m_include, text); }
    uint16_t GetInclude() const { return m_include; }

    uint16_t DeepCopyFrom(FxIncPos* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_asOf;
    FxFlag m_include;
};

/// The request for the statement of an investment account (INVSTMTRQ). All its parts are required.
class FX_API FxInvStmtRq : public FxTransBase {
public:
    FxInvStmtRq();

    // The request owns the account from here on, so an account that is also to go into a reply
    // needs a copy of its own.
    uint16_t SetInvAcctFrom(FxInvAcctFrom* account) { return Adopt(FXTAG_INVACCTFROM, m_account, account); }
    FxInvAcctFrom* GetInvAcctFrom() const { return m_account; }

    uint16_t SetIncTran(FxIncTransaction* inclusion) { return Adopt(FXTAG_INCTRAN, m_transactions, inclusion); }
    FxIncTransaction* GetIncTran() const { return m_transactions; }

    // Orders and balances are asked for with a bare flag, positions with an object, because that
    // choice has a date as well.
    uint16_t SetIncOO(uint16_t flag) { return Store(FXTAG_INCOO, m_wantsOrders, flag); }
    uint16_t SetIncOO(const FxString& text) { return StoreText(FXTAG_INCOO, m_wantsOrders, text); }
    uint16_t GetIncOO() const { return m_wantsOrders; }

    uint16_t SetIncPos(FxIncPos* inclusion) { return Adopt(FXTAG_INCPOS, m_positions, inclusion); }
    FxIncPos* GetIncPos() const { return m_positions; }

    uint16_t SetIncBal(uint16_t flag) { return Store(FXTAG_INCBAL, m_wantsBalances, flag); }
    uint16_t SetIncBal(const FxString& text) { return StoreText(FXTAG_INCBAL, m_wantsBalances, text); }
    uint16_t GetIncBal() const { return m_wantsBalances; }

    // Overrides the copy of the common base, so the parameter is an FxTransBase and the compiler
    // accepts another kind of transaction as the source; the template argument names the class
    // wanted.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxInvStmtRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxInvAcctFrom> m_account;
    FxOwned<FxIncTransaction> m_transactions;
    FxOwned<FxIncPos> m_positions;
    FxFlag m_wantsOrders;
    FxFlag m_wantsBalances;
};

/// The statement of an investment account (INVSTMTRS).
class FX_API FxInvStmtRs : public FxTransBase {
public:
    FxInvStmtRs();

    uint16_t SetDtAsOf(const FxDateTime& date) { return Store(FXTAG_DTASOF, m_asOf, date); }
    uint16_t SetDtAsOf(const FxString& text) { return StoreText(FXTAG_DTASOF, m_asOf, text); }
    const FxDateTime& GetDtAsOf() const { return m_asOf; }

    // Text only, where the body of a security has an FxCurrency object for its currency.
    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString& GetCurrencyDefault() const { return m_currency; }

    uint16_t SetInvAcctFrom(FxInvAcctFrom* account) { return Adopt(FXTAG_INVACCTFROM, m_account, account); }
    FxInvAcctFrom* GetInvAcctFrom() const { return m_account; }

    uint16_t SetInvTranList(FxInvTranList* list) { return Adopt(FXTAG_INVTRANLIST, m_transactions, list); }
    // Null when the statement has no such list, which is different from a list with no entries, so
    // test it before use. The same holds for the positions, balances and orders below.
    FxInvTranList* GetInvTranList() const { return m_transactions; }

    uint16_t SetInvPosList(FxInvPosList* list) { return Adopt(FXTAG_INVPOSLIST, m_positions, list); }
    FxInvPosList* GetInvPosList() const { return m_positions; }

    uint16_t SetInvBal(FxInvBal* balances) { return Adopt(FXTAG_INVBAL, m_balances, balances); }
    FxInvBal* GetInvBal() const { return m_balances; }

    uint16_t SetInvOOList(FxInvOOList* list) { return Adopt(FXTAG_INVOOLIST, m_orders, list); }
    FxInvOOList* GetInvOOList() const { return m_orders; }

    uint16_t SetMarketingInfo(const FxString& text) { return StoreText(FXTAG_MKTGINFO, m_marketing, text); }
    const FxString& GetMarketingInfo() const { return m_marketing; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxInvStmtRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_asOf;
    FxString3 m_currency;
    // The reply destroys these five objects along with itself, so pointers lent by the getters do
    // not outlive it.
    FxOwned<FxInvAcctFrom> m_account;
    FxOwned<FxInvTranList> m_transactions;
    FxOwned<FxInvPosList> m_positions;
    FxOwned<FxInvBal> m_balances;
    FxOwned<FxInvOOList> m_orders;
    FxString360 m_marketing;
};
