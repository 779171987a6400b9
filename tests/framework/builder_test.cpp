#include "cvfxsd32/framework/builder.h"

#include <functional>
#include <thread>

#include "cvfxsd32/common/inclusion.h"
#include "cvfxsd32/framework/parse_engine.h"
#include "tests/support/aggregates.h"

using namespace std::string_view_literals;

namespace {

using Steps = std::function<FxBuildStatus(FxBuilder&)>;

struct Script : FxDataObj {
    explicit Script(Steps given) : steps(std::move(given)) {}
    FxBuildStatus Build(FxBuilder* builder) const override { return steps(*builder); }
    Steps steps;
};

struct Options {
    FxBuildStringOpt strings = FXSTRINGS_STRICT;
    uint16_t xmlQuote = 0;
    uint16_t endTags = 0;
    FxBuildStringCrLfOpt lineEnding = FXCRLF_CRLF;
};

using Outcome = std::pair<FxBuildStatus, std::string>;

Outcome Ok(std::string text) { return {FXBUILD_OK, std::move(text)}; }

Outcome Perform(Steps steps, Options options = {}) {
    Script script(std::move(steps));
    FxBuffer buffer(0, 0);
    FxBuilder builder(options.lineEnding, options.endTags);
    const FxBuildStatus status = builder.Build(&buffer, &script, options.strings, 0, options.xmlQuote);
    return {status, std::string(buffer.View())};
}

Outcome Memo(const FxString& text, Options options = {}) {
    return Perform([&](FxBuilder& builder) { return builder.AddTagFxString(FXTAG_MEMO, text); }, options);
}

template <class String = FxString>
String CData(const FxString& text) {
    String section{text};
    section.SetEncoding(FXENCODE_CDATA);
    return section;
}

TEST(Builder, WritesEachKindOfElement) {
    const auto elements = [](FxBuilder& builder) {
        builder.AddTagStart(FXTAG_VELM_SW);
        builder.AddTagFxBoolean(FXTAG_INCLUDE, 7);
        builder.AddTagFxUShort(FXTAG_APPVER, 7, '0', 4);
        builder.AddTagFxUShort(FXTAG_APPVER, 12345, '%', 7);
        builder.AddTagFxSLong(FXTAG_CODE, INT32_MIN);
        builder.AddTagFxULong(FXTAG_CODE, UINT32_MAX);
        builder.AddTagFxAmount(FXTAG_TRNAMT, "-0.50");
        builder.AddTagFxDateTime(FXTAG_DTEND, "20240315093000[-5:EST]");
        builder.AddTagFxTime(FXTAG_PROCENDTM, "0930");
        builder.AddTagFxFrequency(FXTAG_FREQ, FXFREQ_MONTHLY);
        builder.AddTagFxSubAcct(FXTAG_SUBACCT, FXSUBACCT_MARGIN);
        return builder.AddTagEnd(FXTAG_VELM_SW);
    };
    EXPECT_EQ(Perform(elements),
              Ok("<VELM.SW>\n<INCLUDE>Y\n<APPVER>0007\n<APPVER>%%12345\n<CODE>-2147483648\n"
                 "<CODE>4294967295\n<TRNAMT>-.5\n<DTEND>20240315093000.000[-5:EST]\n<PROCENDTM>093000\n"
                 "<FREQ>MONTHLY\n<SUBACCT>MARGIN\n</VELM.SW>\n"));
    EXPECT_EQ(Memo("m", {.endTags = 1}), Ok("<MEMO>m\n</MEMO>\n"));
}

TEST(Builder, RefusesWhatCannotBeWritten) {
    const std::pair<Steps, Outcome> cases[] = {
        {[](auto& b) { return b.AddTagFxString(FXTAG_MEMO, FxString(" \t\n")); }, {FXBUILD_BLANKSTRING, ""}},
        {[](auto& b) { return b.AddTagFxString(FXTAG_MEMO, FxString3("four")); }, {FXBUILD_TOOLONG, "<MEMO>"}},
        {[](auto& b) { return b.AddString(FxEMailMsgBody(), FXMACRO_NONE, FXCRLF_NONE); }, {FXBUILD_INVALIDSTRING, ""}},
        {[](auto& b) { return b.AddTagFxSubAcct(FXTAG_SUBACCT, FXSUBACCT_NOTSET); }, {FXBUILD_BADVALUE, "<SUBACCT>"}},
        {[](auto& b) { return b.AddTagFxFrequency(FXTAG_FREQ, FXFREQ_NOTSET); }, {FXBUILD_BADVALUE, ""}},
        {[](auto& b) { return b.AddDateTime(FxDateTime()); }, {FXBUILD_BADVALUE, ""}},
        {[](auto& b) { return b.AddRate(FxPercent(101, 0)); }, {FXBUILD_BADVALUE, ""}},
        // Of more digits than a reader takes
        {[](auto& b) { return b.AddRate(FxPercent(1, 29)); }, {FXBUILD_BADVALUE, ""}},
        {[](auto& b) { return b.AddTagFxQuantity(FXTAG_UNITS, FxPrecisionInteger(-1, 29)); },
         {FXBUILD_BADVALUE, "<UNITS>"}},
        // Blank, and so read as absent
        {[](auto& b) { return b.AddTagFxPayeeID(FXTAG_PAYEEID, FxString12(" ")); }, {FXBUILD_BLANKSTRING, ""}},
        {[](auto& b) { return b.AddTagFxServerID(FXTAG_SRVRTID, FxString36("\t\r\n")); }, {FXBUILD_BLANKSTRING, ""}},
        {[](auto& b) { return b.AddTagFxLanguage(FXTAG_LANGUAGE, FxLanguage()); }, {FXBUILD_BLANKSTRING, ""}},
        {[](auto& b) {
             FxLanguage blank;
             blank = FxString("  ");
             return b.AddTagFxLanguage(FXTAG_LANGUAGE, blank);
         },
         {FXBUILD_BLANKSTRING, ""}},
        {[](auto& b) { return b.AddTagStart(FXTAG_NONE); }, {FXBUILD_NULLPOINTER, ""}},
    };
    for (const auto& [steps, expected] : cases) EXPECT_EQ(Perform(steps), expected);
    EXPECT_EQ(FxBuilder().AddFxBoolean(1), FXBUILD_NULLPOINTER);
}

TEST(Builder, KeepsTextFromBecomingMarkup) {
    EXPECT_EQ(Memo("a<b>&'\""), Ok("<MEMO>a&lt;b&gt;&amp;'\"\n"));
    EXPECT_EQ(Memo("'\"", {.xmlQuote = 1}), Ok("<MEMO>&apos;&quot;\n"));
    EXPECT_EQ(Memo(CData("a<b")), Ok("<MEMO><![CDATA[a<b]]>\n"));
    EXPECT_EQ(Memo(CData("<![CDATA[a<b]]>")), Ok("<MEMO><![CDATA[a<b]]>\n"));
    EXPECT_EQ(Memo(CData("]]><TRNAMT>5")), Ok("<MEMO>]]&gt;&lt;TRNAMT&gt;5\n"));
    EXPECT_EQ(Memo(CData("] ]\n><A>")), Ok("<MEMO>] ]\n&gt;&lt;A&gt;\n"));

    const Options lenient{.strings = FXSTRINGS_LENIENT};
    EXPECT_EQ(Memo(FxString3("ab&cd"), lenient), Ok("<MEMO>ab&amp;\n"));
    EXPECT_EQ(Memo(CData<FxString3>("<![CDATA[a<bcd]]>"), lenient), Ok("<MEMO><![CDATA[a<b]]>\n"));
    EXPECT_EQ(Memo(std::string(60'000, '&').c_str()).second.size(), 6 + 5 * 60'000 + 1u);
}

TEST(Builder, MeasuresACDataTextByItsContentAndKeepsTheSectionWhole) {
    const std::string name = "EFTPOS WDL HANDYWAY ALDI STORE  ";
    const std::string section = "<![CDATA[" + name + "]]>";
    const std::string plain = "<![CDATA[" + name.substr(0, 21) + "]]>";
    const struct {
        FxString32 text;
        Outcome strict, lenient;
    } cases[] = {
        {CData<FxString32>(section.c_str()), Ok("<MEMO>" + section + "\n"), Ok("<MEMO>" + section + "\n")},
        {CData<FxString32>(("<![CDATA[" + name + "!]]>").c_str()),
         {FXBUILD_TOOLONG, "<MEMO>"},
         Ok("<MEMO>" + section + "\n")},
        // The end of a section inside the content: escaped, so that it reads back as the content
        {CData<FxString32>("<![CDATA[EFTPOS WDL]]>HANDYWAY ALDI STORE]]>"),
         Ok("<MEMO>EFTPOS WDL]]&gt;HANDYWAY ALDI STORE\n"),
         Ok("<MEMO>EFTPOS WDL]]&gt;HANDYWAY ALDI STORE\n")},
        // Not flagged: measured whole and escaped
        {FxString32(FxString(plain.c_str())),
         {FXBUILD_TOOLONG, "<MEMO>"},
         Ok("<MEMO>&lt;![CDATA[" + name.substr(0, 21) + "]]\n")},
    };
    for (const auto& [text, strict, lenient] : cases) {
        SCOPED_TRACE(text.View());
        EXPECT_EQ(Memo(text), strict);
        EXPECT_EQ(Memo(text, {.strings = FXSTRINGS_LENIENT}), lenient);
    }
}

TEST(Builder, RefusesATextWithAZeroByteWhereverTextIsWritten) {
    const FxString zeroed("a\0<TRNAMT>9"sv);
    FxDynamicArrayString list(1, 1);
    list.SetVal(0, FxString("b"));
    list.SetVal(1, zeroed);
    const Options lenient{.strings = FXSTRINGS_LENIENT};
    const std::tuple<Steps, Options, Outcome> cases[] = {
        {[&](auto& b) { return b.AddTagFxString(FXTAG_MEMO, zeroed); }, {}, {FXBUILD_BADVALUE, "<MEMO>"}},
        {[&](auto& b) { return b.AddTagFxString(FXTAG_MEMO, zeroed); }, lenient, {FXBUILD_BADVALUE, "<MEMO>"}},
        {[&](auto& b) { return b.AddString(zeroed, FXMACRO_NONE, FXCRLF_NONE); }, {}, {FXBUILD_BADVALUE, ""}},
        {[&](auto& b) { return b.AddTagFxString(FXTAG_MEMO, CData(FxString("a\0b"sv))); },
         {},
         {FXBUILD_BADVALUE, "<MEMO>"}},
        {[&](auto& b) { return b.AddTagFxString(FXTAG_MEMO, CData(FxString("]]>\0"sv))); },
         {},
         {FXBUILD_BADVALUE, "<MEMO>"}},
        {[&](auto& b) { return b.AddTagFxServerID(FXTAG_SRVRTID, FxString36(FxString("\0"sv))); },
         {},
         {FXBUILD_BADVALUE, "<SRVRTID>"}},
        {[&](auto& b) { return list.Build(&b, FXTAG_MEMO); }, {}, {FXBUILD_BADVALUE, "<MEMO>b\n<MEMO>"}},
        {[&](auto& b) { return b.AddFxChar('\0'); }, {}, {FXBUILD_BADVALUE, ""}},
        // Cut before the zero byte, the text that is written holds none.
        {[&](auto& b) { return b.AddTagFxString(FXTAG_MEMO, FxString3(FxString("ab&\0"sv))); },
         lenient,
         Ok("<MEMO>ab&amp;\n")},
    };
    for (const auto& [steps, options, expected] : cases) EXPECT_EQ(Perform(steps, options), expected);
}

/// The value that a reader takes from an element that the builder wrote.
std::pair<std::string, FxStringEncode> ReadBack(const std::string& element) {
    FxBuffer buffer(0, 0);
    EXPECT_EQ(buffer.Append(element), FXBUFFER_OK);
    FxParseEngine engine(&buffer);
    FxTagDictionaryEntry entry = {};
    FxString value;
    if (engine.NextToken(&entry, &value) != FXTOKEN_ELEMENT) return {"unusable", FXENCODE_PLAIN};
    return {std::string(value.View()), value.GetEncoding()};
}

TEST(Builder, WritesOnlySectionsThatReadBackWhole) {
    // A string holds 65,534 characters, and a section that reads back holds its twelve marker characters too.
    constexpr size_t kLongest = 65'522;
    for (const size_t length : {kLongest, kLongest + 1, size_t{FxString::kMaxLength}}) {
        SCOPED_TRACE(length);
        FxString text(std::string(length, 'x'));
        text.SetEncoding(FXENCODE_CDATA);
        const std::pair<std::string, FxStringEncode> section = {"<![CDATA[" + std::string(kLongest, 'x') + "]]>",
                                                                FXENCODE_CDATA};

        const auto [status, written] = Memo(text);
        EXPECT_EQ(status, length == kLongest ? FXBUILD_OK : FXBUILD_TOOLONG);
        if (status == FXBUILD_OK) {
            EXPECT_EQ(ReadBack(written), section);
        }
        const auto [lenientStatus, cut] = Memo(text, {.strings = FXSTRINGS_LENIENT});
        EXPECT_EQ(lenientStatus, FXBUILD_OK);
        EXPECT_EQ(ReadBack(cut), section);
    }
}

TEST(Builder, EndsHeaderLinesByItsOption) {
    const auto headers = [](FxBuilder& builder) {
        builder.AddHeader(FXHEADER_DATA, "x&y");
        builder.AddHeader(FXHEADER_VERSION, "");
        return builder.AddBlankLine();
    };
    EXPECT_EQ(Perform(headers), Ok("DATA:x&y\r\n\r\n"));
    EXPECT_EQ(Perform(headers, {.lineEnding = FXCRLF_LF}), Ok("DATA:x&y\n\n"));
    EXPECT_EQ(Perform(headers, {.lineEnding = FXCRLF_CR2}), Ok("DATA:x&y\r\r"));
    EXPECT_EQ(Perform(headers, {.lineEnding = FXCRLF_AFTER_TEXT}), Ok("DATA:x&y"));
}

TEST(Builder, RefusesAHeaderValueThatWouldNotStayOnItsLine) {
    for (const FxString& value :
         {FxString("NONE\r\nENCODING:UTF-8"), FxString("A\rB"), FxString("A\0B"sv), FxString("<OFX>")}) {
        const auto header = [&](FxBuilder& builder) { return builder.AddHeader(FXHEADER_SECURITY, value); };
        EXPECT_EQ(Perform(header), Outcome(FXBUILD_BADVALUE, "")) << value.View();
    }
}

TEST(Builder, FailsWhenTheBufferRefusesEvenIfNobodyLooks) {
    struct SmallBuffer : FxBuffer {
        SmallBuffer() : FxBuffer(8, 0) {}
        uint32_t GetMaxBufferSize() const override { return 16; }
    } buffer;
    Script careless([](FxBuilder& builder) {
        builder.AddTagFxString(FXTAG_MEMO, FxString("more than the buffer takes"));
        return FXBUILD_OK;
    });
    FxBuilder builder;
    EXPECT_EQ(builder.Build(&buffer, &careless), FXBUILD_NOMEMORY);
    EXPECT_EQ(builder.GetFailingObject(), &careless);
}

TEST(Builder, KeepsTheFirstFailingObject) {
    const auto incomplete = test::Make<FxIncTransaction>();
    FxBuffer buffer(0, 0);
    FxBuilder builder;
    EXPECT_EQ(builder.Build(nullptr, incomplete.get()), FXBUILD_NULLPOINTER);
    EXPECT_EQ(builder.Build(&buffer, incomplete.get(), FXSTRINGS_STRICT, 0), FXBUILD_OK);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    EXPECT_EQ(builder.Build(&buffer, incomplete.get(), FXSTRINGS_STRICT, 1), FXBUILD_MISSINGTAG);

    FxDataObj other;
    std::thread([&] { EXPECT_EQ(builder.Build(&buffer, &other), FXBUILD_NOMEMORY) << "not attached"; }).join();
    EXPECT_EQ(builder.GetFailingObject(), incomplete.get());
}

}  // namespace
