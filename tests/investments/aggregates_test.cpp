/*
 * Exercises the investment aggregates through three kinds of behaviour: the link from a
 * transaction back to the trade around it, the acceptance and presence of values, and the child
 * objects of a security list. Objects come from Make as owning pointers, and a released one
 * belongs to the parent whose setter receives it. Warnings collect in a shared queue that
 * TakeWarnings empties, so a check on it sees just what was raised since the last take.
 */
#include "tests/support/aggregates.h"

#include "cvfxsd32/investments/account_info.h"
#include "cvfxsd32/investments/security_list.h"
#include "cvfxsd32/investments/statement.h"
#include "tests/support/allocation.h"

namespace test {
namespace {

TEST(OwnerLink, PassesThroughATradeThatAHostBuilds) {
    auto* trade = Make<FxInvBuy>().release();
    auto* transaction = Make<FxInvTran>().release();
    trade->SetInvTran(transaction);
    EXPECT_EQ(transaction->GetChildObj(), trade);
    EXPECT_EQ(transaction->GetChildType(), FXTAG_INVBUY);
    // Copying a trade copies its transaction too, and the new transaction must name the new trade;
    // otherwise it would still point into the source.
    const FxInvBuy loose(*trade);
    EXPECT_EQ(loose.GetInvTran()->GetChildObj(), &loose);

    const auto purchase = Make<FxBuyMF>();
    // The purchase takes over the trade here, and the link moves outward: the transaction two
    // levels down now names the purchase and its tag instead of the trade.
    purchase->SetInvBuy(trade);
    EXPECT_EQ(transaction->GetChildObj(), purchase.get());
    EXPECT_EQ(transaction->GetChildType(), FXTAG_BUYMF);
    const FxBuyMF copy(*purchase);
    EXPECT_EQ(copy.GetInvBuy()->GetInvTran()->GetChildObj(), &copy);
}

TEST(OwnerLink, SetByHandOnATradeReachesItsTransaction) {
    FxInvSell trade;
    trade.SetInvTran(Make<FxInvTran>().release());
    FxSellMF sale;
    trade.SetChildObj(&sale);
    trade.SetChildType(FXTAG_SELLMF);
    EXPECT_EQ(trade.GetInvTran()->GetChildObj(), &sale);
    EXPECT_EQ(trade.GetInvTran()->GetChildType(), FXTAG_SELLMF);

    // Null does not leave the transaction without an owner. The link falls back to the trade
    // itself, with the trade's own tag.
    trade.SetChildObj(nullptr);
    EXPECT_EQ(trade.GetInvTran()->GetChildObj(), &trade);
    EXPECT_EQ(trade.GetInvTran()->GetChildType(), FXTAG_INVSELL);
}

TEST(OwnerLink, OfABodyCopiedOnItsOwnHasTheSourcesTagAndTheOwnerGiven) {
    FxDataObj first, second;
    const auto source = Make<FxInvTran>();
    EXPECT_EQ(source->SetChildObj(&first), 0);
    source->SetChildType(FXTAG_SPLIT);
    // A plain copy keeps the owner of its source, whereas DeepCopyTo below takes the owner from
    // its third argument.
    EXPECT_EQ(FxInvTran(*source).GetChildObj(), &first);

    FxInvTran* target = nullptr;
    ASSERT_EQ(FxInvTran::DeepCopyTo(source.get(), &target, &second), 1);
    // With a null owner the existing target keeps the one it had, so the next check still finds
    // second and not first.
    EXPECT_EQ(FxInvTran::DeepCopyTo(source.get(), &target, nullptr), 1);
    EXPECT_EQ(target->GetChildObj(), &second);
    EXPECT_EQ(target->GetChildType(), FXTAG_SPLIT);
    // A null source counts as success and leaves the target null.
    EXPECT_EQ(FxInvTran::DeepCopyTo(nullptr, &target, &second), 1);
    EXPECT_EQ(target, nullptr);
}

TEST(Investments, OnlySomeAmountsRefuseANegativeValue) {
    // FXTAG_UNITPRICE appears with both outcomes, so the rule depends on the aggregate and not on
    // the tag alone.
    const struct {
        std::unique_ptr<FxDataObj> object;
        FxTagID tag;
        bool accepted;
    } cases[] = {
        {Make<FxInvBuy>(), FXTAG_UNITPRICE, true},
        {Make<FxInvSell>(), FXTAG_UNITPRICE, false},
        {Make<FxTransfer>(), FXTAG_UNITPRICE, true},
        {Make<FxReinvest>(), FXTAG_UNITPRICE, false},
        {Make<FxInvPos>(), FXTAG_UNITPRICE, false},
        {Make<FxSecInfo>(), FXTAG_UNITPRICE, false},
        {Make<FxPosMF>(), FXTAG_UNITSSTREET, false},
        {Make<FxPosMF>(), FXTAG_UNITSUSER, false},
        {Make<FxOO>(), FXTAG_LIMITPRICE, true},
        {Make<FxDebtInfo>(), FXTAG_PARVALUE, true},
    };
    for (const auto& [object, tag, accepted] : cases) {
        const FxTagDictionaryEntry entry = {tag, ""};
        // Parsing reports OK even for a refused amount. For FxInvSell, -1.25 shows up as refused
        // only through ValidateTag returning 0 and a queued warning.
        EXPECT_EQ(object->HandleTagElement(&entry, "-1.25"), FXPARSE_OK);
        EXPECT_EQ(object->ValidateTag(tag), accepted) << ValidTags(*object);
        EXPECT_EQ(TakeWarnings().empty(), accepted) << ValidTags(*object);
    }
}

TEST(Investments, ARefusedChargeLeavesEvenAnAbsentTotal) {
    const auto expense = Make<FxInvExpense>();
    expense->SetTotal(FxPrecisionInteger(7, 0));
    // Clearing the tag marks the total absent but keeps the stored 7, which lets the checks below
    // detect any overwrite by a refused value.
    expense->ClearTag(FXTAG_TOTAL);
    EXPECT_EQ(ReadInto(*expense, "<INVEXPENSE>\n<TOTAL>1x5\n</INVEXPENSE>\n"), FXPARSE_WARNINGS);
    EXPECT_EQ(TakeWarnings().back(), "BADFORMAT TOTAL '1x5'");
    FxSecPayment& payment = *expense;
    EXPECT_EQ(payment.SetTotal(FxString("2x5")), FXSET_REFUSED);
    EXPECT_TRUE(expense->GetTotal() == FxPrecisionInteger(7, 0));

    const auto interest = Make<FxMarginInterest>();
    EXPECT_EQ(interest->SetTotal(FxString("3x5")), FXSET_REFUSED);
    EXPECT_TRUE(interest->GetTotal().IsZero());
    EXPECT_EQ(TakeWarnings().back(), "BADFORMAT TOTAL '3x5'");
}

// An element without a value ends at the next tag, so FITID does not swallow DTTRADE and the date
// is still read.
TEST(Investments, AnEmptyFitIdElementLeavesItAbsent) {
    const auto transaction = Make<FxInvTran>();
    EXPECT_EQ(ReadInto(*transaction, "<INVTRAN><FITID><DTTRADE>20240105<MEMO></INVTRAN>"), FXPARSE_OK);
    EXPECT_EQ(transaction->ValidateTag(FXTAG_FITID), 0);
    EXPECT_EQ(transaction->ValidateTag(FXTAG_MEMO), 0);
    EXPECT_EQ(transaction->GetDtTrade(), FxDateTime(2024, 1, 5));
}

TEST(Investments, SixKeywordsStartAtTheirFirstValueWithoutBeingWritten) {
    EXPECT_EQ(FxBuyStock().GetBuyType(), FXBUYTYPE_BUY);
    EXPECT_EQ(FxBuyOther().GetBuyType(), FXBUYTYPE_BUY);
    EXPECT_EQ(FxBuyMF().GetBuyType(), FXBUYTYPE_NOTSET);
    EXPECT_EQ(FxOOBuyOpt().GetOptBuyType(), FXOPTBUY_BUYTOOPEN);
    EXPECT_EQ(FxOOSellMF().GetSellType(), FXSELLTYPE_SELL);
    EXPECT_EQ(FxOOSellMF().GetUnitType(), FXUNITTYPE_SHARES);
    EXPECT_EQ(FxOOSwitchMF().GetUnitType(), FXUNITTYPE_SHARES);
    // The default can be read through the getter but does not count as present, so only the
    // enclosing tags come out.
    EXPECT_EQ(Written(*Make<FxOOSellMF>()), "<OOSELLMF>\n</OOSELLMF>\n");
}

// The lists are compared as text, so order matters too. A suffix limits a tag to versions:
// SVCSTATUS/1 applies to version 1, SVCSTATUS2/2+ from version 2 on.
TEST(Investments, RequiredTagsFollowTheValidTableAndTheVersion) {
    EXPECT_EQ(RequiredTags(FxInvStmtRs()), "CURDEF INVACCTFROM DTASOF");
    EXPECT_EQ(RequiredTags(FxInvStmtRq()), "INVACCTFROM INCTRAN INCPOS INCOO INCBAL");
    EXPECT_EQ(RequiredTags(FxOO()), "SECID FITID DTPLACED UNITS SUBACCT DURATION RESTRICTION");
    EXPECT_EQ(RequiredTags(FxInvSell()), "INVTRAN SECID UNITS UNITPRICE TOTAL SUBACCTSEC SUBACCTFUND");
    EXPECT_EQ(RequiredTags(FxBuyOther()), "INVBUY BUYTYPE/2+");
    EXPECT_EQ(RequiredTags(FxSellOther()), "INVSELL");
    EXPECT_EQ(RequiredTags(FxInvAcctInfo()), "INVACCTFROM USPRODUCTTYPE CHECKING SVCSTATUS/1 SVCSTATUS2/2+");
}

TEST(SecRq, NeedsExactlyOneWayOfNamingTheSecurity) {
    const auto request = Make<FxSecRq>();
    EXPECT_EQ(request->AllRequiredPresent(), 0);
    request->SetTicker("ACME");
    EXPECT_EQ(request->AllRequiredPresent(), 1);
    // The search goes on after the tag passed in and names unset alternatives even though the
    // request is already complete: SECID, then FIID, then FXTAG_NONE as the end.
    EXPECT_EQ(request->GetFirstMissingRequiredTag(), FXTAG_SECID);
    EXPECT_EQ(request->GetFirstMissingRequiredTag(FXTAG_SECID), FXTAG_FIID);
    EXPECT_EQ(request->GetFirstMissingRequiredTag(FXTAG_FIID), FXTAG_NONE);
    request->SetFIID("1024");
    EXPECT_EQ(request->AllRequiredPresent(), 0);
}

TEST(SecListRs, RefusesAnyContent) {
    const auto reply = Make<FxSecListRs>();
    EXPECT_EQ(ReadInto(*reply, "<SECLISTRS>\n<TICKER>ACME\n</SECLISTRS>\n"), FXPARSE_WARNINGS);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST(SecInfo, MakesChildrenOnRequestThatCanBeWritten) {
    const auto info = Make<FxSecInfo>();
    EXPECT_EQ(info->GetSecID(0), nullptr);
    // An argument of 1 creates the missing child and keeps it in the parent, while 0 only looks.
    // Later calls return the same child.
    info->GetSecID(1)->SetUniqueID("1");
    info->GetCurrency(1)->SetCurrencySymbol("EUR");
    EXPECT_EQ(info->GetCurrency(1), info->GetCurrency());
    EXPECT_EQ(Written(*info),
              "<SECINFO>\n<SECID>\n<UNIQUEID>1\n</SECID>\n<CURRENCY>\n<CURSYM>EUR\n</CURRENCY>\n</SECINFO>\n");
}

// The caller receives a raw pointer and must hand it to a list, which then owns it.
template <class Description>
Description* NewDescription() {
    auto description = Make<Description>();
    description->SetSecInfo(Make<FxSecInfo>().release());
    return description.release();
}

/// Takes the lent bodies out again before the array would delete them.
struct BorrowedBodies : FxDynamicArrayDataObj {
    // Runs before the base destructor. Going from the last entry down also clears empty slots,
    // which still count as entries.
    ~BorrowedBodies() override {
        while (Entries() > 0) UnSet(Entries() - 1);
    }
};

TEST(SecList, LendsItsBodiesAtTheirChildIndexes) {
    const auto list = Make<FxSecList>();
    list->AppendStockInfo(NewDescription<FxStockInfo>());
    // Setting index 1 leaves debt 0 empty. Debts come before stocks, so that gap holds body index
    // 0, debt 1 gets index 1 and stock 0 gets 2 + 0 = 2.
    list->SetDebtInfo(1, NewDescription<FxDebtInfo>());

    BorrowedBodies bodies;
    {
        // The inner scope ends the forced allocation failure, so the second fill can succeed on
        // the same array.
        const FailingAllocations failing;
        EXPECT_EQ(list->FillSecInfoList(bodies), 0);
    }
    EXPECT_EQ(list->FillSecInfoList(bodies), 1);
    EXPECT_EQ(bodies.Get(0), nullptr);
    EXPECT_EQ(bodies.Get(1), list->GetDebtInfo(1)->GetSecInfo());
    EXPECT_EQ(bodies.Get(2), list->GetStockInfo(0)->GetSecInfo());
}

TEST(SecList, StopsLendingWhereTheIndexWouldWrap) {
    const auto list = Make<FxSecList>();
    // Debt slots 0 to 65,534 take up 65,535 indexes, so stock 1 would land at 65,536, which wraps
    // to 0 in 16 bits. The fill reports 0, and slot 0 must stay empty.
    list->SetDebtInfo(65'534, NewDescription<FxDebtInfo>());
    list->SetStockInfo(1, NewDescription<FxStockInfo>());

    BorrowedBodies bodies;
    EXPECT_EQ(list->FillSecInfoList(bodies), 0);
    EXPECT_EQ(bodies.Get(0), nullptr);
}

}  // namespace
}  // namespace test
