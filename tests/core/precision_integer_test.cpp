/*
 * Exercises the decimal number, a 96-bit magnitude with a sign and a scale, and the two derived
 * classes that restrict it. Values are built from text, integers or records, changed or combined,
 * and compared through Exact, so that a wrong scale is caught even where the text hides it.
 * Refused text leaves a warning in the shared list, which TakeWarnings empties between cases. Text
 * conversion and LockBuffer use a buffer that belongs to the object, and a failure to get that
 * buffer is reported through TakeOutOfMemory.
 */
#include "cvfxsd32/core/precision_integer.h"

#include <cstring>

#include "tests/core/value_test.h"
#include "tests/support/allocation.h"

using namespace std::string_literals;

namespace {

using PrecisionInteger = test::ValueTest;
using Number = FxPrecisionInteger;

constexpr char kLargest[] = "79228162514264337593543950335";  // 2^96 - 1

// The conversion points into a buffer of the number, so the text is copied while the number still
// exists.
std::string Text(const Number& number) { return static_cast<char*>(number); }

/// The text and the scale, which the text alone does not show.
std::string Exact(const Number& number) { return Text(number) + "/" + std::to_string(number.Decimal()); }

// (2^64 - 1) * 2^32 + (2^32 - 1) = 2^96 - 1. It is put together in two parts because the integer
// constructors take at most 64 bits.
Number Largest() { return (Number(UINT64_MAX, 0) <<= 32) + Number(UINT32_MAX, 0); }

// Of points and commas, the kind that comes last is the point and stands once; the other groups digits where it can.
// A lone comma that cannot group is the point; any other text with a comma is refused.
TEST_F(PrecisionInteger, ReadsThePointAndTheGroupingMarksAsTheirWriterMeant) {
    // The middle column is the return value. Refused text still leaves its digits in the number:
    // "1.2,5" takes the comma as the point, finds a point that groups nothing, and keeps 12.5 with
    // a warning.
    const std::tuple<const char*, uint16_t, const char*> cases[] = {
        {"1.234,56", 1, "1234.56/2"},
        {"1.000.000,00", 1, "1000000/2"},
        {"0,125", 1, ".125/3"},
        {"-0,500", 1, "-.5/3"},
        {"1,2,3", 0, "123/0"},
        {",,5", 0, "5/0"},
        {"1,5,", 0, "15/0"},
        {"1,234,5", 0, "12345/0"},
        {"1.2,5", 0, "12.5/1"},
        {"1,23.4", 0, "123.4/1"},
        {",", 0, "0/0"},
        {"-", 0, "-0/0"},
        {".", 0, "0/0"},
        {"+", 0, "0/0"},
        {"-.", 0, "-0/0"},
        // A lone comma groups only after one to three digits that do not begin with 0, and before exactly three.
        {"1,234", 1, "1234/0"},
        {"12,345", 1, "12345/0"},
        {"012,345", 1, "12.345/3"},
        {"1234,567", 1, "1234.567/3"},
        {",5", 1, ".5/1"},
        {"-100,00", 1, "-100/2"},
        {"1,", 1, "1/0"},
        // Grouping marks before the point.
        {"-1,234,567.8", 1, "-1234567.8/1"},
        {"+12.345.678,90", 1, "12345678.9/2"},
        {"1,234.", 1, "1234/0"},
        {"1234.567,89", 0, "1234567.89/2"},
        {"0.123,45", 0, "123.45/2"},
        {",123.45", 0, "123.45/2"},
        {"1,,234.5", 0, "1234.5/1"},
        {"1.234,5.6", 0, "1.23456/5"},
        {"1,234.5,6", 0, "1234.56/2"},
        {"1.234.567", 0, "1.234567/6"},  // points alone never group
        // Commas in lakhs: one or two digits, then pairs, then three before the point or the end.
        {"1,00,000.00", 1, "100000/2"},
        {"12,34,567.00", 1, "1234567/2"},
        {"10,00,000", 1, "1000000/0"},
        {"-2,50,000.50", 1, "-250000.5/2"},
        {"1,23,45,67,890", 1, "1234567890/0"},
        {"1,00,00", 0, "10000/0"},
        {"1,0,000", 0, "10000/0"},
        {"1,000,00.5", 0, "100000.5/1"},
        {"1,00,000,000", 0, "100000000/0"},
        {"123,45,678", 0, "12345678/0"},
        {"01,00,000", 0, "100000/0"},
        {"1,00,000,5", 0, "1000005/0"},
        {"1.00.000", 0, "1/5"},
        {"1.00.000,50", 0, "100000.5/2"},
        {"1,00.000,5", 0, "100.0005/4"},
    };
    for (const auto& [text, accepted, expected] : cases) {
        // A negative start with scale 9 exposes a sign, digit or scale that the conversion fails
        // to reset.
        Number number(-99, 9);
        EXPECT_EQ(number.ConvertStringToFxPrecisionInteger(text), accepted) << text;
        EXPECT_EQ(Exact(number), expected) << text;
        EXPECT_EQ(TakeWarnings(), accepted ? Codes{} : Codes{FXPW_BADFORMAT}) << text;
    }
}

TEST_F(PrecisionInteger, ReadsAndWritesText) {
    // The scale counts the decimals as typed, trailing zeros included, while the written text
    // drops them: "100.00" is 100 with scale 2.
    const std::pair<const char*, const char*> cases[] = {
        {"-1234.56", "-1234.56/2"},
        {"1,234.50", "1234.5/2"},
        {"2500,50", "2500.5/2"},
        {"12,5", "12.5/1"},
        {"1234,5678", "1234.5678/4"},
        {"-32,768.00", "-32768/2"},
        {"1,234.5678", "1234.5678/4"},
        {"12,345,678", "12345678/0"},
        {"+007", "7/0"},
        {"100", "100/0"},
        {"100.00", "100/2"},
        {"-0.50", "-.5/2"},
        {"0.005", ".005/3"},
        {"0.00", "0/2"},
        {"18446744073709551616", "18446744073709551616/0"},
        {"-12345678901234567890.12345670", "-12345678901234567890.1234567/8"},
        {".0000000000000000000000000001", ".0000000000000000000000000001/28"},
    };
    for (const auto& [text, expected] : cases) {
        Number number(-99, 9);
        EXPECT_EQ(number.ConvertStringToFxPrecisionInteger(text), 1) << text;
        EXPECT_EQ(Exact(number), expected);
    }
    // Checked once after the loop, so a warning from any case above fails here.
    EXPECT_EQ(TakeWarnings(), Codes{});
}

TEST_F(PrecisionInteger, RefusedTextWarnsOnceAndKeepsWhatWasRead) {
    // A minus sign counts wherever it stands, so "12-3" leaves -123. At most 28 digits are kept,
    // which cuts the last 9 of the 29-digit number. Leading zeros use up none of that room, so the
    // 12 at the end of the last text survives.
    const std::tuple<const char*, FxParseWarning, const char*> cases[] = {
        {"", FXPW_BADFORMAT, "0/0"},
        {"12-3", FXPW_BADFORMAT, "-123/0"},
        {"1+2 x", FXPW_BADFORMAT, "12/0"},
        {"1.2.3", FXPW_BADFORMAT, "1.23/2"},
        {"12345678901234567890123456789", FXPW_TOOLONG, "1234567890123456789012345678/0"},
        {"1.00000000000000000000000000009", FXPW_TOOLONG, "1/27"},
        {"x00000000000000000000000000000012", FXPW_BADFORMAT, "12/0"},
    };
    for (const auto& [text, warning, kept] : cases) {
        Number number(7, 0);
        EXPECT_EQ(number.ConvertStringToFxPrecisionInteger(text), 0) << text;
        EXPECT_EQ(Exact(number), kept);
        EXPECT_EQ(WarningTexts(), Texts{text + "|"s});
        EXPECT_EQ(TakeWarnings(), Codes{warning}) << text;
    }
}

TEST_F(PrecisionInteger, DerivedClassesValidateAssignedTextButNotConstructorText) {
    // Construction from text does not apply the percent range, so 150 raises no warning;
    // conversion and assignment below do.
    FxPercent percent("150");
    EXPECT_EQ(TakeWarnings(), Codes{});
    for (const char* text : {"0", "100.00"}) EXPECT_EQ(percent.ConvertStringToFxPrecisionInteger(text), 1) << text;
    // Both ends of 0 to 100 are allowed, but zero with a minus sign is not. The refused text is
    // stored all the same, so a caller has to look at the warning or the result.
    for (const char* text : {"100.01", "-0"}) {
        percent = text;
        EXPECT_EQ(Text(percent), text);
        EXPECT_EQ(TakeWarnings(), Codes{FXPW_BADFORMAT}) << text;
    }
    // The value 1 would be in range; it is the scale of 30 that makes it invalid, as 29 is the
    // highest accepted.
    EXPECT_FALSE(FxPercent(1, 30).IsValid());

    FxPosPrecisionInteger price;
    EXPECT_EQ(price.ConvertStringToFxPrecisionInteger("0"), 1);
    EXPECT_EQ(price.ConvertStringToFxPrecisionInteger("-0"), 0);
    EXPECT_FALSE(FxPosPrecisionInteger(1, 30).IsValid());
}

TEST_F(PrecisionInteger, WritesTheExtremes) {
    EXPECT_EQ(Text(Number::FxPIOctillion), "1" + std::string(27, '0'));
    EXPECT_EQ(Text(Number::FxPITenPentillion), "1" + std::string(19, '0'));
    EXPECT_EQ(Text(Number::FxOneHundred), "100");
    // The magnitude 2^31 does not fit a signed 32-bit integer, so it cannot be formed by negating
    // the argument in its own type. The next line asks the same of 64 bits.
    EXPECT_EQ(Text(Number(INT32_MIN, 0)), "-2147483648");
    EXPECT_EQ(Text(Number(INT64_MIN, 1)), "-922337203685477580.8");
    EXPECT_EQ(Text(Number(-5, 30)), "0");

    Number longest = Largest();
    longest.Negate();
    // With 29 decimals all 29 digits follow the point. Sign and point make 31 characters, the
    // longest text a number can have. Scale 30 is refused and leaves the 29 in place.
    EXPECT_EQ(longest.SetDecimal(29), 1);
    EXPECT_EQ(longest.SetDecimal(30), 0);
    EXPECT_EQ(Text(longest), "-."s + kLargest);
}

TEST_F(PrecisionInteger, Arithmetic) {
    // Results wrap at 96 bits, so the largest value plus 2 is 1. Products add the scales. A
    // quotient takes the scale of the dividend less that of the divisor, at least 0, and is cut,
    // not rounded: 1 / 0.3 gives 3. Division by zero returns the dividend. A difference of zero is
    // positive, but a product or quotient of zero can keep a minus sign.
    const std::pair<Number, std::string> cases[] = {
        {Number("1.5") + "2.25", "3.75/2"},
        {Number("1.25") - Number("3"), "-1.75/2"},
        {Number("-1.50") - Number("-1.5"), "0/2"},
        {Number("-0") - Number("0"), "0/0"},
        {Largest() + "2", "1/0"},
        {Number("1.5") * "-0.20", "-.3/3"},
        {Number("0") * "-5", "-0/0"},
        {Number("123456789012345") * "98765432109876", "12193263113702045407560419220/0"},
        {Largest() * Largest(), "1/0"},
        {Number("10.00") / "3", "3.33/2"},
        {Number("1") / "0.3", "3/0"},
        {Number("1.5") / "0.25", "6/0"},
        {Number("-1") / "3", "-0/0"},
        {Number("-7") / "-1", "7/0"},
        {Number("5.0") / "0", "5/1"},
        {Number("0.00") / "-3", "0/2"},
        {Largest() / "1", kLargest + "/0"s},
        {Number("-1.25").Mul10(), "-12.5/2"},
        {Number("1.25").Div10(), ".12/2"},
        {Number("-1.20").abs(), "1.2/2"},
        {Number("-12.7").Integer(), "-12/0"},
        {Number("-0.5").Integer(), "-0/0"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(Exact(result), expected);
}

TEST_F(PrecisionInteger, ChangesInPlace) {
    Number number("1.99");
    // Lowering the scale cuts digits, 1.99 to 1.9. Raising it again only adds zeros.
    number.Decimal(1);
    EXPECT_EQ(Exact(number), "1.9/1");
    number.Decimal(4);
    // The operand is the target itself, so it must be read before it is overwritten.
    number += number;
    EXPECT_EQ(Exact(number), "3.8/4");

    number = -1;
    // Unlike the built-in operators, << and >> change their operand and return it, which is why
    // the bare statement with >> below has an effect.
    EXPECT_EQ(&(number << 95), &number);
    EXPECT_EQ(number.GetMSBytes(), 0x8000'0000);
    number >> 92;
    // 2^95 shifted right by 92 is 2^3, and the sign is untouched.
    EXPECT_EQ(Exact(number), "-8/0");
    // A shift beyond the 96 bits clears the magnitude but leaves the sign, hence "-0".
    number <<= 128;
    EXPECT_EQ(Text(number), "-0");
    // The first round turns -0 into 0 and the second must leave it, as Negate gives zero no minus
    // sign.
    for (int i = 0; i < 2; ++i) {
        number.Negate();
        EXPECT_EQ(Text(number), "0");
    }
}

TEST_F(PrecisionInteger, ComparesExactlyWhateverTheScales) {
    // Strictly ascending, with -0 below 0. The scales 60'000 and 29 differ far too much to be
    // aligned by multiplying within 96 bits, yet the smaller number must still come out above
    // zero.
    const Number ascending[] = {"-10", "-1.51", "-1.5", "-0", "0", Number(1, 60'000), Number(1, 29), "1.5", Largest()};
    for (const Number& a : ascending) {
        for (const Number& b : ascending) {
            SCOPED_TRACE(Exact(a) + " and " + Exact(b));
            // The elements share one array, so the order of their addresses is the expected order
            // of their values.
            EXPECT_EQ(a == b, &a == &b);
            EXPECT_EQ(a != b, &a != &b);
            EXPECT_EQ(a < b, &a < &b);
            EXPECT_EQ(a <= b, &a <= &b);
            EXPECT_EQ(a > b, &a > &b);
            EXPECT_EQ(a >= b, &a >= &b);
        }
    }
    EXPECT_TRUE(Number("1.50") == Number("1.5"));
    EXPECT_TRUE((Number(1, 0) <<= 95) != Number(0, 1)) << "2^95 times ten wraps to zero";
    EXPECT_TRUE(Number("0.0") == 0 && Number("-2") < 0 && 3 > Number("2.5") && Number("2.50") == "2.5");
}

TEST_F(PrecisionInteger, MachineIntegersIgnoreTheScale) {
    const Number number("-3.25");
    // The digits are taken without the point, so -3.25 gives -325. The unsigned getter below drops
    // the sign too.
    EXPECT_EQ(number.GetFxINT64(), -325);
    EXPECT_EQ(number.GetFxSLong(), -325);
    EXPECT_EQ(number.GetFxSShort(), -325);
    EXPECT_EQ(number.GetFxUShort(), 325);
    EXPECT_EQ(Number(0x5'0000'0007, 0).GetSSBytes(), 5u);

    const std::pair<uint16_t (Number::*)() const, uint16_t> widths[] = {
        {&Number::FitInASShort, 15},
        {&Number::FitInAUShort, 16},
        {&Number::FitInASLong, 31},
        {&Number::FitInAULong, 32},
        {&Number::FitInASInt64, 63},
        {&Number::FitInAUInt64, 64},
    };
    for (const auto& [fits, bits] : widths) {
        // The limit is minus 2^bits, the first magnitude that does not fit. Adding 1 brings it to
        // 2^bits - 1, which fits even the unsigned types because the sign is ignored. So -32768
        // does not count as fitting a signed short, while -65535 fits an unsigned one.
        const Number limit = Number(-1, 0) <<= bits;
        EXPECT_FALSE((limit.*fits)()) << bits;
        EXPECT_TRUE(((limit + "1").*fits)()) << bits;
    }
}

TEST_F(PrecisionInteger, ByteRecord) {
    Number number("-1.50");
    uint16_t length = 0;
    char* record = number.LockBuffer();
    number.ExportBinary(record, &length);
    // The record keeps 150 with scale 2, so the trailing zero of -1.50 is not lost. The length is
    // needed because the bytes contain zeros.
    EXPECT_EQ(std::string(record, length), "\1\0\x96\0\0\0\0\0\0\0\0\0\0\0\xFF\xFF\2\0\0\0"s);

    Number copy;
    copy.ImportBinary(record);
    EXPECT_EQ(Exact(copy), "-1.5/2");
    Largest().ExportBinary(record, &length);
    copy.ImportBinary(record);
    EXPECT_EQ(Text(copy), kLargest);

    // An unknown version and a null record are both ignored, and the number keeps its value.
    record[0] = 2;
    number.ImportBinary(record);
    number.ImportBinary(nullptr);
    EXPECT_EQ(Exact(number), "-1.5/2");
}

// A record can hold any sign, but a value is written with one of two, and read so.
TEST_F(PrecisionInteger, ByteRecordOfAnotherSignIsPositive) {
    for (const std::string& record :
         {"\1\0\5\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s, "\1\0\5\0\0\0\0\0\0\0\0\0\0\0\x2B\x9C\0\0"s}) {
        Number imported;
        imported.ImportBinary(record.data());
        EXPECT_EQ(imported.Sign(), 1);
        EXPECT_EQ(Text(imported), "5");
        // Equality takes the sign into account, so a stored sign of another value would make this
        // 5 differ from a plain one.
        EXPECT_TRUE(imported == Number("5"));
    }
}

TEST_F(PrecisionInteger, BuffersStayWithTheirObject) {
    Number number("1");
    const char* text = number;
    const Number copy(number);
    // Assignment copies the value, not the buffer, so the old pointer stays good. It shows "2"
    // only once the conversion below has rewritten the text.
    number = Number("2");
    EXPECT_NE(static_cast<char*>(copy), text);
    EXPECT_EQ(static_cast<char*>(number), text);
    EXPECT_STREQ(text, "2");
}

TEST_F(PrecisionInteger, OnlyTheBuffersNeedMemory) {
    // Allocations fail before the number exists, which shows that construction and Format into the
    // caller's array need none.
    test::FailingAllocations failing;
    FxPercent rate("12.50");
    char scratch[Number::kTextSize];
    EXPECT_EQ(rate.Format(scratch), "12.5");
    EXPECT_FALSE(TakeOutOfMemory());
    // Without memory the conversion returns null, so its result must be checked before use.
    EXPECT_EQ(static_cast<char*>(rate), nullptr);
    EXPECT_TRUE(TakeOutOfMemory());
    EXPECT_EQ(rate.LockBuffer(), nullptr);
    EXPECT_TRUE(TakeOutOfMemory());
}

TEST_F(PrecisionInteger, SubclassSuppliesItsTextAndReachesTheHelpers) {
    struct Masked : Number {
        using Number::Bit, Number::MSD, Number::Number;
        // Overwrites the text in the buffer of the base class and returns that same buffer. Format
        // has to go through this virtual conversion to yield the mask.
        operator char*() const override { return std::strcpy(Number::operator char*(), "***"); }
    };
    char scratch[Number::kTextSize];
    EXPECT_EQ(Masked("5").Format(scratch), "***");
    // The digits count without the point: 1005 has its first digit at position 3, counted from 0.
    // A negative number yields 0.
    EXPECT_EQ(Masked("100.5").MSD(), 3);
    EXPECT_EQ(Masked("-100").MSD(), 0);
    // The result is the bit within its 32-bit word: bit 34 is bit 2 of the second word, hence 4.
    // Bit 2 of the lowest word is not set.
    EXPECT_EQ(Masked(int64_t{1} << 34, 0).Bit(34), 4u);
    EXPECT_EQ(Masked(int64_t{1} << 34, 0).Bit(2), 0u);
}

}  // namespace
