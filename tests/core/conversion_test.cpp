/*
 * Tests the conversions between text and keywords, flags, whole numbers and identifiers. A call
 * reports through its result, its output argument and the warnings, and the tests check these
 * together, because a refused text mostly leaves the old value in place. The lists defined here
 * test how one macro yields both an enumeration and its table of words.
 */
#include "cvfxsd32/core/conversion.h"

#include <limits>

#include "tests/core/value_test.h"

namespace {

using Convert = FxDataConversion;

class Conversion : public test::ValueTest {
protected:
    template <class T>
    void ExpectRange(uint16_t (*convert)(const FxString&, T&)) {
        // The limits are held in 64 bits so that the numbers one beyond them exist: for uint16_t
        // the loop tries -1, 0, 65535 and 65536.
        constexpr int64_t kMin = std::numeric_limits<T>::min();
        constexpr int64_t kMax = std::numeric_limits<T>::max();
        for (const int64_t number : {kMin - 1, kMin, kMax, kMax + 1}) {
            const bool fits = number == kMin || number == kMax;
            // No limit equals 7, so a value that is still 7 shows that a refused number was not
            // stored.
            T value = 7;
            EXPECT_EQ(convert(std::to_string(number).c_str(), value), fits) << number;
            EXPECT_EQ(value, fits ? number : 7);
            // The first argument is a count: no code if the number fits and one if it does not.
            EXPECT_EQ(TakeWarnings(), Codes(!fits, FXPW_OUTOFRANGE)) << number;
        }
    }
};

// TEN(A) stands for A0 to A9, so the eight groups below make 80 keywords.
#define TEN(n) n##0, n##1, n##2, n##3, n##4, n##5, n##6, n##7, n##8, n##9
FX_KEYWORDS(Longest, LONGEST, TEN(A), TEN(B), TEN(C), TEN(D), TEN(E), TEN(F), TEN(G), TEN(H));
// A pair gives a word that differs from its enumerator's name, such as an empty one. The "not set"
// value is placed at 6, although the three words take up only 0 to 2.
FX_KEYWORDS_NOTSET_AT(Odd, ODD, 6, (BLANK, ""), 401K, (UTF8, "UTF-8"));

TEST_F(Conversion, OneListGivesEnumerationAndTable) {
    static_assert(LONGEST_H9 == 79 && LONGEST_NOTSET == 80 && ODD_401K == 1 && ODD_NOTSET == 6);
    static_assert(!fx::Keyword<FxStringEncode> && !fx::Keyword<uint16_t>);
    EXPECT_STREQ(fx::KeywordsOf<Longest>().words[LONGEST_H9], "H9");
    constexpr fx::KeywordTable odd = fx::KeywordsOf<Odd>();
    EXPECT_EQ(Texts(odd.words, odd.words + odd.count), (Texts{"", "401K", "UTF-8"}));

    Odd value = ODD_NOTSET;
    // An empty text is valid here because the list contains it; for the bank account types below
    // it is refused.
    EXPECT_EQ(Convert::StringToKeyword("", value), 1);
    EXPECT_EQ(value, ODD_BLANK);
}

TEST_F(Conversion, ReadsWholeKeywordsInAnyCase) {
    FxBankAccountType type = FXBANKACCT_NOTSET;
    EXPECT_EQ(Convert::StringToBankAccount("CreditLine", type), 1);
    EXPECT_EQ(type, FXBANKACCT_CREDITLINE);
    // A cut word, a word with something added, a leading blank and an empty text: neither a part
    // nor a near match counts, and the earlier value stays.
    for (const std::string text : {"CREDITL", "CREDITLINES", " CREDIT", ""}) {
        EXPECT_EQ(Convert::StringToBankAccount(text.c_str(), type), 0);
        EXPECT_EQ(type, FXBANKACCT_CREDITLINE);
        EXPECT_EQ(WarningTexts(), Texts{text + "|"});
        EXPECT_EQ(TakeWarnings(), Codes{FXPW_BADFORMAT});
    }

    FxExtdPmtFor purpose = FXEXTDPMTFOR_NOTSET;
    EXPECT_EQ(Convert::StringToExtdPmtFor("business", purpose), 1);
    EXPECT_EQ(Convert::StringToExtdPmtFor("neither", purpose), 0);
    // This kind of keyword warns twice for one bad text. Reading it as an element of a payment
    // adds a third warning with the tag.
    EXPECT_EQ(TakeWarnings(), Codes(2, FXPW_BADFORMAT));
}

TEST_F(Conversion, ValueWithoutKeywordEmptiesTheText) {
    // The last value would become 0 if it were cut to 16 bits, so it has to be checked at full
    // width.
    for (const FxHeaderTag tag : {FXHEADER_NOTSET, FXHEADER_UNKNOWN, static_cast<FxHeaderTag>(0x1'0000)}) {
        FxString text;
        EXPECT_EQ(Convert::HeaderTagToString(FXHEADER_CONTENTTYPE, text), 1);
        EXPECT_EQ(Convert::HeaderTagToString(tag, text), 0);
        EXPECT_TRUE(text.IsEmpty());
        // The warning quotes what the text held before it was emptied.
        EXPECT_EQ(WarningTexts(), Texts{"CONTENT-TYPE|"});
        EXPECT_EQ(TakeWarnings(), Codes{FXPW_BADFORMAT});
    }
}

TEST_F(Conversion, GenericFormsKeepToTheirRows) {
    uint16_t day = 0;
    FxString text;
    // Only rows 1 to 4 are searched, and the result is the row in the whole table. Friday is row
    // 4, while Monday and Saturday fall outside on either side.
    EXPECT_EQ(Convert::StringToEnum("friday", day, 1, 4, Convert::m_dayOfWeek), 1);
    EXPECT_EQ(day, 4);
    EXPECT_EQ(Convert::StringToEnum("MONDAY", day, 1, 4, Convert::m_dayOfWeek), 0);
    EXPECT_EQ(Convert::StringToEnum("SATURDAY", day, 1, 4, Convert::m_dayOfWeek), 0);
    EXPECT_EQ(Convert::EnumToString(0, text, 1, 4, Convert::m_dayOfWeek), 0);
}

TEST_F(Conversion, Flags) {
    uint16_t flag = 7;
    FxString text;
    for (const auto& [word, value] : {std::pair("Y", 1), std::pair("N", 0)}) {
        EXPECT_EQ(Convert::StringToBoolean(word, flag), 1);
        EXPECT_EQ(flag, value);
        EXPECT_EQ(Convert::BooleanToString(flag, text), 1);
        EXPECT_STREQ(text, word);
    }
    // The text keeps the "N" of the last round; it is not emptied as with a keyword. Lower-case
    // "y" is refused below, unlike keywords, which are read in any case, and only one of the two
    // refusals warns.
    EXPECT_EQ(Convert::BooleanToString(2, text), 0);
    EXPECT_STREQ(text, "N");
    EXPECT_EQ(Convert::StringToBoolean("y", flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(TakeWarnings(), Codes{FXPW_BADFORMAT});
}

TEST_F(Conversion, WholeNumbersKeepToTheirRange) {
    ExpectRange(Convert::StringToUShort);
    ExpectRange(Convert::StringToSShort);
    ExpectRange(Convert::StringToULong);
    ExpectRange(Convert::StringToSLong);
}

TEST_F(Conversion, WholeNumberForms) {
    // A fraction passes if it is zero, and "1.234,00" shows the point grouping thousands before a
    // decimal comma. The two longest numbers would both wrap to 5 in 64 bits, so an overflow must
    // be noticed while the digits are read.
    const std::tuple<const char*, uint16_t, Codes> cases[] = {
        {"12.00", 12, {}},
        {"-0", 0, {}},
        {"12.50", 7, {FXPW_BADFORMAT}},
        {"12x", 7, {FXPW_BADFORMAT}},
        {"1.234,00", 1234, {}},
        {"1,2,3", 7, {FXPW_BADFORMAT}},
        {"-", 7, {FXPW_BADFORMAT}},
        {"18446744073709551621", 7, {FXPW_OUTOFRANGE}},  // 2^64 + 5
        {"-18446744073709551611", 7, {FXPW_OUTOFRANGE}},
    };
    for (const auto& [text, expected, warnings] : cases) {
        uint16_t value = 7;
        EXPECT_EQ(Convert::StringToUShort(text, value), warnings.empty()) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_EQ(TakeWarnings(), warnings) << text;
    }
}

TEST_F(Conversion, OverlongIdentifierAndLanguageAreKeptWhole) {
    FxLanguage language;
    FxString text;
    EXPECT_EQ(Convert::StringToLanguage("ENG", language), 1);
    // The result says 0, yet the four letters are stored and written back in full, without a
    // warning.
    EXPECT_EQ(Convert::StringToLanguage("ENGL", language), 0);
    EXPECT_EQ(Convert::LanguageToString(language, text), 1);
    EXPECT_STREQ(text, "ENGL");

    FxString12 id;
    EXPECT_EQ(Convert::StringToPayeeID("123456789012", id), 1);
    EXPECT_EQ(Convert::StringToPayeeID("", id), Convert::kEmptyText);
    EXPECT_EQ(TakeWarnings(), Codes{});
    // Thirteen characters are one too many for FxString12, but here the result stays 1 and only
    // the warning tells of it.
    EXPECT_EQ(Convert::StringToPayeeID("1234567890123", id), 1);
    EXPECT_STREQ(id, "1234567890123");
    EXPECT_EQ(TakeWarnings(), Codes{FXPW_TOOLONG});
}

}  // namespace
