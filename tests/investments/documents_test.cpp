/*
 * Reads investment fixtures through RoundTripFixture, looks up objects in the resulting tree by
 * tag, and compares what their typed getters give with fixed values. Most tests run on a brokerage
 * reply in two versions, where a small fixture class loads the file and the version picks the
 * expectations that differ. Other tests count and check the links between list entries and their
 * bodies, also in copies, and search written text for keywords that must have no end tag.
 */
#include "tests/support/documents.h"

#include "cvfxsd32/envelope/message_set.h"
#include "cvfxsd32/investments/account_info.h"
#include "cvfxsd32/investments/security_list.h"
#include "cvfxsd32/investments/statement.h"

namespace test {
namespace {

class BrokerageReply : public testing::TestWithParam<uint16_t> {
protected:
    // The test parameter picks the document: 1 loads investments/statement_v1_rs, 2 loads
    // investments/statement_v2_rs.
    void SetUp() override { m_file = RoundTripFixture("investments/statement_v" + std::to_string(GetParam()) + "_rs"); }

    // The reference points into the tree that m_file owns, so it must not outlive the test's file.
    FxInvStmtRs& Statement() { return Find<FxInvStmtRs>(*m_file, FXTAG_INVSTMTRS); }
    bool IsV2() const { return GetParam() == 2; }

    std::unique_ptr<FxFileOFX> m_file;
};

INSTANTIATE_TEST_SUITE_P(Versions, BrokerageReply, testing::Values(1, 2));

TEST_P(BrokerageReply, GivesTypedTrades) {
    const FxInvTranList& list = *Statement().GetInvTranList();
    const FxInvBuy& buy = *list.GetBuyStock(0)->GetInvBuy();
    EXPECT_EQ(list.GetBuyStock(0)->GetBuyType(), FXBUYTYPE_BUYTOCOVER);
    // The same memo text is reached through a different getter in each version.
    EXPECT_EQ((IsV2() ? buy.GetInvTran()->GetMemo2() : buy.GetInvTran()->GetMemo()).View(), "Covered");
    EXPECT_EQ(buy.GetSecID()->GetUniqueID().View(), "111111111");
    // The first number holds the digits and the second how many of them are decimals: 5025 with 2
    // is 50.25, and -504161 with 2 is -5041.61.
    EXPECT_TRUE(buy.GetUnitPrice() == FxPrecisionInteger(5025, 2));
    EXPECT_TRUE(buy.GetCommission() == FxPrecisionInteger(995, 2));
    EXPECT_TRUE(buy.GetTotal() == FxPrecisionInteger(-504161, 2));
    EXPECT_EQ(buy.GetReversalFITID().View(), IsV2() ? "r1" : "");
    // The two currencies differ, as do the two subaccounts below, so getters that were swapped
    // would fail here.
    EXPECT_EQ(buy.GetCurrency()->GetCurrencySymbol().View(), "EUR");
    EXPECT_EQ(buy.GetOrigCurrency()->GetCurrencySymbol().View(), "GBP");
    EXPECT_EQ(buy.GetSubAcctSec(), FXSUBACCT_MARGIN);
    EXPECT_EQ(buy.GetSubAcctFund(), FXSUBACCT_CASH);

    const FxInvSell& sell = *list.GetSellStock(0)->GetInvSell();
    EXPECT_TRUE(sell.GetGain() == FxPrecisionInteger(45001, 2));
    EXPECT_TRUE(sell.GetWithholding() == FxPrecisionInteger(666, 2));
    EXPECT_EQ(sell.GetTaxExempt(), 1);
    EXPECT_EQ(list.GetSellOpt(0)->GetRelType(), FXRELTYPE_STRADDLE);
    EXPECT_EQ(list.GetSellOther(0)->GetSellType(), IsV2() ? FXSELLTYPE_SELL : FXSELLTYPE_NOTSET);
}

TEST_P(BrokerageReply, GivesTypedOtherTransactions) {
    const FxInvTranList& list = *Statement().GetInvTranList();
    // Each kind of entry is numbered on its own from 0, so index 0 names a different entry in each
    // of these getters.
    EXPECT_EQ(list.GetIncome(0)->GetIncomeType(), FXINCOME_DIV);
    EXPECT_TRUE(list.GetInvExpense(0)->GetTotal() == FxPrecisionInteger(-375, 2));
    EXPECT_TRUE(list.GetSplit(0)->GetNumerator() == FxPrecisionInteger(3, 0));
    EXPECT_TRUE(list.GetSplit(0)->GetNewUnits() == FxPrecisionInteger(151, 0));
    EXPECT_EQ(list.GetJrnlSec(0)->GetSubAcctTo(), FXSUBACCT_SHORT);
    EXPECT_EQ(list.GetClosureOpt(0)->GetShPerCtrct(), 10);
    EXPECT_EQ(list.GetTransfer(0)->GetInvAcctFrom()->GetAccountID().View(), "4711");
    EXPECT_EQ(list.GetInvBankTran(0)->GetBankStatementTx()->GetTxType(), FXBANKTX_CREDIT);
}

TEST_P(BrokerageReply, GivesTypedPositionsBalancesAndOrders) {
    const FxPosStock& stock = *Statement().GetInvPosList()->GetPosStock(0);
    EXPECT_TRUE(stock.GetInvPos()->GetMktVal() == FxPrecisionInteger(-9900, 0));
    EXPECT_TRUE(stock.GetUnitsUser() == FxPrecisionInteger(-80, 0));
    EXPECT_EQ(Statement().GetInvPosList()->GetPosMF(0)->GetReinvCG(), 0);

    EXPECT_TRUE(Statement().GetInvBal()->GetMarginBalance() == FxPrecisionInteger(-50, 0));
    EXPECT_EQ(Statement().GetInvBal()->GetBalList()->GetNumBalance(), 1);

    const FxInvOOList& orders = *Statement().GetInvOOList();
    EXPECT_TRUE(orders.GetOOBuyStock(0)->GetOO()->GetStopPrice() == FxPrecisionInteger(4725, 2));
    // A fund switch has two securities: the one in the part common to all orders, and a second
    // that the switch itself holds. Both getters have the same name, so the level at which one is
    // called decides the answer.
    EXPECT_EQ(orders.GetOOSwitchMF(0)->GetOO()->GetSecID()->GetUniqueID().View(), "111111111");
    EXPECT_EQ(orders.GetOOSwitchMF(0)->GetSecID()->GetUniqueID().View(), "222222222");
}

TEST_P(BrokerageReply, GivesTypedSecurities) {
    // The securities stand in a message set outside the statement, so the search starts at the
    // file. The tag depends on the version, while the class that is found is the same.
    const FxTagID set = IsV2() ? FXTAG_SECLISTMSGSRSV2 : FXTAG_SECLISTMSGSRSV1;
    const FxSecList& list = *Find<FxMessageSetRs>(*m_file, set).GetSecList();
    EXPECT_TRUE(list.GetDebtInfo(0)->GetYieldToCall() == FxPrecisionInteger(39, 1));
    EXPECT_EQ(list.GetDebtInfo(0)->GetCouponFreq(), FXCOUPONFREQ_SEMIANNUAL);
    EXPECT_EQ(list.GetMFInfo(0)->GetMFAssetClass()->GetPortion(1)->GetAssetClass(), FXASSETCLASS_MONEYMRKT);
    EXPECT_EQ(list.GetOptInfo(0)->GetSecID()->GetUniqueID().View(), "222222222");
    EXPECT_EQ(list.GetStockInfo(0)->GetSecInfo()->GetTicker().View(), "ACME");
}

TEST_P(BrokerageReply, NumbersItsTransactionsInAnotherOrderThanItWritesThem) {
    // This is the order of GetChild's indexes, not of the text. Code that walks the list by index
    // relies on it; note that BUYOPT precedes BUYDEBT, but SELLDEBT precedes SELLOPT.
    EXPECT_EQ(ChildTypes(*Statement().GetInvTranList()),
              "BUYSTOCK BUYMF BUYOPT BUYDEBT BUYOTHER SELLSTOCK SELLMF SELLDEBT SELLOPT SELLOTHER INCOME JRNLFUND "
              "JRNLSEC MARGININTEREST REINVEST RETOFCAP SPLIT TRANSFER CLOSUREOPT INVEXPENSE INVBANKTRAN");
}

/// Checks every body below the list against the entry that holds it, and counts them.
int CheckLinks(const FxDataObj& list) {
    int bodies = 0;
    for (uint16_t i = 0; i < list.GetNumberOfChildren(); ++i) {
        FxDataObj* entry = list.GetChild(i);
        // Follows the first child down from the entry for as long as it is a body. A stock
        // purchase gives its buy body, then the transaction body within that, and then the cast
        // gives null and the walk ends, with two counted.
        for (FxDataObj* holder = entry; auto* body = dynamic_cast<FxInvBody*>(holder->GetChild(0)); holder = body) {
            // Even an inner body must name the outermost entry, not the body that directly holds
            // it.
            EXPECT_EQ(body->GetChildObj(), entry);
            EXPECT_EQ(body->GetChildType(), entry->GetType());
            ++bodies;
        }
    }
    return bodies;
}

template <class List>
void CheckLinksOfCopies(FxDataObj& file, FxTagID tag, int bodies) {
    List& parsed = Find<List>(file, tag);
    EXPECT_EQ(CheckLinks(parsed), bodies);

    // The copy stands on the heap so that it can be deleted before the copies made from it are
    // checked.
    auto source = std::make_unique<List>(parsed);
    EXPECT_EQ(CheckLinks(*source), bodies);
    List assigned, copied;
    assigned = *source;
    EXPECT_EQ(copied.DeepCopyFrom(source.get()), 1);
    // With the source gone, the copies must stand on their own entries and bodies; a link that
    // still led to the source would not match the entry here.
    source.reset();
    EXPECT_EQ(CheckLinks(assigned), bodies);
    EXPECT_EQ(CheckLinks(copied), bodies);
}

TEST_P(BrokerageReply, LinksEveryBodyToItsOwnHolderAlsoInCopies) {
    // The list has 21 entries: ten trades with two bodies make 20, ten others with one make 10,
    // and the bank entry adds 0. Both versions must give the same counts.
    CheckLinksOfCopies<FxInvTranList>(*m_file, FXTAG_INVTRANLIST, 30);  // ten trades have two bodies, a bank entry none
    CheckLinksOfCopies<FxInvPosList>(*m_file, FXTAG_INVPOSLIST, 5);
    CheckLinksOfCopies<FxInvOOList>(*m_file, FXTAG_INVOOLIST, 11);
    CheckLinksOfCopies<FxSecList>(*m_file, FXTAG_SECLIST, 5);
}

TEST_P(BrokerageReply, LeavesThePrivateOptionKeywordsWithoutEndTags) {
    const std::string text = Written(Statement(), FxBuilder(FXCRLF_LF, 1));
    // The text searched for runs from the end tag before the private keyword to the tag after it,
    // so an end tag in between would make the search fail.
    EXPECT_NE(text.find("</OPTBUYTYPE>\n<FIDELITY.OPTBUYTYPE>BUY\n<SHPERCTRCT>"), text.npos);
    EXPECT_NE(text.find("</OPTSELLTYPE>\n<FIDELITY.OPTSELLTYPE>SELL\n<SHPERCTRCT>"), text.npos);
}

TEST(BrokerageRequest, AsksForAStatementAndSecurities) {
    const auto file = RoundTripFixture("investments/statement_rq");
    const auto& request = Find<FxInvStmtRq>(*file, FXTAG_INVSTMTRQ);
    EXPECT_EQ(request.GetIncOO(), 0);
    EXPECT_EQ(request.GetIncBal(), 1);
    EXPECT_EQ(request.GetIncPos()->GetInclude(), 1);
    // Indexes start at 0, so this is the third security asked for.
    EXPECT_EQ(Find<FxSecListRq>(*file, FXTAG_SECLISTRQ).GetSecRq(2)->GetFIID().View(), "1024");
}

TEST(SecListMsgSet, StandsInAProfileOfEitherVersion) {
    const auto first = RoundTripFixture("investments/profile_v1_rs");
    EXPECT_EQ(Find<FxSecListMsgSetV1>(*first, FXTAG_SECLISTMSGSETV1).GetSecListRqDnld(), 1);
    const auto second = RoundTripFixture("investments/profile_v2_rs");
    EXPECT_EQ(Find<FxSecListMsgSetV2>(*second, FXTAG_SECLISTMSGSETV2).GetMsgSetVersion(), 2);
}

TEST(InvAcctInfo, StandsInTheAccountListAndWritesItsKeywordsWithoutEndTags) {
    const auto file = RoundTripFixture("investments/accounts_rs");
    const auto& info = Find<FxInvAcctInfo>(*file, FXTAG_INVACCTINFO);
    EXPECT_EQ(info.GetUSProductType(), FXUSPRODUCT_403B);
    EXPECT_EQ(info.GetInvAcctType(), FXINVACCT_TRUST);
    const std::string text = Written(info, FxBuilder(FXCRLF_LF, 1));
    // One search covers both forms: the product type runs straight into the next tag, while
    // CHECKING, written by the same builder, does get its end tag.
    EXPECT_NE(text.find("<USPRODUCTTYPE>403B\n<CHECKING>Y\n</CHECKING>"), text.npos);
    EXPECT_NE(text.find("<INVACCTTYPE>TRUST\n<OPTIONLEVEL>"), text.npos);
}

}  // namespace
}  // namespace test
