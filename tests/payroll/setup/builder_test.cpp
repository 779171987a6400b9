/*
 * Checks how the payroll builder turns amounts, dates, texts and keywords into text, and how it
 * fails when it cannot. Setters accept values that have no written form, so such errors surface
 * during writing as a status. Amounts, dates and blank texts also leave the failing object in the
 * builder, but a missing keyword does not. Some cases use a plain FxBuilder to show which output
 * depends on the builder and which on the object's class.
 */
#include "cvfxsd32/payroll/setup/builder.h"

#include "cvfxsd32/payroll/setup/employee.h"
#include "cvfxsd32/payroll/setup/totals.h"
#include "tests/support/aggregates.h"
#include "tests/support/allocation.h"

namespace {

using namespace test;

/// The status of writing the object, and whether the builder blames the object for it.
std::pair<FxBuildStatus, bool> Outcome(const FxDataObj& object) {
    // A fresh builder for each call keeps the blame of an earlier failure out of the result.
    FxPayrollBuilder builder;
    std::string text;
    const FxBuildStatus status = Write(object, text, builder);
    return {status, builder.GetFailingObject() == &object};
}

TEST(PayrollBuilder, AHostsOverridesWriteThePayrollValues) {
    // The overrides replace just the value, while the tags around it stay the same. This works
    // only as long as the objects send their amounts and dates through these two virtual methods.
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
    // With this builder the wage closes its text element but not its amount. V.W2OTHER leaves even
    // the same text element open, so the closing tag depends on the class as well as on the
    // builder.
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
    // No build has been started on this builder, so it has nowhere to write and reports that
    // before looking at the amount.
    EXPECT_EQ(FxPayrollBuilder().AddPayrollAmount("$1"), FXBUILD_NULLPOINTER);

    FxBuffer buffer(64, 0);
    FxPayrollBuilder builder;
    // Building an empty wage first gives the builder its buffer, which takes the next call past
    // the null check. The failing allocations start only afterwards, or this build would be hit as
    // well.
    ASSERT_EQ(builder.Build(&buffer, Make<FxWage>().get(), FXSTRINGS_STRICT, 0), FXBUILD_OK);
    const FailingAllocations failing;
    EXPECT_EQ(builder.AddPayrollAmount("$1"), FXBUILD_NOMEMORY);
}

// A reader takes 28 digits, whatever marks the amount's kind: one of more fails the build.
TEST(PayrollBuilder, AnAmountOfMoreDigitsThanAReaderTakesFails) {
    const FxPrecisionInteger largest(std::string(28, '9').c_str());
    // Doubling 28 nines gives 19999999999999999999999999998, which has 29 digits, one too many.
    const FxPrecisionInteger twiceLargest = largest + largest;
    // The last two arguments of each amount mark it as a percentage and as dollars. Digits count
    // after trailing zeros are dropped: 10 with 29 decimal places prints as 28 digits and passes,
    // while 1 with 29 places needs all 29 and fails. Neither a sign nor a kind changes the limit.
    const struct {
        FxPayrollAmount rate;
        const char* written;  // null when the build fails
    } cases[] = {
        {FxPayrollAmount(largest, 0, 1), "$9999999999999999999999999999"},
        {FxPayrollAmount(largest, 0, 0), "9999999999999999999999999999"},
        {FxPayrollAmount(FxPrecisionInteger(10, 29), 1, 0), ".0000000000000000000000000001%"},
        {FxPayrollAmount(twiceLargest, 0, 1), nullptr},
        {FxPayrollAmount(twiceLargest, 0, 0), nullptr},
        {FxPayrollAmount(FxPrecisionInteger(1, 29), 1, 0), nullptr},
        {FxPayrollAmount(FxPrecisionInteger(-1, 29), 0, 0), nullptr},
    };
    for (const auto& [rate, written] : cases) {
        SCOPED_TRACE(written ? written : "refused");
        auto wage = Make<FxWage>();
        wage->SetPayrollItemID("7");
        wage->SetRate(rate);
        FxPayrollBuilder builder;
        std::string text;
        EXPECT_EQ(Write(*wage, text, builder, /*checkRequired=*/true), written ? FXBUILD_OK : FXBUILD_BADVALUE);
        if (!written) {
            EXPECT_EQ(builder.GetFailingObject(), wage.get());
            continue;
        }
        EXPECT_EQ(text, "<V.WAGE>\n<V.PITEMID>7\n<V.RATE>" + std::string(written) + "\n</V.WAGE>\n");
        // The amount read back must equal the one set, so no digit may be lost on the way.
        EXPECT_EQ(Read<FxWage>(text)->GetRate() == rate, 1);
    }
}

TEST(PayrollBuilder, AnImpossibleDateFailsButOneNeverSetHasNoText) {
    auto employee = Make<FxEmployee>();
    // A default date counts as set, so its tag is written with nothing after it.
    employee->SetDateHire(FxPayrollDateTime());
    EXPECT_EQ(Written(*employee), "<V.EMP>\n<V.DTHIRE>\n</V.EMP>\n");
    // 2023 is not a leap year, so February 29 does not exist. The date can be constructed and set,
    // and is refused only on writing.
    employee->SetDateHire(FxPayrollDateTime(2023, 2, 29));
    EXPECT_EQ(Outcome(*employee), std::pair(FXBUILD_BADVALUE, true));
    EXPECT_EQ(FxPayrollBuilder().AddPayrollDateTime("^@~*"), FXBUILD_NULLPOINTER);
}

TEST(PayrollBuilder, AnEmptyTextIsWrittenInBothStylesButABlankOneFailsInTheTaggedStyle) {
    auto wage = Make<FxWage>();
    EXPECT_EQ(wage->SetPayrollItemName(""), FXSET_OK);
    EXPECT_EQ(Written(*wage), "<V.WAGE>\n<V.PITEMNAME>\n</V.WAGE>\n");
    // The flag of 1 adds the closing tag, and the empty text is kept in both styles.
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
    // The same builder and text serve both writes, and the second result holds nothing of the
    // first, so each write starts afresh.
    EXPECT_EQ(Write(*payroll, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(text, "<V.PAYROLL>\n");
    EXPECT_EQ(Write(*tax, text, builder), FXBUILD_BADVALUE);
    // The pay period fails before its tag is written, but the federal tax only after it. The text
    // left by a failed build may therefore end in the middle of an element.
    EXPECT_EQ(text, "<V.EMPTAXQTD>\n<V.FEDTAX>");
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT", "BADFORMAT"}));
}

}  // namespace
