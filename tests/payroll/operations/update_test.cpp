/*
 * Checks the reply that brings a host up to date: its token and next ids, its child aggregates and
 * its lists of deleted ids. A fixture covers reading a whole reply, and small objects cover the
 * edge cases. The update takes part in ordinary reading and writing, but the message classes
 * around it refuse to deep-copy it.
 */
#include "cvfxsd32/payroll/operations/update.h"

#include "cvfxsd32/payroll/operations/messages.h"
#include "tests/support/documents.h"
#include "tests/support/payroll.h"

using namespace test;

namespace {

// Sets the token and the four next ids, which is just enough for AllRequiredPresent to answer 1.
// The test that clears a tag starts from this.
std::unique_ptr<FxPayrollUpdateRs> MakeUpdate() {
    auto update = Make<FxPayrollUpdateRs>();
    update->SetToken("42");
    update->SetPayCheckNextID("71");
    update->SetPayrollTxNextID("31");
    update->SetEmployeeNextID("9");
    update->SetPayrollItemNextID("13");
    return update;
}

TEST(PayrollUpdateRs, IsReadFromAReplyAndWrittenBack) {
    // Deep copies are left out of the round trip because a reply holding an update refuses them,
    // as a later test shows.
    const auto file = RoundTripFixture("payroll/update_rs", {.deepCopies = false});
    const auto& update = Find<FxPayrollUpdateRs>(*file, FXTAG_V_PAYROLLUPDATERS);
    // Each dash is a child number whose aggregate is absent. The numbers are not closed up, so
    // code that walks the children must expect gaps.
    EXPECT_EQ(ChildTypes(update), "- V.PAYROLLTRNRS V.PAYROLLUPDATEDATA V.TAXSERVSTATUS V.DDSTATUS -");
    EXPECT_STREQ(update.GetToken(), "42");
    EXPECT_STREQ(update.GetPayCheckNextID(), "71");
    EXPECT_STREQ(update.GetPayrollTxNextID(), "31");
    EXPECT_STREQ(update.GetEmployeeNextID(), "9");
    EXPECT_STREQ(update.GetPayrollItemNextID(), "13");
    EXPECT_EQ(Find<FxPayrollRs>(*file, FXTAG_V_PAYROLLRS).GetPayrollTx(0)->IsDirectDepositTx(), 1);

    const FxPayrollUpdateData& data = *update.GetPayrollUpdateData();
    EXPECT_EQ(ChildTypes(data), "V.PAYCHKMOD V.PAYROLLTXMOD V.EMPMOD V.PITEMMOD V.COINFOMOD");
    EXPECT_STREQ(data.GetPaycheckDelID(1), "67");
    EXPECT_EQ(data.EmployeeWasDeleted("6"), 1);
}

TEST(PayrollUpdateRs, IgnoresTheResetStatusAndKeepsTheLaterOfTwoStatuses) {
    const auto update = Make<FxPayrollUpdateRs>();
    ReadInto(*update, R"(
        <V.PAYROLLUPDATERS>
          <V.RESETSTATUS>Y
          <V.GLSERVSTATUS><V.GLMODE>ACTIVE</V.GLSERVSTATUS>
          <V.GLSERVSTATUS><V.GLMODE>CANCELLED</V.GLSERVSTATUS>
        </V.PAYROLLUPDATERS>)");
    // The single warning is for the repeated status, whose later value wins. The reset status is
    // dropped without any warning.
    EXPECT_EQ(TakeWarnings(), Lines{"EXTRAAGG V.GLSERVSTATUS"});
    EXPECT_EQ(update->GetGuidelineStatus()->GetGuidelineMode(), FXGLMODE_CANCELLED);
    EXPECT_EQ(Written(*update),
              TagALine("<V.PAYROLLUPDATERS> <V.GLSERVSTATUS> </V.GLSERVSTATUS> </V.PAYROLLUPDATERS>"));
}

TEST(PayrollUpdateRs, NeedsEveryNextId) {
    const auto update = MakeUpdate();
    EXPECT_EQ(RequiredTags(*update), "");
    EXPECT_EQ(update->AllRequiredPresent(), 1);
    // Clearing the tag of one next id is enough to make the update incomplete.
    update->ClearTag(FXTAG_V_PITEMNEXTID);
    EXPECT_EQ(update->AllRequiredPresent(), 0);
}

TEST(PayrollUpdateRs, KeepsAnEmptyNextIdAndWritesItWithoutAValue) {
    const auto update = Make<FxPayrollUpdateRs>();
    // Empty text is treated in two ways: the token reports FXSET_EMPTY and is not written, while a
    // next id is stored and written as a tag without a value.
    EXPECT_EQ(update->SetToken(""), FXSET_EMPTY);
    EXPECT_EQ(update->SetEmployeeNextID(""), FXSET_OK);
    EXPECT_EQ(Written(*update), "<V.PAYROLLUPDATERS>\n<V.EMPNEXTID>\n</V.PAYROLLUPDATERS>\n");

    // The setter takes a blank without complaint, so the mistake comes to light only when the
    // update is written.
    EXPECT_EQ(update->SetEmployeeNextID(" "), FXSET_OK);
    const BuildFailure failure = FailToWrite(*update);
    EXPECT_EQ(failure.status, FXBUILD_BLANKSTRING);
    EXPECT_EQ(failure.blamed, update.get());
}

TEST(PayrollUpdateRs, LeavesAReplacedStatusToTheCaller) {
    const auto update = MakeUpdate();
    // The unique_ptr goes on owning this status after it is replaced. A setter that deleted the
    // old one would make the read below touch freed memory and the status be deleted twice.
    const auto replaced = Make<FxDirectDepositStatus>();
    replaced->SetReasonText("Kept");
    update->SetDirectDepositStatus(replaced.get());
    update->SetDirectDepositStatus(NewChild<FxDirectDepositStatus>());
    EXPECT_STREQ(replaced->GetReasonText(), "Kept");
}

TEST(PayrollUpdateRs, RefusesADeepCopyThatWouldLoseItsData) {
    FxMessageSetRs messages;
    messages.SetType(FXTAG_V_PAYROLLMSGSRSV1);
    // Ownership passes to the message set with AppendSync, and the raw pointer is kept only to try
    // the copy on the update directly.
    FxPayrollUpdateRs* update = MakeUpdate().release();
    ASSERT_EQ(messages.AppendSync(update), 1);

    // Both levels answer 0 rather than returning a copy without the update's data: the single
    // reply and the message set that contains it.
    EXPECT_EQ(FxSyncRs().DeepCopyFrom(update), 0);
    EXPECT_EQ(FxMessageSetRs().DeepCopyFrom(&messages), 0);
}

TEST(PayrollUpdateData, FindsDeletedIdsExactlyAndPastHoles) {
    const auto data = Make<FxPayrollUpdateData>();
    EXPECT_EQ(data->EmployeeWasDeleted("e1"), 0);
    // Index 2 leaves holes at 0 and 1, so the search must pass over them instead of stopping at
    // the first.
    data->SetEmployeeDelID(2, "e1");
    data->AppendPayrollItemDelID("i1");

    EXPECT_EQ(data->EmployeeWasDeleted("e1"), 1);
    // The near misses are another case, a prefix, a longer id, an id from the other list, and
    // empty text, which must not match a hole.
    for (const char* other : {"E1", "e", "e10", "i1", ""}) EXPECT_EQ(data->EmployeeWasDeleted(other), 0) << other;
    EXPECT_EQ(data->PayrollItemWasDeleted("i1"), 1);
    EXPECT_EQ(data->PayrollItemWasDeleted("e1"), 0);
}

}  // namespace
