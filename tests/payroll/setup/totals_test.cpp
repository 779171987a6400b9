#include "cvfxsd32/payroll/setup/totals.h"

#include "tests/support/aggregates.h"

namespace {

using namespace test;

constexpr char kTotals[] = R"(
    <V.EMPQTRTOTALS>
        <V.QTR>3
        <V.YR>2024
        <V.INTERVIEWDONE>Y
        <V.EMPTAXSUMMARY>
            <V.EMPID>17
            <V.STATE>CA
            <V.ADDRINFO>
                <V.TITLE>Ms.
                <V.FIRST>Ada
                <V.MI>Q
                <V.LAST>Birch
                <V.ADDR1>1 Elm St
                <V.ADDR2>Apt 2
                <V.CITY>Reno
                <V.STATE>NV
                <V.POSTALCODE>89501
                <V.PHONE>555-0100
                <V.ALTPHONE>555-0101
            </V.ADDRINFO>
            <V.SSN>000-12-3456
            <V.DTHIRE>20200301
            <V.DTRELEASE>^@~*
            <V.OFFICER>N
            <V.DECEASED>N
            <V.STATUTORY>N
            <V.DEFRDCOMP>Y
            <V.PENSIONPLAN>N
            <V.MONTH1>N
            <V.MONTH2>Y
            <V.MONTH3>Y
            <V.HRSWORKED>320.5
            <V.WKSWORKED>9
            <V.SUITAXID>S-1
            <V.TOTALWAGE>$10400.00
            <V.TOTALWAGEYTD>$41600.00
            <V.EMPTAXQTD>
                <V.TAXAMT>$644.80
                <V.TAXABLEWAGE>$10400.00
                <V.WAGEBASE>$10300.00
                <V.FEDTAX>SS_EE
                <V.STATETAX>SDI_EE
                <V.OTHERTAX>70000
                <V.W2NAME>R&amp;D
            </V.EMPTAXQTD>
            <V.EMPTAXYTD>
                <V.TAXAMT>$2579.20
                <V.WAGEBASE>$41600.00
            </V.EMPTAXYTD>
            <V.EMPRPTQTD>
                <V.TAXFORMLINE>401K
                <V.W2CODE>40000
                <V.AMT>$468.00
            </V.EMPRPTQTD>
            <V.EMPRPTYTD>
                <V.TAXFORMLINE>TTT46
                <V.W2CODE>0
                <V.AMT>$1872.00
            </V.EMPRPTYTD>
            <V.W2OTHER>
                <V.PITEMID>3
                <V.PITEMNAME>Dues
                <V.AMT>$30.00
            </V.W2OTHER>
        </V.EMPTAXSUMMARY>
    </V.EMPQTRTOTALS>
)";

TEST(QuarterTotals, AreReadWrittenAndCopied) {
    const auto totals = Read<FxEmployeeQtrTotals>(kTotals);
    EXPECT_EQ(Written(*totals), Unindented(kTotals));
    EXPECT_EQ(Written(FxEmployeeQtrTotals(*totals)), Unindented(kTotals));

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
