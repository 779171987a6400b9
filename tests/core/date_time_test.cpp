/*
 * Exercises the date and time values through their public interface: text in and out, zones,
 * arithmetic, comparison, counts of seconds and byte records. Most tests walk a table, assign a
 * text or number, write the value back and compare it with the expected text. Refusals show in two
 * ways, as a zero result and as entries in a shared warning list. WarningTexts reads that list
 * without emptying it and TakeWarnings empties it, so a test that needs both calls them in that
 * order, and each case takes its warnings before the next one begins.
 */
#include "cvfxsd32/core/date_time.h"

#include <cstdlib>
#include <ctime>

#include "tests/core/value_test.h"
#include "tests/support/allocation.h"

using namespace std::string_literals;

namespace {

using DateTime = test::ValueTest;

// GetDateString answers zero for a value it will not write, which becomes the word "invalid", so
// one string comparison covers both outcomes. The characters are copied out because the FxString
// ends with the call.
std::string Text(const FxDateTimeBase& date) {
    FxString text;
    return date.GetDateString(text) ? std::string(text.View()) : "invalid";
}

// Writes the time part alone, so it also works on a value whose date is not valid.
std::string TimeText(const FxDateTimeBase& time) {
    FxString text;
    return time.GetTimeString(text) ? std::string(text.View()) : "invalid";
}

// The length from ExportBinary decides how much is copied, since a record contains zero bytes that
// would end a C string early. The export must come before the return, which reads the same buffer
// again.
std::string Record(FxDateTime date) {
    uint16_t length = 0;
    date.ExportBinary(date.LockBuffer(), &length);
    return {date.LockBuffer(), length};
}

TEST_F(DateTime, ReadsAndWritesText) {
    // Fractions are cut to milliseconds, not rounded: .009999 gives .009. Midnight without a zone
    // is written as the bare date, while a zone forces the full form, so "20240315[-5:CDT]" gains
    // 000000.000. Text after the closing bracket is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"20240229", "20240229"},
        {"20000229000000.000[0:GMT]", "20000229"},
        {"2024031509", "20240315090000"},
        {"202403150930", "20240315093000"},
        {"00010101235959.", "00010101235959"},
        {"20240315093000.5[-5:EST]", "20240315093000.500[-5:EST]"},
        {"20240315093000.05", "20240315093000.050"},
        {"20240315093000.0500", "20240315093000.050"},
        {"20240315093000.009999", "20240315093000.009"},
        {"20240315093000.000000", "20240315093000"},
        {"20240315[-5:CDT]", "20240315000000.000[-5:CDT]"},
        {"20240315093000[-3.5:NST]", "20240315093000.000[-3.50:NST]"},
        {"20240315093000[-0.5]", "20240315093000.000[-0.50]"},
        {"20240315093000[+12.05:XYZ]rest", "20240315093000.000[12.05:XYZ]"},
    };
    for (const auto& [text, expected] : cases) {
        // The starting value has every field set, so anything an assignment fails to reset shows
        // up in the result. "20240229", for example, must clear 01:02:03.004 as well as the zone.
        FxDateTime date("19991231010203.004[1.25:OLD]");
        EXPECT_EQ(date = text, 1) << text;
        EXPECT_EQ(Text(date), expected);
        EXPECT_EQ(TakeWarnings(), Codes{}) << text;
    }
    EXPECT_EQ(TimeText(FxTime("093000.005")), "093000.005");
    // Unlike the date form, the time form leaves out zero milliseconds even when a zone follows.
    EXPECT_EQ(TimeText(FxTime("0930[-5:EST]")), "093000[-5:EST]");
    EXPECT_EQ(TimeText(FxTime("")), "000000");
}

TEST_F(DateTime, RefusesBadDates) {
    // A date needs eight digits before its range is looked at. 1900 divides by 100 but not by 400,
    // so it has no February 29, while the table above accepts 20000229.
    const std::pair<const char*, FxParseWarning> cases[] = {
        {nullptr, FXPW_NULLPOINTER},
        {"2024031", FXPW_BADFORMAT},
        {"2024A315", FXPW_BADFORMAT},
        {"2024031 ", FXPW_BADFORMAT},
        {"20240230", FXPW_OUTOFRANGE},
        {"19000229", FXPW_OUTOFRANGE},
        {"20241301", FXPW_OUTOFRANGE},
        {"20240001", FXPW_OUTOFRANGE},
        {"20240100", FXPW_OUTOFRANGE},
    };
    for (const auto& [text, warning] : cases) {
        // Starting from a valid date shows that a refused text does not leave the old date
        // standing.
        FxDateTime date("20240315");
        EXPECT_EQ(date = text, 0);
        EXPECT_EQ(Text(date), "invalid");
        EXPECT_EQ(WarningTexts(), Texts{(text ? text : "") + "|ConvertStringToFxDateTime"s});
        EXPECT_EQ(TakeWarnings(), Codes{warning});
    }
}

TEST_F(DateTime, RefusesBadTimes) {
    // Some values would pass if they were narrowed to 16 bits before the range check: 65531 would
    // turn into -5 and 66000 into 464.
    const std::pair<FxParseWarning, Texts> cases[] = {
        {FXPW_BADFORMAT,
         {"093",
          "09x0",
          "0930.5",
          "0930001",
          "093000-0500",
          "09:30",
          "093000.5x",
          "093000.00000x",
          "[--5]",
          "[-5.123]",
          "[5.-1]",
          "[1.2.3]",
          "[:EST]",
          "[EST]"}},
        {FXPW_OUTOFRANGE,
         {"24", "0060", "000060", "093000.1234", "093000.66000", "[13]", "[-13]", "[65531]", "[99999999999999999999]"}},
    };
    for (const auto& [warning, texts] : cases) {
        for (const std::string& text : texts) {
            EXPECT_EQ(FxTime().ConvertStringToFxTime(text.c_str()), 0) << text;
            EXPECT_EQ(TakeWarnings(), Codes{warning}) << text;
        }
    }
}

TEST_F(DateTime, EachFailingStepNamesItself) {
    // The hour is 25 and PST does not go with -5. Warnings arrive innermost first: the zone, then
    // the time with only its own part of the text, then the whole conversion.
    const FxDateTime date("202403152530[-5:PST]");
    EXPECT_EQ(WarningTexts(),
              (Texts{"PST|SetTimeZone (time zone mismatch",
                     "2530[-5:PST]|ConvertStringToFxTime",
                     "202403152530[-5:PST]|ConvertStringToFxDateTime"}));
    EXPECT_EQ(TakeWarnings(), (Codes{FXPW_BADFORMAT, FXPW_OUTOFRANGE, FXPW_BADFORMAT}));
    // The failed time step leaves the hour as it was read, while the date reads as year 0, so the
    // fields of a refused value are not all cleared.
    EXPECT_EQ(date.GetHour(), 25);
    EXPECT_EQ(date.GetYear(), 0);

    const FxTime time("0930[x]");
    // A zone that cannot be extracted is reported by that step alone; the time conversion adds no
    // second warning.
    EXPECT_EQ(WarningTexts(), Texts{"[x]|ExtractTimeZone"});
}

// A value that the text form cannot hold is invalid, however it came: an offset whose hundredths have the other sign
// than its hours, or more than 99 of them, and a year beyond 9999. A reader makes none.
TEST_F(DateTime, AnOffsetOrYearThatNoTextHoldsIsInvalidHoweverItCame) {
    EXPECT_EQ(Text(FxDateTime(2024, 3, 4, 9, 30, 0, 0, -3, -50)), "20240304093000.000[-3.50]");
    EXPECT_EQ(Text(FxDateTime(2024, 3, 4, 9, 30, 0, 0, 5, -30)), "invalid");
    EXPECT_EQ(Text(FxDateTime(2024, 3, 4, 9, 30, 0, 0, -1, -150)), "invalid");
    EXPECT_EQ(Text(FxDateTime(10000, 3, 2, 9, 30)), "invalid");
    EXPECT_EQ(TimeText(FxTime(0, 0, 0, 9, 30, 0, 0, -5, 30)), "invalid");

    FxDateTime offset;
    // SetTimeZone reports success even for parts of opposite sign. The contradiction only shows in
    // IsValidTime, so a caller can't rely on the return value for that.
    EXPECT_EQ(offset.SetTimeZone("", 5, -30), 1);
    EXPECT_EQ(offset.IsValidTime(), 0);

    // Version 4, 2024-03-04 09:30:00.000, 5 hours and -30 hundredths, no name
    const std::string record = "\x04\x00\xE8\x07\x03\x04\x09\x1E\x00\x00\x00\x05\x00\xE2\xFF***\x00\x00\x00"s;
    FxDateTime imported;
    imported.ImportBinary(record.data());
    // The import stores both parts as they stand; the refusal comes when the value is written.
    EXPECT_EQ(imported.GetGMTOffset(), 5);
    EXPECT_EQ(imported.GetGMTOffsetFraction(), -30);
    EXPECT_EQ(Text(imported), "invalid");

    EXPECT_EQ(FxTime().ConvertStringToFxTime("[5.-30]"), 0);
    EXPECT_EQ(TakeWarnings(), Codes{FXPW_BADFORMAT});
}

TEST_F(DateTime, SloppyZonesAreAcceptedWithWarnings) {
    // The number is how many bad-format warnings the text causes. A name that is too long is cut,
    // CEST to CES, but one with a forbidden character is dropped whole and the offset stays.
    const std::tuple<const char*, const char*, size_t> cases[] = {
        {"[]", "000000", 1},
        {"[-5", "000000[-5]", 1},
        {"[-5:]", "000000[-5]", 1},
        {"[-5:EST", "000000[-5:EST]", 1},
        {"[2:CEST]", "000000[2:CES]", 1},
        {"[-5:est]", "000000[-5:est]", 1},
        {"[-5:ES]", "000000[-5:ES]", 2},
        {"[1:<AB]", "000000[1]", 1},
        {"[-5:E&T]", "000000[-5]", 1},
    };
    for (const auto& [text, expected, warnings] : cases) {
        FxTime time;
        EXPECT_EQ(time = text, 1) << text;
        EXPECT_EQ(TimeText(time), expected);
        EXPECT_EQ(TakeWarnings(), Codes(warnings, FXPW_BADFORMAT)) << text;
    }
}

TEST_F(DateTime, SetsOnlyZoneNamesThatReadBack) {
    const std::string longName(100, 'Z');
    const Texts none;
    // The columns are the name, the offset in hours, the name kept and the warnings. A mismatch
    // such as PST at -5 only warns and keeps the name. A closing bracket is refused because it
    // would end the zone early when read back; an opening bracket or a colon does no harm.
    const std::tuple<std::string, int16_t, const char*, Texts> cases[] = {
        {"", 1, "", none},
        {"A", 1, "A", none},
        {"a:[", 1, "a:[", none},
        {"PST", -5, "PST", {"PST|SetTimeZone (time zone mismatch"}},
        {"ABCD", 1, "", {"ABCD|SetTimeZone"}},
        {"ABCD", -5, "", {"ABCD|SetTimeZone"}},
        {"<B>", 1, "", {"<B>|SetTimeZone"}},
        {"A]B", 1, "", {"A]B|SetTimeZone"}},
        {"]", 1, "", {"]|SetTimeZone"}},
        {"E&T", 1, "", {"E&T|SetTimeZone"}},
        {longName, 1, "", {longName + "|SetTimeZone"}},
    };
    for (const auto& [name, hours, kept, warnings] : cases) {
        SCOPED_TRACE(name);
        // The old name makes a refusal visible: the result must be empty, not OLD.
        FxDateTime date("20240315093000.000[2:OLD]");
        // The call returns 1 and takes the offset even when it refuses the name.
        EXPECT_EQ(date.SetTimeZone(name.c_str(), hours), 1);
        EXPECT_EQ(WarningTexts(), warnings);
        TakeWarnings();
        EXPECT_EQ(date.GetTimeZone().View(), kept);
        EXPECT_EQ(date.GetGMTOffset(), hours);

        FxString written;
        ASSERT_TRUE(date.GetDateString(written));
        const FxDateTime read(static_cast<const char*>(written));
        EXPECT_EQ(read.GetTimeZone().View(), kept) << written.View();
        // Equality compares instants and says nothing about the name, which is why the name has
        // its own check above.
        EXPECT_EQ(read, date);
        TakeWarnings();
    }

    // A zone at offset 0 is not written, nor its name, which the value keeps
    FxDateTime utc("20240315093000.000[0:GMT]");
    EXPECT_EQ(utc.GetTimeZone(), "GMT");
    utc.SetTimeZone("ABC", 0, 0);
    EXPECT_EQ(utc.GetTimeZone(), "ABC");
    EXPECT_EQ(Text(utc), "20240315093000");
    EXPECT_TRUE(FxDateTime(Text(utc).c_str()).GetTimeZone().IsEmpty());
    EXPECT_EQ(TakeWarnings(), Codes{});
}

TEST_F(DateTime, LongZoneNameIsKeptAndCopied) {
    const std::string name(100, 'Z');
    fx::ZoneName copy;
    {
        fx::ZoneName held;
        held.Assign(name);
        // The source ends with this block, so the copy must own its 100 characters for the check
        // below to hold.
        copy = held;
    }
    EXPECT_EQ(copy.View(), name);
    // The text has room for every field at its widest, even where a subclass lets such a value be written.
    struct Unchecked : FxDateTime {
        using FxDateTime::FxDateTime;
        // The writer asks these virtual functions first; overriding them lets year 12345 through
        // to the formatting code.
        uint16_t IsValidDate() const override { return 1; }
        uint16_t IsValidTime() const override { return 1; }
    };
    Unchecked date(12345, 1, 2, 3, 4, 5, 6, 0, 0);
    // INT16_MIN has no positive counterpart in 16 bits, so the writer must form its digits, 32768,
    // in a wider type.
    date.SetTimeZone(nullptr, -12, INT16_MIN);
    EXPECT_EQ(Text(date), "123450102030405.006[-12.32768]");
    // Copying into a plain FxDateTime loses the overrides, so the same fields are refused again.
    EXPECT_EQ(Text(FxDateTime(date)), "invalid");
}

TEST_F(DateTime, NeedsNoMemoryGivenAUsedString) {
    constexpr char kText[] = "20240315093000.000[-5:EST]";
    // The block is obtained before allocations start to fail, and its 40 characters leave room for
    // the 26 of kText.
    FxString used(std::string(40, 'x').c_str());
    FxString fresh;
    test::FailingAllocations failing;
    const FxDateTime date(kText);
    EXPECT_EQ(FxDateTime(date).GetDateString(used), 1);
    // A refused write leaves the caller's string alone, so it still holds the text from the line
    // before.
    EXPECT_EQ(FxDateTime().GetDateString(used), 0);
    EXPECT_EQ(used.View(), kText);
    EXPECT_FALSE(TakeOutOfMemory());
    EXPECT_EQ(date.GetDateString(fresh), 0);
    EXPECT_TRUE(TakeOutOfMemory());
}

TEST_F(DateTime, SecondsAgreeWithTheCLibrary) {
    constexpr time_t kYear1 = -62'135'596'800;
    constexpr time_t kYear10000 = 253'402'300'800;
    // A step of 97 days, 1 hour, 1 minute and 1 second moves every field and lands in each year at
    // least three times, in about 37,600 steps.
    constexpr time_t kStep = 97 * 86'400 + 3'661;
    for (time_t seconds = kYear1; seconds < kYear10000; seconds += kStep) {
        tm utc;
        gmtime_r(&seconds, &utc);
        const FxDateTime date(FxPrecisionInteger(seconds, 0));
        ASSERT_EQ(
            std::tuple(
                date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), date.GetSecond()),
            std::tuple(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec));
        // GetGMT carries three decimals and GetFxINT64 ignores the point, so the result counts
        // milliseconds.
        ASSERT_EQ(date.GetGMT().GetFxINT64(), seconds * 1000);
    }
}

TEST_F(DateTime, ConvertsToSeconds) {
    // Midnight at -5 is 05:00 GMT, so 18'000 seconds are added to 946'684'800; the .999 is
    // dropped.
    EXPECT_EQ(FxDateTime("20000101000000.999[-5]").GetTimeT(), 946'702'800);
    EXPECT_EQ(FxDateTime("19700101[-3.5]").GetTimeT(), 12'600);
    EXPECT_EQ(FxDateTime("19020101").GetTimeT(), -2'145'916'800);
    // One day before the date above, the result is 2^31 and not the count -2'146'003'200, so
    // callers must not treat it as a time.
    EXPECT_EQ(FxDateTime("19011231").GetTimeT(), 2'147'483'648);
    EXPECT_STREQ(FxDateTime("19730101000000.250").GetGMT(), "94694400.25");
    // The result is the receiver minus the argument: 00:00:01.5 at -1 is 01:00:01.5 GMT, which
    // lies 3601.5 seconds later.
    EXPECT_STREQ(FxDateTime("20240315").SecondsBetween(FxDateTime("20240315000001.5[-1]")), "-3601.5");
}

TEST_F(DateTime, FractionalSecondsRoundDownAndLeaveTheZone) {
    // Rounding goes towards the past, so the smallest negative fraction already lands on the
    // previous millisecond, 23:59:59.999. The count fills the fields as it is, without adding the
    // hour of the CET zone that stays beside them.
    const std::pair<const char*, const char*> cases[] = {
        {"94694400.2509", "19730101000000.250[1:CET]"},
        {"-0.5", "19691231235959.500[1:CET]"},
        {"-.0000000000000000000000000001", "19691231235959.999[1:CET]"},
        {"-0", "19700101000000.000[1:CET]"},
    };
    FxDateTime date("20240315[1:CET]");
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(date = FxPrecisionInteger(seconds), 1);
        EXPECT_EQ(Text(date), expected);
    }
}

TEST_F(DateTime, ComparesInstants) {
    const FxDateTime newYork("202403150900[-5:EST]");
    const FxDateTime london("202403151400");
    const FxDateTime later("20240315140000.001");
    EXPECT_TRUE(newYork == london && newYork <= london && newYork >= london);
    EXPECT_FALSE(newYork != london || newYork < london || newYork > london);
    EXPECT_TRUE(newYork < later && later > newYork && later != newYork);
    // Both dates lie before 1902, so the order cannot come from GetTimeT.
    EXPECT_TRUE(FxDateTime("18000101") < FxDateTime("19000101"));
    EXPECT_TRUE(FxTime("0900[-5]") == FxTime("1400"));
}

TEST_F(DateTime, MovesBetweenZonesAndAddsSeconds) {
    FxDateTime date("18991231220000.250[-5:EST]");
    EXPECT_EQ(date.ConvertToGMT(), 1);
    // 22:00 at -5 is 03:00 GMT on the next day, here also the next year. The quarter second is
    // lost in the conversion.
    EXPECT_EQ(Text(date), "19000101030000");
    EXPECT_EQ(date.ConvertToLocalTime(-3, -50), 1);
    // The name EST survived ConvertToGMT unseen, because a zone at offset 0 is not written.
    EXPECT_EQ(Text(date), "18991231233000.000[-3.50:EST]");

    FxDateTime whole = date;
    EXPECT_EQ(whole += 59 * 86'400, 1);
    // January and February 1900 have 31 + 28 = 59 days, which leads to March 1. The sum is in GMT
    // and has no zone.
    EXPECT_EQ(Text(whole), "19000301030000");
    EXPECT_TRUE(whole.GetTimeZone().IsEmpty());
    EXPECT_EQ(date += FxPrecisionInteger("-0.25"), 1);
    EXPECT_EQ(Text(date), "19000101025959.750");
    EXPECT_TRUE(date.GetTimeZone().IsEmpty());
}

TEST_F(DateTime, RefusedResultChangesNothing) {
    constexpr int64_t kYear3001 = 32'535'216'000;
    // The value itself is valid, but five hours later in GMT it is 04:00 on 3001-01-01, past the
    // last instant these operations accept.
    constexpr char kText[] = "30001231230000.500[-5:EST]";
    FxDateTime date(kText);
    EXPECT_EQ(date = kYear3001, 0);
    EXPECT_EQ(date = INT64_MIN, 0);
    EXPECT_EQ(date.ConvertToGMT(), 0);
    EXPECT_EQ(date.ConvertToLocalTime(1, 0), 0);
    EXPECT_EQ(date += INT64_MAX, 0);
    EXPECT_EQ(date += FxPrecisionInteger("300000000000"), 0);
    // In milliseconds this is exactly 2^64, which would turn into 0 in a 64-bit count, so the
    // range must be checked before narrowing.
    EXPECT_EQ(date += FxPrecisionInteger("18446744073709551.616"), 0);
    EXPECT_EQ(Text(date), kText);

    EXPECT_EQ(date = kYear3001 - 1, 1);
    // Assigning a whole count clears the milliseconds and the offset, unlike assigning an
    // FxPrecisionInteger, which keeps the zone.
    EXPECT_EQ(Text(date), "30001231235959");
}

TEST_F(DateTime, AddsDurationsUnitByUnit) {
    // As a duration the fields are amounts of years, months and days, so zeros are allowed
    // although this is no valid date.
    const FxDateTime day(0, 0, 1);
    const std::tuple<FxDateTime, FxDateTime, const char*> cases[] = {
        {"20240130", day, "20240131"},
        {"20240131", day, "20240201"},
        {"20240228", day, "20240229"},
        {"20230228", day, "20230301"},
        {"20241215[-5:EST]", FxDateTime(1, 1, 0), "20260115000000.000[-5:EST]"},
        {"20241231235959.999", FxDateTime(0, 0, 0, 0, 0, 0, 1), "20250101"},
    };
    // The binding is a copy because += changes the date in place.
    for (auto [date, duration, expected] : cases) {
        EXPECT_EQ(date += duration, 1);
        EXPECT_EQ(Text(date), expected);
    }
    FxDateTime last("99991231");
    EXPECT_EQ(last += day, 0);
    // Unlike the refused operations on seconds, this one leaves a changed value: day and month
    // have already wrapped to January 1 and the year stays 9999.
    EXPECT_EQ(Text(last), "99990101");

    FxTime time("2330");
    EXPECT_EQ(time += FxTime("0045"), 1);
    // 23:30 plus 0:45 passes midnight and wraps to 00:15; the carry does not show up as a month.
    EXPECT_EQ(TimeText(time), "001500");
    EXPECT_EQ(time.GetMonth(), 0);
}

TEST_F(DateTime, SetDayAndInvalidate) {
    FxDateTime date("19990101120000.250[-5]");
    // The first argument is the day of the year, counted from 1. Only a leap year has day 366, and
    // a refusal leaves the date as it was.
    EXPECT_EQ(date.SetDay(366, 2024), 1);
    EXPECT_EQ(date.SetDay(366, 2023), 0);
    EXPECT_EQ(date.SetDay(0, 2023), 0);
    EXPECT_EQ(Text(date), "19991231120000.250[-5]");
    date.Invalidate();
    EXPECT_FALSE(date.IsValidDate());
    // Invalidate clears hours, minutes and seconds along with the date, but keeps milliseconds and
    // zone.
    EXPECT_EQ(TimeText(date), "000000.250[-5]");
}

TEST_F(DateTime, LocalOffsetIgnoresDaylightSaving) {
    const auto offsetIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        return FxDateTime("20240701").LocalTimeZoneOffset();
    };
    // The child process keeps the changed TZ away from the other tests and exits with 0 only if
    // both offsets match. Seconds count positive to the west: 5 hours give 18'000 even in July,
    // where daylight saving would make it 14'400.
    EXPECT_EXIT(std::_Exit(offsetIn("EST5EDT,M3.2.0,M11.1.0") != 18'000 || offsetIn("IST-5:30") != -19'800),
                testing::ExitedWithCode(0),
                "");
}

TEST_F(DateTime, ByteRecords) {
    const std::string version1 = "\1\0\xE8\7\3\0\x0F\0\x09\0\x1E\0\0\0\xFA\0\xFB\xFF***\0\0"s;
    const std::string version2 = "\2\0\xE8\7\3\x0F\x09\x1E\0\xFA\xFB\xFFNAMES"s;
    const std::string version3 = "\3\0\xE8\7\3\x0F\x09\x1E\0\xFA\0\xFB\xFF"s + "EST\0\0\0"s;
    const std::string version4 = "\4\0\xE8\7\3\x0F\x09\x1E\0\xE7\3\xFD\xFF\xCE\xFF***\0\0\0"s;
    // A whole-hour offset is exported as version 3; the -3.5 below needs version 4, which also
    // holds the hundredths.
    EXPECT_EQ(Record("20240315093000.250[-5:EST]"), version3);
    EXPECT_EQ(Record("20240315093000.999[-3.5]"), version4);

    constexpr char kUsed[] = "19991231010203.004[1.25:OLD]";
    // The last two records consist of a version number alone, so the import must stop there and
    // leave the value untouched.
    const std::pair<std::string, const char*> cases[] = {
        {version1, "20240315093000.250[-5]"},
        {version2, "20240315093000.250[-5]"},  // a name longer than a text keeps is dropped
        {version3, "20240315093000.250[-5:EST]"},
        {version4, "20240315093000.999[-3.50]"},
        {"\5\0"s, kUsed},
        {"\0\0"s, kUsed},
    };
    for (const auto& [record, expected] : cases) {
        FxDateTime date(kUsed);
        date.ImportBinary(record.data());
        EXPECT_EQ(Text(date), expected);
        EXPECT_EQ(WarningTexts(), record == version2 ? Texts{"NAMES|ImportBinary"} : Texts{});
        TakeWarnings();
    }

    // The 9 makes it visible that an export without a buffer sets the length to 0.
    uint16_t length = 9;
    FxDateTime().ExportBinary(nullptr, &length);
    EXPECT_EQ(length, 0);
}

}  // namespace
