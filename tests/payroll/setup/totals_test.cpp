#include "cvfxsd32/payroll/setup/totals.h"

#include "tests/support/documents.h"
#include "tests/support/payroll.h"

namespace {

using namespace test;

std::string TotalsText() { return AggregateOf(Fixture("payroll_setup/employees_rq"), "V.EMPQTRTOTALS"); }

TEST(QuarterTotals, AreReadWrittenAndCopied) {
    const auto totals = Read<FxEmployeeQtrTotals>(TotalsText());
    EXPECT_EQ(Written(*totals), TotalsText());
    EXPECT_EQ(Written(FxEmployeeQtrTotals(*totals)), TotalsText());

    const FxEmployeeTaxSummary& summary = *totals->GetEmployeeTaxSummary(0);
    EXPECT_EQ(ChildTypes(summary), "V.ADDRINFO V.EMPTAXQTD V.EMPTAXYTD V.EMPRPTQTD V.EMPRPTYTD V.W2OTHER");
    EXPECT_NE(dynamic_cast<FxEmployeeTaxYtd*>(summary.GetChild(2)), nullptr);
    EXPECT_EQ(summary.GetDeferredCompensation(), 1);
    EXPECT_EQ(summary.GetPensionPlan(), 0);
    EXPECT_EQ(summary.GetEmployeeTaxQtd(0)->GetOtherTax(), 70000u);
    EXPECT_EQ(summary.GetEmployeeReportingQtd(0)->GetW2Code(), 40000);
}

TEST(QuarterTotals, RequiredTags) {
    EXPECT_EQ(RequiredTags(FxEmployeeQtrTotals()), "V.EMPTAXSUMMARY V.QTR V.YR V.INTERVIEWDONE");
    EXPECT_EQ(
        RequiredTags(FxEmployeeTaxSummary()),
        "V.ADDRINFO V.EMPID V.STATE V.SSN V.DTHIRE V.DTRELEASE V.OFFICER V.DECEASED V.STATUTORY V.MONTH1 V.MONTH2 "
        "V.MONTH3 V.HRSWORKED V.WKSWORKED V.SUITAXID V.TOTALWAGE V.TOTALWAGEYTD V.DEFRDCOMP V.PENSIONPLAN");
    EXPECT_EQ(RequiredTags(FxEmployeeTaxYtd()), "V.TAXAMT V.WAGEBASE");
    EXPECT_EQ(RequiredTags(FxEmployeeReportingYtd()), "V.TAXFORMLINE V.W2CODE V.AMT");
    EXPECT_EQ(RequiredTags(FxW2Other()), "V.PITEMID V.PITEMNAME V.AMT");
}

TEST(QuarterTotals, AnOlderFormLineIsKeptAndABadCodeWarnsTwice) {
    auto amount = Make<FxEmployeeReportingQtd>();
    ReadInto(*amount, "<V.EMPRPTQTD><V.TAXFORMLINE>TTT5<V.W2CODE>DD</V.EMPRPTQTD>");
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'TTT5'", "BADFORMAT 'DD'", "BADFORMAT V.W2CODE 'DD'"}));
    EXPECT_EQ(Written(*amount), "<V.EMPRPTQTD>\n<V.TAXFORMLINE>ROTH403B\n</V.EMPRPTQTD>\n");
}

}  // namespace
