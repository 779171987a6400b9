/*
 * Covers the status, termination and quit aggregates of the payroll services. Most tests fill an
 * object and pass it to WritesAndReadsBack with the text expected of it. Some values are read and
 * kept but left out of the text, so for those the getters are checked instead.
 */
#include "cvfxsd32/payroll/operations/services.h"

#include "tests/support/payroll.h"

using namespace test;

namespace {

// The termination is attached first although it is written last. Its flags take both values, 1
// written as Y and 0 as N, so a flag of 0 is not mistaken for one that was left out.
std::unique_ptr<FxTaxServiceStatus> MakeTerminatedService() {
    auto* termination = NewChild<FxTerminationInfo>();
    termination->SetDateTermination("20241231");
    termination->SetDisburseFunds(1);
    termination->SetFileYearEnd(0);

    auto status = Make<FxTaxServiceStatus>();
    status->SetTerminationInfo(termination);
    status->SetTaxServiceMode(FXTAXSERVICE_TERMINATED);
    status->SetReasonText("Sold");
    status->SetDateActive("20200101");
    return status;
}

TEST(TaxServiceStatus, WritesItsTerminationLast) {
    WritesAndReadsBack(*MakeTerminatedService(), R"(
        <V.TAXSERVSTATUS>
          <V.TAXSERVMODE>TERMINATED <V.REASONTEXT>Sold <V.DTACTIVE>20200101
          <V.TERMINFO> <V.DTTERM>20241231 <V.DISBURSEFUNDS>Y <V.FILEYREND>N </V.TERMINFO>
        </V.TAXSERVSTATUS>)");
}

TEST(TaxServiceStatus, DeepCopyGainsAndLosesTheTermination) {
    const auto copy = Make<FxTaxServiceStatus>();
    // The source is a temporary that is gone after this statement, so the termination read next
    // must belong to the copy.
    ASSERT_EQ(copy->DeepCopyFrom(MakeTerminatedService().get()), 1);
    EXPECT_EQ(copy->GetTerminationInfo()->GetDisburseFunds(), 1);

    const auto active = Make<FxTaxServiceStatus>();
    active->SetTaxServiceMode(FXTAXSERVICE_ACTIVE);
    // The target still has a termination from the first copy. A copy that only added children
    // would leave it standing beside the active mode.
    ASSERT_EQ(copy->DeepCopyFrom(active.get()), 1);
    EXPECT_EQ(copy->GetTerminationInfo(), nullptr);
    EXPECT_EQ(copy->GetTaxServiceMode(), FXTAXSERVICE_ACTIVE);
}

TEST(DirectDepositStatus, KeepsAndCopiesTheFundingModelButNeverWritesIt) {
    const auto status = Make<FxDirectDepositStatus>();
    status->SetDirectDepositMode(FXDDMODE_VERIFIED);
    status->SetLimit("$50000");
    status->SetReasonText("Fine");
    // The funding model arrives as a parsed element and survives a deep copy, but a document
    // written from this status loses it.
    GiveElement(*status, FXTAG_V_FUNDINGMODEL, "Prefund");
    WritesAndReadsBack(*status, "<V.DDSTATUS> <V.DDMODE>VERIFIED <V.LIMIT>$50000.00 <V.REASONTEXT>Fine </V.DDSTATUS>");

    FxDirectDepositStatus copy;
    ASSERT_EQ(copy.DeepCopyFrom(status.get()), 1);
    EXPECT_STREQ(copy.GetFundingModel(), "Prefund");
}

TEST(GuidelineStatus, IsReadButWritesNothing) {
    const auto status = Read<FxGuidelineStatus>("<V.GLSERVSTATUS><V.GLMODE>PENDING_SETUP</V.GLSERVSTATUS>");
    EXPECT_EQ(status->GetGuidelineMode(), FXGLMODE_PENDING_SETUP);
    // The mode is held in the object, yet only the enclosing tags are written, so reading this
    // text back would not restore it.
    EXPECT_EQ(Written(*status), "<V.GLSERVSTATUS>\n</V.GLSERVSTATUS>\n");
}

TEST(DirectDepositQuit, IsFilledThroughItsHandler) {
    const auto quit = Make<FxDirectDepositQuit>();
    // The date is given before the reason, but the text has them the other way round: arrival
    // order has no influence on it.
    EXPECT_EQ(GiveElement(*quit, FXTAG_V_DTTERM, "20241231"), FXPARSE_OK);
    EXPECT_EQ(GiveElement(*quit, FXTAG_V_REASONTEXT, "Closing"), FXPARSE_OK);
    WritesAndReadsBack(*quit, "<V.DDQUIT> <V.REASONTEXT>Closing <V.DTTERM>20241231 </V.DDQUIT>");
}

TEST(PayrollServices, RequiredTags) {
    EXPECT_EQ(RequiredTags(FxTerminationInfo()), "V.DTTERM V.DISBURSEFUNDS V.FILEYREND");
    EXPECT_EQ(RequiredTags(FxTaxServiceStatus()), "V.TAXSERVMODE");
    EXPECT_EQ(RequiredTags(FxDirectDepositStatus()), "V.DDMODE");
    EXPECT_EQ(RequiredTags(FxGuidelineStatus()), "V.GLMODE");
    // The tax service quit requires a whole termination aggregate, whereas the direct deposit quit
    // carries the termination date itself.
    EXPECT_EQ(RequiredTags(FxTaxServiceQuit()), "V.TERMINFO V.REASONTEXT");
    EXPECT_EQ(RequiredTags(FxDirectDepositQuit()), "V.REASONTEXT V.DTTERM");
}

}  // namespace
