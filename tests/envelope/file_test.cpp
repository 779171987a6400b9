#include "cvfxsd32/framework/utility.h"
#include "tests/support/documents.h"

namespace {

using test::Lines;
using test::TakeWarnings;
using test::WrittenDocument;

std::string HeaderWith(const std::string& original, const std::string& replacement) {
    std::string header = test::kDefaultHeader;
    return header.replace(header.find(original), original.size(), replacement);
}

TEST(File, WritesDefaultHeadersWithoutStoringThem) {
    FxFileRq file;
    EXPECT_EQ(WrittenDocument(file), test::kDefaultHeader);
    EXPECT_EQ(file.GetHeader(FXHEADER_VERSION), nullptr);
    file.SetMFAHeaderRequired(1);
    EXPECT_EQ(WrittenDocument(file), HeaderWith("102", "103"));
    file.SetMsgSetVersion(2);
    EXPECT_EQ(WrittenDocument(file), HeaderWith("102", "151"));

    EXPECT_EQ(file.SetHeader(FXHEADER_VERSION, " "), 0);
    EXPECT_EQ(file.SetHeader(FXHEADER_VERSION, "160"), 1);
    file.AddDefaultOFXHeaders();
    EXPECT_EQ(WrittenDocument(file), HeaderWith("102", "160"));
    EXPECT_EQ(*file.GetHeader(FXHEADER_CHARSET), "1252");

    EXPECT_EQ(file.AppendRequest(nullptr), 0);
    EXPECT_EQ(file.AllRequiredPresent(), 0);
}

TEST(File, RefusesOnlyHeadersThatMakeItUnreadable) {
    const struct {
        const char *original, *replacement;
        FxParseStatus status;
        Lines warnings;
    } cases[] = {
        {"USASCII", "utf-8", FXPARSE_OK, {}},
        {"102", "2x", FXPARSE_WARNINGS, {"BADFORMAT OFXFILERS '2X'"}},
        {"CHARSET:1252\n", "", FXPARSE_WARNINGS, {"MISSINGTAG OFXFILERS"}},
        {"USASCII", "EBCDIC", FXPARSE_REFUSED, {"BADFORMAT 'EBCDIC'", "BADFORMAT OFXFILERS 'EBCDIC'"}},
        {"\n\n", "\n\n<USERPASS>secret\n", FXPARSE_REFUSED, {"INVALIDELEM OFXFILERS", "INVALIDELEM USERPASS '******'"}},
    };
    for (const auto& expected : cases) {
        FxFileRs file;
        EXPECT_EQ(test::Parse(HeaderWith(expected.original, expected.replacement) + "<OFX></OFX>", file),
                  expected.status);
        EXPECT_EQ(TakeWarnings(), expected.warnings);
    }
}

TEST(File, KeepsEachMimeHeaderOnceAndACopyKeepsNoOthers) {
    FxFileRs file;
    test::Parse("X-B: 1\nContent-Type: text/plain\nX-A: 2\nx-b: 3\n\n" + HeaderWith("102", "103"), file);
    const FxString name("content-type");
    EXPECT_EQ(file.GetMIMEHeader(&name)->value, "text/plain");
    const std::string text = "x-b: 3\r\nContent-Type: text/plain\r\nX-A: 2\r\n\n" + HeaderWith("102", "103");
    EXPECT_EQ(WrittenDocument(file), text);

    FxFileRs used;
    test::Parse("A: 1\nB: 2\nC: 3\nD: 4\n\n" + HeaderWith("102", "151") + "<OFX></OFX>", used);
    used.AppendSubfile(new FxFile);
    used.SetMFAHeaderRequired(1);
    EXPECT_EQ(used.DeepCopyFrom(&file), 1);
    EXPECT_EQ(WrittenDocument(used), text);
    EXPECT_EQ(used.GetMFAHeaderRequired(), 0);
}

TEST(File, WritesItsPartsBetweenBoundaries) {
    const std::string request = test::Fixture("envelope/statement_v1_rq");
    const std::string body = request.substr(request.find("<OFX>"));
    auto* ofx = new FxFileRq;
    test::Parse(request, *ofx);
    auto* note = new FxFile;
    note->SetMIMEBody("a < b");
    FxFile file;
    file.SetBoundary("B");
    file.AppendSubfile(ofx);
    file.AppendSubfile(note);

    const std::string expected = "--B\ncontent-length: " + std::to_string(body.size()) +
                                 "\r\ncontent-type: application/x-ofx\r\n\n" + test::kDefaultHeader + body +
                                 "--B\ncontent-length: 6\r\n\na < b\n--B--\n";
    FxBuffer text(0, 0);
    EXPECT_EQ(FxBuilder(FXCRLF_LF).Build(&text, &file, FXSTRINGS_STRICT, 1, /*xmlQuote=*/1), FXBUILD_OK);
    EXPECT_EQ(text.View(), expected);
    EXPECT_EQ(FxUtility::GetXmlQuoteMacros(), 1);

    FxFile copy(file);
    EXPECT_EQ(WrittenDocument(copy), expected);
    EXPECT_EQ(copy.DeepCopyFrom(copy.GetSubfile(1)), 1) << "onto the file that owns it";
    EXPECT_EQ(copy.GetMIMEBody(), "a < b");
}

}  // namespace
