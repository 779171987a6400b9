#include "cvfxsd32/payroll/setup/values.h"

#include "tests/support/aggregates.h"

namespace {

using namespace test;

std::string Text(const FxPayrollAmount& amount) { return static_cast<const char*>(amount); }

std::string Text(const FxPayrollDateTime& date) {
    FxString text;
    EXPECT_EQ(date.GetDateString(text), 1);
    return std::string(text.View());
}

TEST(PayrollAmount, TheTextDecidesTheKindAndTheKindThePrintedForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"$5", "$5.00"},
        {"$1234.5", "$1234.50"},
        {"$-.25", "$-0.25"},
        {"$1.125", "$1.125"},
        {"7.650%", "7.65%"},
        {"$5%", "5%"},
        {"-.5%", "-0.5%"},
        {"12.50", "12.5"},
        {".5", "0.5"},
        {"-3", "-3"},
        {"^@~*", "^@~*"},
        {"__OFX_EMPTY_STRING__", "^@~*"},
    };
    for (const auto& [text, printed] : cases) {
        for (const char* before : {"$9", "9%", "^@~*"}) {
            FxPayrollAmount amount(before);
            EXPECT_EQ(amount.ConvertStringToFxPrecisionInteger(text), 1) << text;
            EXPECT_EQ(Text(amount), printed) << before;
        }
    }
    EXPECT_EQ(Text(FxPayrollAmount(FXAMOUNT_EMPTY)), "^@~*");
    EXPECT_EQ(Text(FxPayrollAmount(FXAMOUNT_DOLLAR)), "$0.00");
    EXPECT_EQ(Text(FxPayrollAmount(FXAMOUNT_PLAIN)), "0");
    EXPECT_EQ(Text(FxPayrollAmount(765, 2, 1)), "7.65%");
}

TEST(PayrollAmount, RefusesWhatIsNeitherANumberNorExactlyAMarker) {
    for (const char* text :
         {"^@~* ", "^@~", "__ofx_empty_string__", "$", "%", "-$5", "5%%", "", static_cast<const char*>(nullptr)}) {
        FxPayrollAmount amount(FXAMOUNT_EMPTY);
        EXPECT_EQ(amount.ConvertStringToFxPrecisionInteger(text), 0) << (text ? text : "null");
        EXPECT_EQ(amount.IsEmpty(), 0);
        EXPECT_EQ(TakeWarnings().size(), 1u);
    }
}

// Unlike other numbers, an amount never takes a comma for its point, and refuses one that cannot group digits.
TEST(PayrollAmount, ReadsACommaOnlyAsAGroupingMark) {
    const std::pair<const char*, const char*> grouped[] = {
        {"$1,234.50", "$1234.50"},
        {"1,250.5%", "1250.5%"},
        {"-12,345,678", "-12345678"},
        {"$1,00,000.00", "$100000.00"},
        {"12,34,567.5%", "1234567.5%"},
    };
    for (const auto& [text, printed] : grouped) {
        FxPayrollAmount amount;
        EXPECT_EQ(amount.ConvertStringToFxPrecisionInteger(text), 1) << text;
        EXPECT_EQ(Text(amount), printed);
    }
    EXPECT_EQ(TakeWarnings(), Lines{});

    for (const char* text : {"$1,2,3", "12,5%", "$1.234,50", "$1,00", "0,5", "1,234,5%", "$1,00,00", "1.00.000,5"}) {
        FxPayrollAmount amount;
        EXPECT_EQ(amount.ConvertStringToFxPrecisionInteger(text), 0) << text;
        EXPECT_EQ(TakeWarnings().size(), 1u) << text;
    }
}

// A reader takes 28 digits, and the block holds 31 characters: that is room for the sign, the point and the mark of any
// amount that was read, but not always for the zero before the point or the padding to cents.
TEST(PayrollAmount, LongNumbersLoseTheirPaddingButNeverTheirKind) {
    const auto ones = [](size_t count) { return std::string(count, '1'); };
    const std::pair<std::string, std::string> cases[] = {
        {"$" + ones(26), "$" + ones(26) + ".00"},
        {"$" + ones(27), "$" + ones(27)},
        {"$-" + ones(28), "$-" + ones(28)},
        {"$" + ones(26) + ".5", "$" + ones(26) + ".50"},
        {"$" + ones(27) + ".5", "$" + ones(27) + ".5"},
        {"$-" + ones(27) + ".5", "$-" + ones(27) + ".5"},
        {"$-." + ones(27), "$-0." + ones(27)},
        {"$." + ones(28), "$." + ones(28)},
        {"$-.0000000000000000000000000001", "$-.0000000000000000000000000001"},
        {"-." + ones(27) + "%", "-0." + ones(27) + "%"},
        {"-." + ones(28) + "%", "-." + ones(28) + "%"},
        {"-" + ones(27) + ".5%", "-" + ones(27) + ".5%"},
        {"-." + ones(28), "-." + ones(28)},
    };
    for (const auto& [text, printed] : cases) {
        const FxPayrollAmount amount(text.c_str());
        EXPECT_EQ(Text(amount), printed) << text;
        EXPECT_EQ(FxPayrollAmount(printed.c_str()) == amount, 1) << printed << " reads as another amount";
    }
    EXPECT_EQ(TakeWarnings(), Lines{});

    // Only an amount that no text reads as, a percentage in dollars, can be too long to print.
    const FxPrecisionInteger longest(("-" + ones(27) + ".5").c_str());
    EXPECT_EQ(Text(FxPayrollAmount(longest, 1, 1)), "");
    EXPECT_EQ(Text(FxPayrollAmount(FxPrecisionInteger(-15, 1), 1, 1)), "$-1.50%");
}

TEST(PayrollAmount, ComparesOnlyWithItsOwnKind) {
    const struct {
        FxPayrollAmount left, right;
        const char* holding;
    } cases[] = {
        {"$5", "$5.00", "== <= >= "},
        {"$4", "$5", "!= < <= "},
        {"5%", "-5%", "!= > >= "},
        {"$5", "5", "!= "},
        {"5%", "6", "!= "},
        {"^@~*", "^@~*", "!= "},
        {"1", "^@~*", "!= "},
    };
    for (const auto& [a, b, holding] : cases) {
        const auto say = [](uint16_t holds, std::string name) { return holds ? name + " " : ""; };
        EXPECT_EQ(say(a == b, "==") + say(a != b, "!=") + say(a < b, "<") + say(a <= b, "<=") + say(a > b, ">") +
                      say(a >= b, ">="),
                  holding)
            << Text(a) << " and " << Text(b);
    }
}

TEST(PayrollAmount, Arithmetic) {
    const struct {
        FxPayrollAmount left;
        char operation;
        FxPayrollAmount right;
        const char* result;
    } cases[] = {
        {"$1.5", '+', "$2.25", "$3.75"},
        {"$1", '-', "$2.25", "$-1.25"},
        {"5%", '+', "1.2%", "6.2%"},
        {"$1", '+', "5%", "$1.00"},
        {"$1", '-', "1", "$1.00"},
        {"^@~*", '+', "1", "^@~*"},
        {"$1000", '*', "7.65%", "$76.50"},
        {"$10", '*', "5%", "$0.50"},
        {"$.01", '*', "1.45%", "$0.000145"},
        {"$12.5", '*', "40", "$500.00"},
        {"5%", '*', "$2", "10%"},
        {"^@~*", '*', "2", "0"},
        {"$5", '/', "10%", "$50.00"},
        {"$10.00", '/', "3", "$3.33"},
    };
    for (const auto& [a, operation, b, result] : cases) {
        const FxPayrollAmount got = operation == '+'   ? a + b
                                    : operation == '-' ? a - b
                                    : operation == '*' ? a * b
                                                       : a / b;
        EXPECT_EQ(Text(got), result) << Text(a) << operation << Text(b);
    }
    EXPECT_EQ(Text(FxPayrollAmount("-2.5%").absval()), "2.5%");
    EXPECT_EQ(Text(FxPayrollAmount(123, 28, 0) * FxPayrollAmount("1%")), "." + std::string(27, '0') + "12");
}

TEST(PayrollAmount, SettingOneKindEndsTheOther) {
    FxPayrollAmount amount("5%");
    amount.SetDollarKind(1);
    amount.SetPercent(0);
    EXPECT_EQ(Text(amount), "$5.00");
    amount.SetPercent(1);
    EXPECT_EQ(Text(amount), "5%");
}

TEST(PayrollAmountXPT, PrintsNoDollarSignAndItsOwnAssignmentTakesOnlyTheNumber) {
    FxPayrollAmountXPT amount(FXAMOUNT_DOLLAR);
    amount = FxPayrollAmountXPT("5%");
    EXPECT_EQ(Text(amount), "5.00");
    amount = FxPayrollAmount("6%");
    EXPECT_EQ(Text(FxPayrollAmountXPT(amount)), "6%");
}

// Without the dollar sign the padding has a character more room, but a reader still takes no more than 28 digits.
TEST(PayrollAmountXPT, LongNumbersArePaddedOnlyToTheDigitsThatAreRead) {
    const auto ones = [](size_t count) { return std::string(count, '1'); };
    const std::pair<std::string, std::string> cases[] = {
        {"$-" + ones(26), "-" + ones(26) + ".00"},
        {"$-" + ones(27), "-" + ones(27)},
        {"$-" + ones(26) + ".5", "-" + ones(26) + ".50"},
        {"$-" + ones(27) + ".5", "-" + ones(27) + ".5"},
        {"$-." + ones(27), "-0." + ones(27)},
        {"-." + ones(28) + "%", "-." + ones(28) + "%"},
    };
    for (const auto& [text, printed] : cases) {
        const FxPayrollAmountXPT amount(text.c_str());
        EXPECT_EQ(Text(amount), printed) << text;
        const FxPrecisionInteger& number = amount;
        const FxPrecisionInteger& numberRead = FxPayrollAmountXPT(printed.c_str());
        EXPECT_EQ(numberRead == number, 1) << printed;
    }
    EXPECT_EQ(TakeWarnings(), Lines{});
}

TEST(PayrollDateTime, AMarkerEmptiesItAndOnlyARealDateFillsItAgain) {
    EXPECT_EQ(Text(FxPayrollDateTime("__OFX_EMPTY_STRING__")), "^@~*");

    FxPayrollDateTime date(2024, 2, 29, 8, 30, 0, 0);
    EXPECT_EQ(Text(date), "20240229083000");
    EXPECT_EQ(date = "^@~*", 1);
    EXPECT_EQ(date.GetDay(), 29);
    EXPECT_EQ(date = "20230229", 0);
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(Text(date), "^@~*");
    EXPECT_EQ(date = "20230228", 1);
    EXPECT_EQ(Text(date), "20230228");
}

}  // namespace
