/*
 * Keeps the transactions of a statement in one typed list per kind, next to the two dates of the
 * period. The macro lines give each list its public operations and tie together a name, a class, a
 * tag and a member. The schema uses the same tags and members to read, write and walk through the
 * lists. A new kind therefore needs a member, a macro line, a row in the schema and a place in the
 * order passed to WithListOrder.
 */
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/cash.h"
#include "cvfxsd32/investments/holding_changes.h"
#include "cvfxsd32/investments/income.h"
#include "cvfxsd32/investments/journal.h"
#include "cvfxsd32/investments/purchases.h"
#include "cvfxsd32/investments/sales.h"

/// The transactions of an investment statement and the period they cover (INVTRANLIST).
///
/// Each kind has a list of its own, so the order in which different kinds were read is lost. `GetChild` runs through
/// the lists in the order below; they are written in the order of their tags' names, with the bank transactions last.
class FX_API FxInvTranList : public FxDataObj {
public:
    FxInvTranList();

    // The two dates are stored independently of each other, so they can be set in either order, as
    // a date or as text.
    uint16_t SetDtStart(const FxDateTime& date) { return Store(FXTAG_DTSTART, m_start, date); }
    uint16_t SetDtStart(const FxString& text) { return StoreText(FXTAG_DTSTART, m_start, text); }
    const FxDateTime& GetDtStart() const { return m_start; }

    uint16_t SetDtEnd(const FxDateTime& date) { return Store(FXTAG_DTEND, m_end, date); }
    uint16_t SetDtEnd(const FxString& text) { return StoreText(FXTAG_DTEND, m_end, text); }
    const FxDateTime& GetDtEnd() const { return m_end; }

    // The tag and the member must be the pair that the schema binds in its Children row; otherwise
    // these operations and the schema would disagree about where a BUYSTOCK belongs. The lines
    // follow the order of GetChild, but that order is set by the schema, so moving a line here
    // does not change it.
    FX_LIST_OPERATIONS(BuyStock, FxBuyStock, FXTAG_BUYSTOCK, m_buyStock);
    FX_LIST_OPERATIONS(BuyMF, FxBuyMF, FXTAG_BUYMF, m_buyMF);
    FX_LIST_OPERATIONS(BuyOpt, FxBuyOpt, FXTAG_BUYOPT, m_buyOpt);
    FX_LIST_OPERATIONS(BuyDebt, FxBuyDebt, FXTAG_BUYDEBT, m_buyDebt);
    FX_LIST_OPERATIONS(BuyOther, FxBuyOther, FXTAG_BUYOTHER, m_buyOther);
    FX_LIST_OPERATIONS(SellStock, FxSellStock, FXTAG_SELLSTOCK, m_sellStock);
    FX_LIST_OPERATIONS(SellMF, FxSellMF, FXTAG_SELLMF, m_sellMF);
    FX_LIST_OPERATIONS(SellDebt, FxSellDebt, FXTAG_SELLDEBT, m_sellDebt);
    FX_LIST_OPERATIONS(SellOpt, FxSellOpt, FXTAG_SELLOPT, m_sellOpt);
    FX_LIST_OPERATIONS(SellOther, FxSellOther, FXTAG_SELLOTHER, m_sellOther);
    FX_LIST_OPERATIONS(Income, FxIncome, FXTAG_INCOME, m_income);
    FX_LIST_OPERATIONS(JrnlFund, FxJrnlFund, FXTAG_JRNLFUND, m_jrnlFund);
    FX_LIST_OPERATIONS(JrnlSec, FxJrnlSec, FXTAG_JRNLSEC, m_jrnlSec);
    FX_LIST_OPERATIONS(MarginInterest, FxMarginInterest, FXTAG_MARGININTEREST, m_marginInterest);
    FX_LIST_OPERATIONS(Reinvest, FxReinvest, FXTAG_REINVEST, m_reinvest);
    FX_LIST_OPERATIONS(RetOfCap, FxRetOfCap, FXTAG_RETOFCAP, m_retOfCap);
    FX_LIST_OPERATIONS(Split, FxSplit, FXTAG_SPLIT, m_split);
    FX_LIST_OPERATIONS(Transfer, FxTransfer, FXTAG_TRANSFER, m_transfer);
    FX_LIST_OPERATIONS(ClosureOpt, FxClosureOpt, FXTAG_CLOSUREOPT, m_closureOpt);
    // The public name follows the tag here, while the member is the shorter m_expense; the next
    // line pairs InvBankTran with m_bank in the same way.
    FX_LIST_OPERATIONS(InvExpense, FxInvExpense, FXTAG_INVEXPENSE, m_expense);
    FX_LIST_OPERATIONS(InvBankTran, FxInvBankTran, FXTAG_INVBANKTRAN, m_bank);

    uint16_t DeepCopyFrom(FxInvTranList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_start;
    FxDateTime m_end;
    // Each list holds a single class, so a transaction comes back with its exact type and needs no
    // cast. The order of these members affects neither writing nor GetChild.
    FxChildList<FxBuyStock> m_buyStock;
    FxChildList<FxBuyMF> m_buyMF;
    FxChildList<FxBuyOpt> m_buyOpt;
    FxChildList<FxBuyDebt> m_buyDebt;
    FxChildList<FxBuyOther> m_buyOther;
    FxChildList<FxSellStock> m_sellStock;
    FxChildList<FxSellMF> m_sellMF;
    FxChildList<FxSellDebt> m_sellDebt;
    FxChildList<FxSellOpt> m_sellOpt;
    FxChildList<FxSellOther> m_sellOther;
    FxChildList<FxIncome> m_income;
    FxChildList<FxJrnlFund> m_jrnlFund;
    FxChildList<FxJrnlSec> m_jrnlSec;
    FxChildList<FxMarginInterest> m_marginInterest;
    FxChildList<FxReinvest> m_reinvest;
    FxChildList<FxRetOfCap> m_retOfCap;
    FxChildList<FxSplit> m_split;
    FxChildList<FxTransfer> m_transfer;
    FxChildList<FxClosureOpt> m_closureOpt;
    FxChildList<FxInvExpense> m_expense;
    FxChildList<FxInvBankTran> m_bank;
};
