#include "cvfxsd32/framework/parser.h"

#include "cvfxsd32/framework/parse_engine.h"
#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

class Parser : public Test {
protected:
    FxParseStatus Parse(std::string_view text, uint16_t checkRequired = 0, uint16_t xmlQuoteMacros = 0) {
        return parser.Parse(BufferOf(text).get(), &root, checkRequired, xmlQuoteMacros);
    }

    FxSimpleParser parser;
    Node root;
};

TEST_F(Parser, BuildsATreeWithOrWithoutElementEndTagsAndStopsAfterOfx) {
    EXPECT_EQ(Parse("<OFX><STATUS><CODE>0</CODE><MEMO>&quot;a</STATUS><NAME>b</OFX><junk</STATUS>", 0, 1), FXPARSE_OK);
    EXPECT_EQ(root.Outline(), "OFX(NAME=b;STATUS(CODE=0;MEMO=\"a;))");
    EXPECT_EQ(parser.GetObjectWithError(), nullptr);
    EXPECT_EQ(parser.GetAnyParseExceptionsLogged(), 0);
}

// One parser serves all cases, so each also shows that the failure before it left nothing behind.
TEST_F(Parser, ReportsEachProblemWithStatusWarningAndObject) {
    const struct {
        std::string body;
        FxParseStatus status;
        Lines warnings;
        int depthOfError;
    } cases[] = {
        {"<STATUS><CODE>0", FXPARSE_REFUSED, {}, 2},
        {"<STATUS><CODE>", FXPARSE_REFUSED, {"UNKNOWNTAG"}, 2},
        {"<MEMO>" + std::string(65539, 'x') + "</OFX>", FXPARSE_REFUSED, {"UNKNOWNTAG"}, 1},
        {"<STATUS></CODE>", FXPARSE_BADENDTAG, {"INVALIDENDAGG #CODE <CODE>"}, 2},
        {"<CODE>0</CODE></CODE>", FXPARSE_BADENDTAG, {"INVALIDENDAGG #CODE <CODE>"}, 1},
        {"<STATUS></OFX>", FXPARSE_BADENDTAG, {"INVALIDENDAGG #OFX <OFX>"}, 2},
        {"<FI></FI></OFX>", Node::kOwnStatus, {"INVALIDAGG #FI <FI>"}, 1},
        {"<MEMO>refuse</OFX>", Node::kOwnStatus, {"INVALIDELEM #MEMO <MEMO> 'refuse'"}, 1},
        {"<USERPASS>refuse</OFX>", Node::kOwnStatus, {"INVALIDELEM #USERPASS <USERPASS> '******'"}, 1},
        {Repeated("<STATUS>", 10) + "<CODE>0", FXPARSE_STACKFULL, {"INVALIDAGG #STATUS <STATUS>"}, 10},
        {"<SONRS><MEMO>refuse</SONRS></OFX>", FXPARSE_WARNINGS, {"INVALIDAGG #SONRS <SONRS>"}, 0},
        {"<MESSAGE2>a</MESSAGE2></OFX>", FXPARSE_WARNINGS, {"INVALIDELEM #MESSAGE2 <MESSAGE2> 'a'"}, 0},
        {"<MEMO>warn</OFX>", FXPARSE_WARNINGS, {"BADFORMAT 'warn'"}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.body.substr(0, 60));
        Node tree;
        EXPECT_EQ(parser.Parse(BufferOf("<OFX>" + expected.body).get(), &tree), expected.status);
        EXPECT_EQ(Warnings(), expected.warnings);
        const Node* open = &tree;
        for (int i = 0; i < expected.depthOfError; ++i) open = open->children.at(0).get();
        EXPECT_EQ(parser.GetObjectWithError(), open);
    }
    EXPECT_EQ(Parse("<OFX>" + Repeated("<STATUS>", 9) + Repeated("</STATUS>", 9) + "</OFX>"), FXPARSE_OK);
    EXPECT_EQ(parser.GetObjectWithError(), nullptr);
}

TEST_F(Parser, LendsItsObjectAndTheCursorToWarningsOnlyWhileParsing) {
    const auto buffer = BufferOf("<OFX><MEMO>warn<STATUS>");
    buffer->SetBufferOffset(3);
    ASSERT_EQ(parser.Parse(buffer.get(), &root), FXPARSE_REFUSED);
    EXPECT_EQ(parser.GetParseException(0)->object, root.children[0].get());
    EXPECT_EQ(parser.GetParseException(0)->offset, 3u);

    fx::WarnAboutValue(FXPW_BADFORMAT, "later");
    ASSERT_EQ(parser.GetNumberParseExceptions(), 3);
    EXPECT_EQ(parser.GetParseException(2)->object, nullptr);
    EXPECT_EQ(parser.GetParseException(2)->offset, 0xFFFFFFFF);
    EXPECT_EQ(parser.GetParseException(3), nullptr);
}

TEST_F(Parser, MasksEverySecret) {
    for (const std::string name : {"NEWUSERPASS",
                                   "TEMPPASS",
                                   "ONETIMEPASS",
                                   "USERKEY",
                                   "SESSCOOKIE",
                                   "TAN",
                                   "PREAUTHTOKEN",
                                   "SECURITYNAME",
                                   "OAUTH2SIGNON",
                                   "V.PIN"}) {
        EXPECT_EQ(Parse("<OFX><USERPASS>a longer secret<" + name + ">1&amp;34</OFX>"), FXPARSE_WARNINGS);
        EXPECT_EQ(Warnings(), Lines{"INVALIDELEM #" + name + " <" + name + "> '****'"});
    }
    EXPECT_EQ(root.children[0]->Outline(), "USERPASS=a longer secret;");
}

TEST_F(Parser, TellsOfWarningsWhileLoggingIsOff) {
    parser.EnableLogging(0);
    EXPECT_EQ(Parse("<MEMO>warn"), FXPARSE_WARNINGS);
    EXPECT_EQ(parser.GetNumberParseExceptions(), 0);
    EXPECT_EQ(parser.GetAnyParseExceptionsLogged(), 1);

    const FxParser next;
    EXPECT_EQ(next.GetAnyParseExceptionsLogged(), 0);
    EXPECT_EQ(Logger().GetLoggingEnabled(), 1);
}

TEST_F(Parser, HandsTheRootTwoHeaderBlocksTheFirstWithNames) {
    // A name that MIME does not take is none
    EXPECT_EQ(Parse("content-type: a\nX-Y: b\nX Y: c\n\nOFXHEADER:100\n\n<OFX></OFX>"), FXPARSE_WARNINGS);
    EXPECT_EQ(root.headers, (Lines{"0 content-type=a", "-1 X-Y=b", "-1 =c", "2 -=100"}));
    EXPECT_EQ(Warnings(), (Lines{"BADFORMAT 'X-Y'", "BADFORMAT 'X Y'"}));

    for (const char* text : {"DATA:refuse\n<CODE>1", "\nDATA:refuse\n<CODE>1"}) {
        EXPECT_EQ(Parse(text), Node::kOwnStatus);
        EXPECT_EQ(parser.GetObjectWithError(), &root);
        EXPECT_EQ(root.elements, Lines{});
    }
}

TEST_F(Parser, ChecksRequiredTagsOnRequest) {
    Node& child = root.AddChild();
    child.required = {{FXTAG_CODE, FXVERSIONS_ALL}};
    EXPECT_EQ(Parse("<MEMO>a"), FXPARSE_OK);
    EXPECT_EQ(Parse("<MEMO>a", 1), FXPARSE_WARNINGS);
    EXPECT_EQ(Warnings(), Lines{"MISSINGTAG #CODE"});
    EXPECT_EQ(parser.GetParseException(0)->object, &child);

    root.breaksOwnRule = true;
    EXPECT_EQ(Parse("<OFX><MEMO>a", 1), FXPARSE_REFUSED);
    EXPECT_EQ(Warnings(), Lines{"MISSINGTAG"});
}

TEST_F(Parser, KeepsTheHostsTagsForTheRootLevelAfterAFailedParse) {
    constexpr FxTagEntry kOnlyOfx[] = {{FXTAG_OFX, FXVERSIONS_ALL}};
    parser.SetValidTags({kOnlyOfx, 1});
    EXPECT_EQ(Parse("<OFX><CODE>1"), FXPARSE_REFUSED);
    EXPECT_EQ(Parse("<CODE>2"), FXPARSE_WARNINGS);
    EXPECT_EQ(root.Outline(), "OFX(CODE=1;)");
    EXPECT_EQ(parser.PopObject(), 0);

    parser.SetValidTags({kOnlyOfx, 0});
    EXPECT_EQ(parser.IsValidTag(FXTAG_OFX), 0);
}

TEST_F(Parser, ReadsFromTheHostsEngine) {
    struct Shouting : FxParseEngine {
        using FxParseEngine::FxParseEngine;
        int32_t NextToken(FxTagDictionaryEntry* entry, FxString* value) override {
            const int32_t token = FxParseEngine::NextToken(entry, value);
            value->MakeUpper();
            return token;
        }
    };
    const auto own = BufferOf("<MEMO>own");
    Shouting engine(own.get());
    parser.SetParseEngine(&engine);
    EXPECT_EQ(Parse("<MEMO>given"), FXPARSE_OK);
    parser.SetParseEngine(nullptr);
    EXPECT_EQ(Parse("<MEMO>given"), FXPARSE_OK);
    EXPECT_EQ(root.Outline(), "MEMO=OWN;MEMO=given;");
}

TEST_F(Parser, RefusesANullBufferOrRoot) {
    EXPECT_EQ(parser.Parse(nullptr, &root), FXPARSE_NOMEMORY);
    EXPECT_EQ(parser.Parse(BufferOf("<CODE>1").get(), nullptr), FXPARSE_NOMEMORY);
}

TEST_F(Parser, EndsWithItsStatusWhereverMemoryRunsOut) {
    struct Subclass : FxBuffer {
        Subclass() : FxBuffer(0, 0) {}
    } buffer;
    const std::string text(600, 'x');
    buffer.Append("X:" + text + "\n\n<OFX><A><B><MEMO>" + text + "<NAME>&lt;" + text + text + "</OFX>");

    for (size_t allowed = 0;; ++allowed) {
        Node tree;
        const test::FailingAllocations failing(allowed, test::FailingAllocations::kOnlyOnce);
        const FxParseStatus status = parser.Parse(&buffer, &tree);
        if (!failing.AnyFailed()) {
            EXPECT_EQ(status, FXPARSE_WARNINGS);
            break;
        }
        ASSERT_EQ(status, FXPARSE_NOMEMORY) << allowed;
        EXPECT_NE(parser.GetObjectWithError(), nullptr);
    }
}

}  // namespace
}  // namespace reading
