// Institutions send elements without a value, as <MEMO> or <MEMO></MEMO>. Each document is read again with one of its
// elements emptied, in each form, and whatever reads must be written back as it was but for that element: gone, or, in
// a class that keeps empty texts, without a value.
#include <algorithm>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/documents.h"

namespace {

using test::Document;
using test::Lines;

/// The document with one element's value, and the end tag that may follow it, replaced.
struct Variant {
    const std::string& text;
    const std::string& emptied;  ///< The element as it now stands: "<TAG>" or "<TAG></TAG>".
    const std::string& tag;
    size_t line;
};

bool IsWhiteSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

/// Hands `visit` two variants for each element that has a value, in the body's order.
template <class Visit>
void ForEachEmptied(const std::string& text, Visit visit) {
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        if (text.compare(open, 9, "<![CDATA[") == 0) {  // a value, whose brackets are no tags
            open = std::min(text.find("]]>", open), text.size());
            continue;
        }
        if (text[open + 1] == '/' || text[open + 1] == '!') continue;
        const std::string tag = text.substr(open + 1, close - open - 1);

        const size_t end = std::min(text.find('<', close), text.size());
        size_t valueEnd = end;
        while (valueEnd > close + 1 && IsWhiteSpace(text[valueEnd - 1])) --valueEnd;
        if (valueEnd == close + 1) continue;  // an aggregate, or an element that is empty already
        const std::string endTag = "</" + tag + ">";
        if (text.compare(end, endTag.size(), endTag) == 0) valueEnd = end + endTag.size();

        const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + open, '\n')) + 1;
        for (const std::string& replacement : {std::string(), endTag}) {
            std::string emptied = text;
            emptied.replace(close + 1, valueEnd - close - 1, replacement);
            const std::string form = "<" + tag + ">" + replacement;
            visit(Variant{emptied, form, tag, line});
        }
    }
}

/// The line that starts at `start`, with its line end.
std::string_view LineAt(std::string_view text, size_t start) {
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end + 1 - start);
}

/// Empty when `written` is `whole` but for the one element of the tag that was emptied: it is gone, or stands on one
/// line that starts with its tag. Else what differs.
std::string Difference(std::string_view whole, std::string_view written, const std::string& tag) {
    const auto [inWhole, inWritten] = std::ranges::mismatch(whole, written);
    if (inWhole == whole.end() && inWritten == written.end()) return "";
    const size_t offset = static_cast<size_t>(inWhole - whole.begin());
    const size_t at = offset == 0 ? 0 : whole.rfind('\n', offset - 1) + 1;  // npos + 1 is 0
    const std::string start = "<" + tag + ">";
    const std::string_view line = LineAt(whole, at);
    if (line.starts_with(start)) {
        size_t rest = at + line.size();
        if (LineAt(whole, rest) == "</" + tag + ">\n") rest += tag.size() + 4;
        const std::string_view now = LineAt(written, at);
        if (written.substr(at) == whole.substr(rest)) return "";
        if (now.starts_with(start) && written.substr(at + now.size()) == whole.substr(rest)) return "";
    }
    const size_t number = static_cast<size_t>(std::count(whole.begin(), whole.begin() + at, '\n')) + 1;
    const auto quoted = [](std::string_view text) { return "'" + std::string(text.substr(0, text.find('\n'))) + "'"; };
    return "line " + std::to_string(number) + " of the written text, " + quoted(line) + ", is now " +
           quoted(LineAt(written, at));
}

/// What the whole document builds with, but for the required check: an emptied element that is required leaves the
/// tree rightly incomplete, and the parse has said so already.
FxBuildStatus Write(FxFileOFX& file, std::string& text) {
    FxBuffer buffer(0, 0);
    const FxBuildStatus status = FxBuilder(FXCRLF_LF).Build(&buffer, &file, FXSTRINGS_STRICT, 0, 0);
    text = buffer.View();
    return status;
}

class EmptyElement : public testing::TestWithParam<Document> {};

TEST_P(EmptyElement, LeavesAReplyThatReadsFitToWrite) {
    const Document& document = GetParam();
    const auto whole = test::NewFileFor(document.name);
    test::Parse(document.text, *whole, true);
    std::string written;
    ASSERT_EQ(Write(*whole, written), FXBUILD_OK) << document.name;

    ForEachEmptied(document.text, [&](const Variant& variant) {
        const auto file = test::NewFileFor(document.name);
        const FxParseStatus read = test::Parse(variant.text, *file, true);
        if (read != FXPARSE_OK && read != FXPARSE_WARNINGS) return;
        std::string again;
        const FxBuildStatus status = Write(*file, again);
        const std::string difference = status == FXBUILD_OK ? Difference(written, again, variant.tag) : "";
        if (status != FXBUILD_OK || !difference.empty()) {
            ADD_FAILURE() << document.name << ", " << variant.emptied << " on line " << variant.line << ": reads with "
                          << read << " and builds with " << status << (difference.empty() ? "" : ", but ")
                          << difference;
        }
    });
}

template <class T, uint16_t Version = 1>
std::unique_ptr<FxDataObj> New() {
    return test::Make<T>(Version);
}

TEST(EmptyElement, LeavesItsTextAbsentOrKeptAndWritten) {
    struct Case {
        std::unique_ptr<FxDataObj> (*make)();
        std::string read;
        std::string written;
        Lines warnings = {};
    };
    const Case cases[] = {
        // Wrapper elements, which the wrapper marks whatever their setters did
        {New<FxTransRs>, "<STMTTRNRS><TRNUID><CLTCOOKIE>c</STMTTRNRS>", "<STMTTRNRS>\n<CLTCOOKIE>c\n</STMTTRNRS>\n"},
        {New<FxTransRq>,
         "<STMTTRNRQ><TRNUID>1<CLTCOOKIE></CLTCOOKIE><TAN></STMTTRNRQ>",
         "<STMTTRNRQ>\n<TRNUID>1\n</STMTTRNRQ>\n"},
        {New<FxTransRq>,
         "<V.PAYROLLTRNRQ><TRNUID>1<SYNCCOMPLETEINFO></V.PAYROLLTRNRQ>",
         "<V.PAYROLLTRNRQ>\n<TRNUID>1\n</V.PAYROLLTRNRQ>\n",
         {"BADFORMAT", "BADFORMAT SYNCCOMPLETEINFO"}},
        // Text lists, which take no empty entry
        {New<FxPayeeRq>, "<PAYEERQ><PAYACCT><PAYACCT>2</PAYEERQ>", "<PAYEERQ>\n<PAYACCT>2\n</PAYEERQ>\n"},
        {New<FxMessageSetCore, 2>,
         "<MSGSETCORE><COUNTRY></COUNTRY><COUNTRY>USA<VELM.HRGCERTID><VELM.HRGCERTID>h<VELM.TYPE1CERTID>"
         "</MSGSETCORE>",
         "<MSGSETCORE>\n<COUNTRY>USA\n<VELM.HRGCERTID>h\n</MSGSETCORE>\n"},
        {New<FxVelmSPURLList>,
         "<VELM.SPURLLIST><VELM.SPURL><VELM.SPURL>u</VELM.SPURLLIST>",
         "<VELM.SPURLLIST>\n<VELM.SPURL>u\n</VELM.SPURLLIST>\n"},
        {New<FxVelmBrandDetails>,
         "<VELM.BRANDDETAILS><VELM.DISTNAME><VELM.DISTNAME>d<VELM.PROFCERTID></VELM.PROFCERTID><VELM.PROFCERTID>p"
         "</VELM.BRANDDETAILS>",
         "<VELM.BRANDDETAILS>\n<VELM.DISTNAME>d\n<VELM.PROFCERTID>p\n</VELM.BRANDDETAILS>\n"},
        {New<FxVelmTierDef>,
         "<VELM.TIERDEF><VELM.FEATURENM><VELM.FEATURENM>f</VELM.TIERDEF>",
         "<VELM.TIERDEF>\n<VELM.FEATURENM>f\n</VELM.TIERDEF>\n"},
        {New<FxProfileRs>, "<PROFRS><VELM.RTN><VELM.RTN>r</PROFRS>", "<PROFRS>\n<VELM.RTN>r\n</PROFRS>\n"},
        // A language code, which is no text but is left absent as one
        {New<FxVelmCustInfo>,
         "<VELM.CUSTINFO><FIRSTNAME>a<LANGUAGE></VELM.CUSTINFO>",
         "<VELM.CUSTINFO>\n<FIRSTNAME>a\n</VELM.CUSTINFO>\n"},
        // A mail's body, which an empty element leaves absent, and USEHTML with it
        {New<FxMail>, "<MAIL><MSGBODY></MSGBODY><USEHTML>Y</MAIL>", "<MAIL>\n<USEHTML>Y\n</MAIL>\n"},
        // Classes that keep an empty text, and write it as an element without a value
        {New<FxAddrInfo>,
         "<V.ADDRINFO><V.FIRST><V.LAST>Birch</V.ADDRINFO>",
         "<V.ADDRINFO>\n<V.FIRST>\n<V.LAST>Birch\n</V.ADDRINFO>\n"},
        {New<FxEmployee>, "<V.EMP><V.JOBTITLE></V.JOBTITLE></V.EMP>", "<V.EMP>\n<V.JOBTITLE>\n</V.EMP>\n"},
        {New<FxEmployeeFit>,
         "<V.EMPFIT><V.FEDW4EMPLOYEEPREF></V.EMPFIT>",
         "<V.EMPFIT>\n<V.FEDW4EMPLOYEEPREF>\n</V.EMPFIT>\n"},
        {New<FxPayrollUpdateRs>,
         "<V.PAYROLLUPDATERS><V.PAYCHKNEXTID></V.PAYROLLUPDATERS>",
         "<V.PAYROLLUPDATERS>\n<V.PAYCHKNEXTID>\n</V.PAYROLLUPDATERS>\n"},
        {New<FxWarning>, "<WARNING><TITLE><MSG></MSG></WARNING>", "<WARNING>\n<TITLE>\n<MSG>\n</WARNING>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        const auto object = c.make();
        EXPECT_EQ(test::ReadInto(*object, c.read), c.warnings.empty() ? FXPARSE_OK : FXPARSE_WARNINGS);
        EXPECT_EQ(test::TakeWarnings(), c.warnings);
        EXPECT_EQ(test::Written(*object), c.written);
    }
}

template <class T>
T& As(FxDataObj& object) {
    return dynamic_cast<T&>(object);
}

// A blank value reads back as none. A host that sets one, through a setter that takes it, gets a build that fails.
TEST(EmptyElement, ABlankLanguageOrPayeeIdThatAHostSetsFailsTheBuild) {
    const FxString blank(" ");
    const struct {
        const char* fixture;
        FxTagID type;
        size_t index;
        uint16_t (*set)(FxDataObj& object, const FxString& text);
    } cases[] = {
        {"envelope/statement_v1_rq",
         FXTAG_SONRQ,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxSignOnRq>(o).SetLanguage(text); }},
        {"envelope/statement_v1_rs",
         FXTAG_SONRS,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxSignOnRs>(o).SetLanguage(text); }},
        {"enrollment/profile_v1_rs",
         FXTAG_MSGSETCORE,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxMessageSetCore>(o).AppendLanguage(text); }},
        {"vendor/services_v1_rq",
         FXTAG_VELM_CUSTINFO,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxVelmCustInfo>(o).SetLanguage(text); }},
        {"billpay/payments_v1_rs",
         FXTAG_EXTDPAYEE,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxExtendedPayee>(o).SetPayeeId(text); }},
        {"billpay/payments_v1_rq",
         FXTAG_PAYEERQ,
         1,
         [](FxDataObj& o, const FxString& text) { return As<FxPayeeRq>(o).SetPayeeId(text); }},
        {"billpay/payments_v1_rq",
         FXTAG_PMTINFO,
         1,
         [](FxDataObj& o, const FxString& text) { return As<FxPaymentInfo>(o).SetPayeeId(text); }},
        {"billpay/payments_v1_rq",
         FXTAG_PMTINFO,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxPaymentInfo>(o).SetPayeeListId(text); }},
        {"billpay/payments_v1_rs",
         FXTAG_PAYEEDELRS,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxPayeeDeleteRs>(o).SetPayeeListId(text); }},
        {"billpay/payments_v1_rs",
         FXTAG_PMTRS,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxPaymentRs>(o).SetPayeeListId(text); }},
        {"billpay/payments_v1_rs",
         FXTAG_RECPMTRS,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxRecPaymentRs>(o).SetPayeeListId(text); }},
        {"billpay/payments_v1_rs",
         FXTAG_PAYEERS,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxPayeeRs>(o).SetPayeeListId(text); }},
        {"billpay/payments_v1_rs",
         FXTAG_PAYEEMODRS,
         0,
         [](FxDataObj& o, const FxString& text) { return As<FxPayeeModifyRs>(o).SetPayeeListId(text); }},
    };
    for (const auto& [fixture, type, index, set] : cases) {
        SCOPED_TRACE(std::string(fixture) + ", " + std::string(FxUtility::TagToString(type).View()));
        const auto file = test::NewFileFor(fixture);
        ASSERT_EQ(test::Parse(test::Fixture(fixture), *file, true), FXPARSE_OK);
        FxDataObj& object = *test::FindAll(*file, type).at(index);
        FxBuffer buffer(0, 0);
        FxBuilder builder(FXCRLF_LF);
        ASSERT_EQ(builder.Build(&buffer, file.get(), FXSTRINGS_STRICT, 1), FXBUILD_OK);

        EXPECT_EQ(set(object, blank), FXSET_OK);
        EXPECT_EQ(builder.Build(&buffer, file.get(), FXSTRINGS_STRICT, 1), FXBUILD_BLANKSTRING);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, EmptyElement, testing::ValuesIn(test::AllDocuments()), [](const auto& document) {
    std::string name = document.param.name;
    std::ranges::replace(name, '/', '_');
    return name;
});

}  // namespace
