#include "cvfxsd32/payroll/setup/builder.h"

#include "cvfxsd32/payroll/setup/employee.h"
#include "cvfxsd32/payroll/setup/totals.h"
#include "tests/support/aggregates.h"
#include "tests/support/allocation.h"

namespace {

using namespace test;

/// The status of writing the object, and whether the builder blames the object for it.
std::pair<FxBuildStatus, bool> Outcome(const FxDataObj& object) {
    FxPayrollBuilder builder;
    std::string text;
    const FxBuildStatus status = Write(object, text, builder);
    return {status, builder.GetFailingObject() == &object};
}

TEST(PayrollBuilder, AHostsOverridesWriteThePayrollValues) {
    struct Masking : FxPayrollBuilder {
        FxBuildStatus AddPayrollAmount(const FxPayrollAmount&) override { return AddFxChar('a'); }
        FxBuildStatus AddPayrollDateTime(const FxPayrollDateTime&) override { return AddFxChar('d'); }
    };
    auto summary = Make<FxEmployeeTaxSummary>();
    summary->SetDateHire("20240105");
    summary->SetTotalWage("$1");
    EXPECT_EQ(Written(*summary, Masking()), "<V.EMPTAXSUMMARY>\n<V.DTHIRE>d\n<V.TOTALWAGE>a\n</V.EMPTAXSUMMARY>\n");
}

TEST(PayrollBuilder, APlainBuilderClosesOnlyTaggedElements) {
    auto wage = Make<FxWage>();
    wage->SetPayrollItemID("7");
    wage->SetRate("$5");
    EXPECT_EQ(Written(*wage, FxBuilder(FXCRLF_CRLF, 1)),
              "<V.WAGE>\n<V.PITEMID>7\n</V.PITEMID>\n<V.RATE>$5.00\n</V.WAGE>\n");

    auto other = Make<FxW2Other>();
    other->SetPayrollItemID("7");
    EXPECT_EQ(Written(*other, FxBuilder(FXCRLF_CRLF, 1)), "<V.W2OTHER>\n<V.PITEMID>7\n</V.W2OTHER>\n");
}

TEST(PayrollBuilder, AnAmountThatCannotBePrintedFails) {
    auto wage = Make<FxWage>();
    const FxPrecisionInteger longest("-111111111111111111111111111.5");
    for (const FxPayrollAmount& rate : {FxPayrollAmount(longest, 1, 1), FxPayrollAmount(1, 30, 0)}) {
        wage->SetRate(rate);
        EXPECT_EQ(Outcome(*wage), std::pair(FXBUILD_BADVALUE, true));
    }
    EXPECT_EQ(FxPayrollBuilder().AddPayrollAmount("$1"), FXBUILD_NULLPOINTER);

    FxBuffer buffer(64, 0);
    FxPayrollBuilder builder;
    ASSERT_EQ(builder.Build(&buffer, Make<FxWage>().get(), FXSTRINGS_STRICT, 0), FXBUILD_OK);
    const FailingAllocations failing;
    EXPECT_EQ(builder.AddPayrollAmount("$1"), FXBUILD_NOMEMORY);
}

TEST(PayrollBuilder, AnImpossibleDateFailsButOneNeverSetHasNoText) {
    auto employee = Make<FxEmployee>();
    employee->SetDateHire(FxPayrollDateTime());
    EXPECT_EQ(Written(*employee), "<V.EMP>\n<V.DTHIRE>\n</V.EMP>\n");
    employee->SetDateHire(FxPayrollDateTime(2023, 2, 29));
    EXPECT_EQ(Outcome(*employee), std::pair(FXBUILD_BADVALUE, true));
    EXPECT_EQ(FxPayrollBuilder().AddPayrollDateTime("^@~*"), FXBUILD_NULLPOINTER);
}

TEST(PayrollBuilder, AnEmptyTextIsWrittenInBothStylesButABlankOneFailsInTheTaggedStyle) {
    auto wage = Make<FxWage>();
    EXPECT_EQ(wage->SetPayrollItemName(""), FXSET_OK);
    EXPECT_EQ(Written(*wage), "<V.WAGE>\n<V.PITEMNAME>\n</V.WAGE>\n");
    EXPECT_EQ(Written(*wage, FxBuilder(FXCRLF_LF, 1)), "<V.WAGE>\n<V.PITEMNAME>\n</V.PITEMNAME>\n</V.WAGE>\n");
    wage->SetPayrollItemName(" ");
    EXPECT_EQ(Outcome(*wage), std::pair(FXBUILD_BLANKSTRING, true));

    auto other = Make<FxW2Other>();
    other->SetPayrollItemName("");
    EXPECT_EQ(Written(*other), "<V.W2OTHER>\n<V.PITEMNAME>\n</V.W2OTHER>\n");
}

TEST(PayrollBuilder, AValueWithoutAKeywordFailsWithoutBlame) {
    auto payroll = Make<FxPayroll>();
    payroll->SetPayPeriod(FXPAYFREQ_NOTSET);
    auto tax = Make<FxEmployeeTaxQtd>();
    tax->SetFederalTax(FXFEDTAX_NOTSET);

    FxPayrollBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*payroll, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(text, "<V.PAYROLL>\n");
    EXPECT_EQ(Write(*tax, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(text, "<V.EMPTAXQTD>\n<V.FEDTAX>");
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT", "BADFORMAT"}));
}

}  // namespace
