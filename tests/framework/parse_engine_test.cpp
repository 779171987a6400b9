#include "cvfxsd32/framework/parse_engine.h"

#include "cvfxsd32/core/ofx_keywords.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "tests/framework/reading_support.h"

namespace reading {
namespace {

using namespace std::string_view_literals;
using ParseEngine = Test;

/// Gives its text through `GetCh` alone.
class GeneratedBuffer : public FxBuffer {
public:
    explicit GeneratedBuffer(std::string_view text) : FxBuffer(0, 0), m_text(text) {}
    char GetCh(int32_t position) const override {
        return static_cast<size_t>(position) < m_text.size() ? m_text[position] : '\0';
    }

private:
    std::string_view m_text;
};

/// "A(" for an aggregate, "A=v;" for an element, "/A;" for an end tag and "?" for an unusable token.
std::string Tokens(FxParseEngine& engine) {
    std::string tokens;
    FxTagDictionaryEntry entry = {};
    FxString value;
    for (;;) {
        switch (engine.NextToken(&entry, &value)) {
            case FXTOKEN_AGGREGATE: tokens += std::string(entry.name) + "("; break;
            case FXTOKEN_ELEMENT: tokens += std::string(entry.name) + "=" + std::string(value.View()) + ";"; break;
            case FXTOKEN_ENDTAG: tokens += "/" + std::string(entry.name) + ";"; break;
            case FXTOKEN_UNUSABLE: tokens += "?"; break;
            default: return tokens;
        }
    }
}

std::string Tokens(std::string_view text) {
    const auto buffer = BufferOf(text);
    FxParseEngine engine(buffer.get());
    return Tokens(engine);
}

/// One block of headers, each as "name=value;".
std::string Headers(FxParseEngine& engine) {
    std::string headers;
    FxHeaderTag tag = FXHEADER_UNKNOWN;
    FxString name;
    FxString value;
    while (engine.NextHeader(&tag, &value, &name)) {
        headers += std::string(name.View()) + "=" + std::string(value.View()) + ";";
    }
    return headers;
}

struct TokenCase {
    std::string_view text;
    std::string_view tokens;
    Lines warnings = {};
};

void ExpectTokens(std::initializer_list<TokenCase> cases) {
    for (const TokenCase& expected : cases) {
        SCOPED_TRACE(expected.text);
        ResetThread();
        EXPECT_EQ(Tokens(expected.text), expected.tokens);
        EXPECT_EQ(Warnings(), expected.warnings);

        GeneratedBuffer subclass(expected.text);
        FxParseEngine engine(&subclass);
        EXPECT_EQ(Tokens(engine), expected.tokens) << "through GetCh";
    }
}

TEST_F(ParseEngine, ReadsElementsAndAggregates) {
    ExpectTokens({
        {"", ""},
        {"before<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>", "STATUS(CODE=0;SEVERITY=INFO;/STATUS;"},
        {"<CODE>0</CODE><MEMO></MEMO>", "CODE=0;/CODE;MEMO(/MEMO;"},
        {"< MEMO lang=en >\t a > b\r\n< /\nMEMO >", "MEMO=a > b;/MEMO;"},
        {"<MEMO>\xE9\x0B<CODE>1", "MEMO=\xE9\x0B;CODE=1;"},
        {"<MEMO>a\0b<CODE>1"sv, "MEMO=a;"},
        {"<CODE>1<STATUS> ", "CODE=1;?"},
        {"<CODE>1</STATUS", "CODE=1;/STATUS;"},
        {"<CODE>1<><MEMO>a", "CODE=1;"},
        {"</FI> stray text <![CDATA[x]]><CODE>1", "/FI;CODE=1;", {"BADFORMAT 'stray text'", "UNKNOWNTAG"}},
    });
}

TEST_F(ParseEngine, DecodesEntities) {
    ExpectTokens({
        {"<MEMO> A&amp;B &lt;x&GT; &foo; ", "MEMO=A&B <x> &foo;;"},
        {"<MEMO>&nbsp;a&&amp;lt;&amp&;&", "MEMO=a&&lt;&amp&;&;"},
        {"<NAME>&nbsp;Harbor Tools&nbsp;<MEMO>&nbsp;\t a&nbsp;&nbsp;b \t&nbsp;&nbsp;", "NAME=Harbor Tools;MEMO=a  b;"},
        {"<NAME>a long value<MEMO>&quot;&apos;&lt;", "NAME=a long value;MEMO=&quot;&apos;<;"},
    });
    FxUtility::SetXmlQuoteMacros(1);
    EXPECT_EQ(Tokens("<MEMO>&quot;&apos;"), "MEMO=\"';");
}

TEST_F(ParseEngine, KeepsCDataSectionsWhole) {
    ExpectTokens({
        {"<MEMO><![CDATA[a&amp;<b>]]>\n<CODE>1", "MEMO=<![CDATA[a&amp;<b>]]>;CODE=1;"},
        {"<MEMO><![CDATA[a[1][2]<b>]]]> tail <CODE>1", "MEMO=<![CDATA[a[1][2]<b>]]]> tail;CODE=1;"},
        {"<MEMO>< ! [ cdata [<a>] ]\n><CODE>1", "MEMO=< ! [ cdata [<a>] ]\n>;CODE=1;"},
        {"<MEMO><![CDATA[a]>b<CODE>1", "MEMO(CODE=1;", {"LOWERCASE <![CDATA[a]>", "UNKNOWNTAG <![CDATA[a]>"}},
    });
}

TEST_F(ParseEngine, FlagsAValueThatIsOneCDataSectionAsTheWriterSpellsIt) {
    // A letter a value: "c" when it carries the CDATA flag, "p" when it is plain.
    const auto encodings = [](std::string_view text) {
        const auto buffer = BufferOf(text);
        FxParseEngine engine(buffer.get());
        std::string letters;
        FxTagDictionaryEntry entry = {};
        FxString value;
        for (int32_t token; (token = engine.NextToken(&entry, &value)) != FXTOKEN_END && token != FXTOKEN_UNUSABLE;) {
            if (token == FXTOKEN_ELEMENT) letters += value.GetEncoding() == FXENCODE_CDATA ? 'c' : 'p';
        }
        return letters;
    };
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<MEMO><![CDATA[a&amp;<b>]]>\n<CODE>1<NAME><![CDATA[]]> <MEMO>x", "cpcp"},
        {"<MEMO><![CDATA[a]]> tail<CODE>1", "pp"},
        {"<MEMO><![CDATA[a]]> ]]><CODE>1", "pp"},
        {"<MEMO><![CDATA[a] ]><CODE>1", "pp"},
        {"<MEMO><![cdata[a]]><CODE>1", "pp"},
        {"<MEMO>< ![CDATA[a]]><CODE>1", "pp"},
        {"<MEMO>&lt;![CDATA[a]]&gt;<CODE>1", "pp"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(encodings(text), expected) << text;
}

TEST_F(ParseEngine, SkipsComments) {
    ExpectTokens({
        {"<CODE><!-- a --><!---->1<!-- <A>1<TRNAMT>5 --></CODE>", "CODE=1;/CODE;"},
        {"<!--><CODE>1<!-- b -->", "CODE=1;"},
        {"<!-- open >text<CODE>1", "CODE=1;", {"UNKNOWNTAG <!-->"}},
        {"<!DOCTYPE OFX><CODE>1", "CODE=1;", {"UNKNOWNTAG <!DOCTYPE>", "BADFORMAT '!DOCTYPE'"}},
    });
}

TEST_F(ParseEngine, WarnsAboutAndSkipsUnknownTags) {
    ExpectTokens({
        {"<ofx></Ofx>", "OFX(/OFX;", {"LOWERCASE #OFX <ofx>", "LOWERCASE #OFX <Ofx>"}},
        {"<XYZ>text</XYZ><CODE>1", "CODE=1;", {"UNKNOWNTAG <XYZ>", "UNKNOWNTAG <XYZ>"}},
        {"<XYZ><XYZ><MEMO>a</XY><!-- </XYZ> --></xyz><CODE>1", "CODE=1;", {"UNKNOWNTAG <XYZ>"}},
        {"<XYZ></XYZ><CODE>1", "CODE=1;", {"UNKNOWNTAG <XYZ>"}},
        {"<CODE>1<xyz>", "CODE=1;", {"LOWERCASE <xyz>", "UNKNOWNTAG <xyz>", "SKIPFAILED <xyz>"}},
        // After an unclosed tag, an index decides whether an end tag is still to come.
        {"<A><CODE>1<B><MEMO>a</b><B><CODE>2<![CDATA[</B>]]>",
         "CODE=1;CODE=2;",
         {"UNKNOWNTAG <A>", "BADFORMAT 'A'", "UNKNOWNTAG <B>", "UNKNOWNTAG <B>", "BADFORMAT 'B'", "UNKNOWNTAG"}},
    });
}

TEST_F(ParseEngine, SkipsManyDifferentAggregatesAfterAnUnclosedOne) {
    std::string text = "<OPEN>";
    for (int i = 0; i < 1000; ++i) text += "<X" + std::to_string(i) + "><MEMO>hidden</X" + std::to_string(i) + ">";
    EXPECT_EQ(Tokens(text + "<CODE>1"), "CODE=1;");
}

TEST_F(ParseEngine, KnowsEveryNameOfTheDictionaryAndNoNearMiss) {
    for (uint16_t i = 0; i < NumberOfFxDictionaryEntry(); ++i) {
        const std::string name = GetFxTagDictionary()[i].name;
        if (name.empty()) continue;
        ASSERT_EQ(Tokens("</" + name + ">"), "/" + name + ";");
        std::string changed = name;
        changed[name.size() / 2] = '_';
        ASSERT_EQ(Tokens("</" + changed + "></" + name + "_>"), "");
    }
}

TEST_F(ParseEngine, NeverCutsALongItem) {
    const std::string longest(FxString::kMaxLength, 'x');
    EXPECT_EQ(Tokens("<MEMO>" + longest), "MEMO=" + longest + ";");
    EXPECT_EQ(Tokens("<MEMO>&lt;" + longest.substr(1)), "MEMO=<" + longest.substr(1) + ";");
    for (const std::string& value :
         {longest + "x", longest + "xxxxx", longest + "&lt;", "<![CDATA[" + longest + "]]>"}) {
        EXPECT_EQ(Tokens("<MEMO>" + value + "<CODE>1"), "?CODE=1;");
    }
    EXPECT_EQ(Tokens("<OFX" + std::string(65536, 'X') + ">a<CODE>1"), "CODE=1;");
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_OK);

    // A header line that no string holds is skipped
    ResetThread();
    const auto buffer =
        BufferOf("DATA:" + longest + "\nX-A:" + longest + "x\n" + longest + "x:1\nCHARSET:1\n\n<CODE>1");
    FxParseEngine engine(buffer.get());
    EXPECT_EQ(Headers(engine), "DATA=" + longest + ";CHARSET=1;");
    EXPECT_EQ(Warnings(), (Lines{"TOOLONG <X-A>", "TOOLONG <" + longest + ">"}));
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_OK);
}

TEST_F(ParseEngine, ReadsHeaderBlocks) {
    const struct {
        std::string_view text, first, second, tokens;
    } cases[] = {
        {"OFXHEADER:100\r\nDATA:OFXSGML\r\n\r\n<CODE>1", "OFXHEADER=100;DATA=OFXSGML;", "", "CODE=1;"},
        {"OFXHEADER:100\rDATA:OFXSGML\r\r<MEMO>a:b\n", "OFXHEADER=100;DATA=OFXSGML;", "", "MEMO=a:b;"},
        {" Content-Type : a:b \n \t\nno colon\nDATA: \nCHARSET:1\n<CODE>1", "=a:b;", "DATA=;CHARSET=1;", "CODE=1;"},
        {"DATA:x <!-- <A>\nB:1 -->VERSION:1\n<CODE>1", "DATA=x;VERSION=1;", "", "CODE=1;"},
        {"<!-- <CODE>2 --><!DOCTYPE x>DATA:x\n<CODE>1", "DATA=x;", "", "CODE=1;"},
        {"<MEMO>a:b\n<CODE>1", "", "", "MEMO=a:b;CODE=1;"},
        {"DATA:x <!unclosed\n", "DATA=x;", "", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto buffer = BufferOf(expected.text);
        FxParseEngine engine(buffer.get());
        EXPECT_EQ(Headers(engine), expected.first);
        EXPECT_EQ(Headers(engine), expected.second);
        engine.BeginBody();
        EXPECT_EQ(Tokens(engine), expected.tokens);
        EXPECT_EQ(Warnings(), Lines{});
        EXPECT_EQ(buffer->GetBufferOffset(), expected.text.size());
    }
}

TEST_F(ParseEngine, FollowsABufferThatChangesBetweenCalls) {
    const auto buffer = BufferOf("<STATUS><CODE>1");
    FxParseEngine engine(buffer.get());
    FxTagDictionaryEntry entry = {};
    FxString value;
    ASSERT_EQ(engine.NextToken(&entry, &value), FXTOKEN_AGGREGATE);
    buffer->Append(std::string(5000, ' ') + "</STATUS>");
    EXPECT_EQ(Tokens(engine), "CODE=1;/STATUS;");
    buffer->SetBufferSize(3);
    EXPECT_EQ(Tokens(engine), "");
}

TEST_F(ParseEngine, FindsTheFirstContentItem) {
    const auto content = [](const std::string& text) -> std::string {
        uint32_t start = 0;
        uint16_t length = 0;
        return FxParseEngine::FindContentItem(BufferOf(text).get(), &start, &length) ? text.substr(start, length)
                                                                                     : "none";
    };
    EXPECT_EQ(content(" <![CDATA[ a[1]<b> ]]> tail"), " a[1]<b> ");
    EXPECT_EQ(content("<![CDATA[]]>"), "");
    EXPECT_EQ(content("  plain text \n<A>"), "plain text");
    EXPECT_EQ(content(" \n"), "none");
    EXPECT_EQ(content(std::string(65539, 'x')), "none");
}

}  // namespace
}  // namespace reading
