/*
 * Fills payroll requests and replies through their setters or the parser, writes them as tagged
 * text and compares that text exactly. The written order is fixed by the message itself and
 * follows neither the order of the setter calls nor, for the reply, the numbering of the children.
 * Deleted ids are plain text elements held in lists, so they appear in the text but not among the
 * children.
 */
#include "cvfxsd32/payroll/operations/messages.h"

#include "tests/support/payroll.h"

using namespace test;

namespace {

TEST(PayrollRq, WritesRecordsThenDeletedIdsThenRuns) {
    // The setters run in the reverse of the written order, except that e1 is appended before e2,
    // because a list keeps the order of its appends.
    const auto request = Make<FxPayrollRq>();
    request->SetSessionId("s-1");
    request->SetDirectDepositQuit(NewChild<FxDirectDepositQuit>());
    request->SetTaxServiceQuit(NewChild<FxTaxServiceQuit>());
    request->AppendEmployeeQtrTotals(NewChild<FxEmployeeQtrTotals>());
    request->AppendPayrollRun(NewChild<FxPayrollRun>());
    request->SetAnomalyText("Late");
    request->SetCompanyInfoMod(NewChild<FxCompanyInfoMod>());
    request->AppendPaycheckDelID("c1");
    request->AppendPayrollTxDelID("t1");
    request->AppendEmployeeDelID("e1");
    request->AppendEmployeeDelID("e2");
    request->AppendPayrollItemDelID("i&1");
    request->AppendPayrollTxMod(NewChild<FxPayrollTxMod>());
    request->AppendEmployeeMod(NewChild<FxEmployeeMod>());
    request->AppendPayrollItemMod(NewChild<FxPayrollItemMod>());
    request->AppendPayrollTx(NewChild<FxPayrollTx>());
    request->AppendEmployee(NewChild<FxEmployee>());
    request->AppendPayrollItem(NewChild<FxPayrollItem>());

    const std::string text = TagALine(R"(
        <V.PAYROLLRQ>
          <V.PITEM></V.PITEM> <V.EMP></V.EMP> <V.PAYROLLTX></V.PAYROLLTX>
          <V.PITEMMOD></V.PITEMMOD> <V.EMPMOD></V.EMPMOD> <V.PAYROLLTXMOD></V.PAYROLLTXMOD>
          <V.PITEMDELID>i&amp;1 <V.EMPDELID>e1 <V.EMPDELID>e2 <V.PAYROLLTXDELID>t1 <V.PAYCHKDELID>c1
          <V.COINFOMOD></V.COINFOMOD> <V.ANOMALYTEXT>Late
          <V.PAYROLLRUN></V.PAYROLLRUN> <V.EMPQTRTOTALS></V.EMPQTRTOTALS>
          <V.TAXSERVQUIT></V.TAXSERVQUIT> <V.DDQUIT></V.DDQUIT> <V.SESSIONID>s-1
        </V.PAYROLLRQ>)");
    EXPECT_EQ(Written(*request), text);

    const auto read = Make<FxPayrollRq>();
    ASSERT_EQ(ReadInto(*read, text), FXPARSE_OK);
    // Writing a temporary copy tests the reader and the copy constructor together: a list dropped
    // by either would be missing from the text.
    EXPECT_EQ(Written(FxPayrollRq(*read)), text);
    EXPECT_EQ(ChildTypes(*read),
              "V.PITEM V.EMP V.PAYROLLTX V.PITEMMOD V.EMPMOD V.PAYROLLTXMOD V.COINFOMOD V.PAYROLLRUN V.EMPQTRTOTALS "
              "V.TAXSERVQUIT V.DDQUIT");
    EXPECT_EQ(request->DeepCopyFrom(read.get()), 0);
}

TEST(PayrollRq, DeletedIdsSkipHolesKeepEmptyTextsAndHaveNoLimit) {
    const auto request = Make<FxPayrollRq>();
    // Setting index 1 of an empty list leaves a hole at 0, and the append then lands at index 2,
    // so the count is 3 with two ids stored.
    request->SetEmployeeDelID(1, FxString3("longer"));
    request->AppendEmployeeDelID("");

    EXPECT_EQ(request->GetNumEmployeeDelID(), 3);
    // A hole and an index past the end both read as empty text, just like a stored empty id. Only
    // the written text tells them apart: index 2 gets a tag, the hole gets none.
    EXPECT_STREQ(request->GetEmployeeDelID(0), "");
    EXPECT_STREQ(request->GetEmployeeDelID(1), "longer");
    EXPECT_STREQ(request->GetEmployeeDelID(3), "");
    EXPECT_EQ(Written(*request), TagALine("<V.PAYROLLRQ> <V.EMPDELID>longer <V.EMPDELID> </V.PAYROLLRQ>"));
}

TEST(PayrollRq, AFullListOfIdsRefusesAnotherWithAWarning) {
    const auto request = Make<FxPayrollRq>();
    // One id at the last allowed index makes the list full, since the append position follows the
    // highest index used. The refused id costs a warning, not the parse.
    ASSERT_EQ(request->SetPaycheckDelID(FxDynamicArray::kMaxEntries - 1, "last"), FXSET_OK);
    EXPECT_EQ(GiveElement(*request, FXTAG_V_PAYCHKDELID, "extra"), FXPARSE_OK);
    EXPECT_EQ(TakeWarnings(), Lines{"NULLPOINTER V.PAYCHKDELID 'extra'"});
}

TEST(PayrollRs, WritesPaycheckChangesSecondButNumbersThemLast) {
    const std::string text = TagALine(R"(
        <V.PAYROLLRS>
          <V.PAYROLLTX></V.PAYROLLTX> <V.PAYCHKMOD></V.PAYCHKMOD> <V.PAYROLLTXMOD></V.PAYROLLTXMOD>
        </V.PAYROLLRS>)");
    const auto reply = Make<FxPayrollRs>();
    ASSERT_EQ(ReadInto(*reply, text), FXPARSE_OK);
    EXPECT_EQ(GiveElement(*reply, FXTAG_V_MEMO, "ignored"), FXPARSE_OK);
    EXPECT_EQ(Written(*reply), text);
    EXPECT_EQ(ChildTypes(*reply), "V.PAYROLLTX V.PAYROLLTXMOD V.PAYCHKMOD");
}

}  // namespace
