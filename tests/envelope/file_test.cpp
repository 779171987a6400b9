/*
 * Reads and writes whole files: the OFX header block, the MIME headers before it, and multipart
 * files whose parts stand between boundaries. Most tests feed in or set one faulty value and check
 * the status, the logged warnings and that earlier values survive; others compare the written
 * bytes exactly. Values set through the interface are checked at once, but those changed in place
 * are caught only by validation or building. Where Python is present, its email package reads some
 * results back as an independent check. Warnings gather in a shared logger, so each case takes its
 * own before the next begins.
 */
#include <cstdio>
#include <cstdlib>

#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/utility.h"
#include "tests/support/documents.h"
#include "tests/support/scratch_folder.h"

using namespace std::string_view_literals;

namespace {

using test::Lines;
using test::TakeWarnings;
using test::WrittenDocument;

std::string HeaderWith(const std::string& original, const std::string& replacement) {
    std::string header = test::kDefaultHeader;
    // Replaces the first occurrence only, and throws if the original is not in the header. An
    // empty original matches at the start, so the replacement is put in front, and two empty
    // strings leave the header as it is.
    return header.replace(header.find(original), original.size(), replacement);
}

void AddMimeHeader(FxFile& file, FxString name, const FxString& value) {
    // A failed assertion leaves only this helper, not the test that calls it.
    ASSERT_EQ(file.HandleHeader(FXHEADER_UNKNOWN, value, &name), FXPARSE_OK);
}

FxFile* AddPart(FxFile& file, const FxString& body) {
    auto* part = new FxFile;
    part->SetMIMEBody(body);
    // The file owns the part now, so the pointer is good only while the file lives.
    file.AppendSubfile(part);
    return part;
}

/// The file as the default builder writes it, which must succeed.
std::string Written(FxFile& file) {
    FxBuffer text(0, 0);
    EXPECT_EQ(FxBuilder().Build(&text, &file, FXSTRINGS_STRICT, 1), FXBUILD_OK);
    return std::string(text.View());
}

// The output is thrown away because only the exit status tells whether the command exists.
bool HasPython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

/// How Python's email package reads each text, as read_mime.py prints it.
std::string AsMimeReaderSees(const std::vector<std::string>& texts) {
    const test::ScratchFolder folder;
    // FX_TESTS_DIR is a string literal that the compiler joins with its neighbours. The single
    // quotes keep blanks in a path from splitting the argument.
    std::string command = "python3 '" FX_TESTS_DIR "/envelope/read_mime.py'";
    for (size_t i = 0; i < texts.size(); ++i) {
        folder.Write(std::to_string(i), texts[i]);
        command += " '" + folder.PathOf(std::to_string(i)) + "'";
    }
    FILE* reader = popen(command.c_str(), "r");
    if (!reader) return "cannot run python3";
    std::string seen;
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, reader)) > 0;) seen.append(chunk, got);
    // A failing script adds a marker to its output, so the comparison fails even if the text up to
    // then was right.
    return pclose(reader) == 0 ? seen : seen + "python3 failed";
}

TEST(File, WritesDefaultHeadersWithoutStoringThem) {
    FxFileRq file;
    EXPECT_EQ(WrittenDocument(file), test::kDefaultHeader);
    // The defaults appear in the written text alone; the file itself still has no version header.
    EXPECT_EQ(file.GetHeader(FXHEADER_VERSION), nullptr);
    file.SetMFAHeaderRequired(1);
    EXPECT_EQ(WrittenDocument(file), HeaderWith("102", "103"));
    // The MFA flag is still set here, but message set version 2 decides: 151 instead of 103.
    file.SetMsgSetVersion(2);
    EXPECT_EQ(WrittenDocument(file), HeaderWith("102", "151"));

    EXPECT_EQ(file.SetHeader(FXHEADER_VERSION, " "), 0);
    EXPECT_EQ(file.SetHeader(FXHEADER_VERSION, "160"), 1);
    // Fills in only what is missing, so the version set by hand stays at 160 while the character
    // set gets its default.
    file.AddDefaultOFXHeaders();
    EXPECT_EQ(WrittenDocument(file), HeaderWith("102", "160"));
    EXPECT_EQ(*file.GetHeader(FXHEADER_CHARSET), "1252");

    // A null request is refused, so the file still has no content and stays incomplete.
    EXPECT_EQ(file.AppendRequest(nullptr), 0);
    EXPECT_EQ(file.AllRequiredPresent(), 0);
}

TEST(File, RefusesOnlyHeadersThatMakeItUnreadable) {
    const struct {
        const char *original, *replacement;
        FxParseStatus status;
        // The warnings in the order they are logged. The password in a line that does not belong
        // there appears only as asterisks, and the version "2x" is quoted in capitals.
        Lines warnings;
    } cases[] = {
        {"USASCII", "utf-8", FXPARSE_OK, {}},
        {"102", "2x", FXPARSE_WARNINGS, {"BADFORMAT OFXFILERS '2X'"}},
        {"CHARSET:1252\n", "", FXPARSE_WARNINGS, {"MISSINGTAG OFXFILERS"}},
        {"USASCII", "EBCDIC", FXPARSE_REFUSED, {"BADFORMAT 'EBCDIC'", "BADFORMAT OFXFILERS 'EBCDIC'"}},
        {"\n\n", "\n\n<USERPASS>secret\n", FXPARSE_REFUSED, {"INVALIDELEM OFXFILERS", "INVALIDELEM USERPASS '******'"}},
        {"NEWFILEUID:NONE", "NEWFILEUID:A\rB", FXPARSE_REFUSED, {"BADFORMAT OFXFILERS 'A\rB'"}},
        {"OFXHEADER",
         "X-A: 1\rX-B: 2\n\nOFXHEADER",
         FXPARSE_REFUSED,
         {"BADFORMAT 'X-A'", "BADFORMAT OFXFILERS '1\rX-B: 2'"}},
    };
    for (const auto& expected : cases) {
        FxFileRs file;
        EXPECT_EQ(test::Parse(HeaderWith(expected.original, expected.replacement) + "<OFX></OFX>", file),
                  expected.status);
        EXPECT_EQ(TakeWarnings(), expected.warnings);
    }
}

TEST(File, SkipsAHeaderLineWithoutANameAndReadsOn) {
    const struct {
        // The MIME block goes in front of the OFX header block, whose first occurrence of the
        // original is replaced. Rows with a fault in the MIME block leave both other strings empty
        // and so keep the default header.
        const char *mimeBlock, *original, *replacement;
        Lines warnings;
    } cases[] = {
        {"", "CHARSET", ": 42\nCHARSET", {"BADFORMAT", "BADFORMAT OFXFILERS '42'"}},
        {"X-A: 1\n : 42\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT", "BADFORMAT OFXFILERS '42'"}},
        {"X-A: 1\n\n", "CHARSET", " \t: 42\nCHARSET", {"BADFORMAT 'X-A'", "BADFORMAT", "BADFORMAT OFXFILERS '42'"}},
        // The OFX block after MIME headers gives no names
        {"X-A: 1\n\n", "CHARSET", "X-B: 2\nCHARSET", {"BADFORMAT 'X-A'", "BADFORMAT 'X-B'", "BADFORMAT OFXFILERS '2'"}},
        {"X-A: 1\n\n",
         "CHARSET",
         "Content-Type: text/plain\nCHARSET",
         {"BADFORMAT 'X-A'", "BADFORMAT OFXFILERS 'text/plain'"}},
        // A MIME reader ends the headers at a name that is no field name, or joins its line to the one before
        {"X-A: 1\nX B: 2\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT 'X B'", "BADFORMAT OFXFILERS '2'"}},
        {"X-A: 1\nX-B : 2\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT 'X-B'", "BADFORMAT OFXFILERS '2'"}},
        {"X-A: 1\n X-B: 2\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT 'X-B'", "BADFORMAT OFXFILERS '2'"}},
        {"X-A: 1\nX\tB: 2\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT 'X\tB'", "BADFORMAT OFXFILERS '2'"}},
        {"X-A: 1\nX\x7F-B: 2\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT 'X\x7F-B'", "BADFORMAT OFXFILERS '2'"}},
        {"X-A: 1\nX\xE9-B: 2\n\n", "", "", {"BADFORMAT 'X-A'", "BADFORMAT 'X\xE9-B'", "BADFORMAT OFXFILERS '2'"}},
    };
    for (const auto& expected : cases) {
        FxFileRs file;
        const std::string text = expected.mimeBlock + HeaderWith(expected.original, expected.replacement);
        EXPECT_EQ(test::Parse(text + "<OFX></OFX>", file), FXPARSE_WARNINGS) << text;
        // The valid X-A is also reported, because its name is not known, but it is kept.
        // Content-Type is known, so where it stands in the OFX block only its value is reported.
        EXPECT_EQ(TakeWarnings(), expected.warnings);
        EXPECT_EQ(file.GetNumberOfResponse(), 1);
        // X-A is the one header kept from the MIME block; none of the faulty lines may add
        // another.
        EXPECT_EQ(file.GetNumberMIMEHeaders(), *expected.mimeBlock ? 1 : 0);
        ASSERT_NE(file.GetHeader(FXHEADER_CHARSET), nullptr);
        // The faulty lines stand before CHARSET, so finding its value shows that reading went on
        // behind them.
        EXPECT_EQ(*file.GetHeader(FXHEADER_CHARSET), "1252");
    }
}

TEST(File, SkipsAHeaderLineTooLongToHoldAndReadsOn) {
    const std::string tooLong(70'000, 'x');
    // The first row has a value that is too long, the second a name that is too long. Both lines
    // must be dropped as a whole, leaving X-A and X-C.
    const struct { std::string line, name; } cases[] = {{"X-B: " + tooLong, "X-B"}, {tooLong + ": 2", tooLong}};
    for (const auto& expected : cases) {
        FxFileRs file;
        const std::string text = "X-A: 1\n" + expected.line + "\nX-C: 3\n\n" + test::kDefaultHeader + "<OFX></OFX>";
        EXPECT_EQ(test::Parse(text, file), FXPARSE_WARNINGS);
        ASSERT_EQ(file.GetNumberMIMEHeaders(), 2);
        EXPECT_EQ(file.GetMIMEHeader(0)->name, "X-A");
        EXPECT_EQ(file.GetMIMEHeader(1)->name, "X-C");
        EXPECT_EQ(file.GetNumberOfResponse(), 1);
        // The warning names the line by as much of its name as a string holds
        const FxParseLogger& logger = *FxParseLogger::TheFxParseLogger();
        // The entries are looked at before TakeWarnings removes them. The assertion ensures that
        // the index below exists.
        ASSERT_EQ(logger.Entries(), 3);
        // The short name X-B comes through whole, while the long one is cut at kMaxLength.
        EXPECT_EQ(logger.Get(1)->tagText.View(), std::string_view(expected.name).substr(0, FxString::kMaxLength));
        EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'X-A'", "TOOLONG", "BADFORMAT 'X-C'"}));
    }
}

TEST(File, RefusesAMimeHeaderBeyondTheLast) {
    std::string mimeBlock;
    // The names must differ, as a repeated name would replace the earlier header and the list
    // would never fill up.
    for (uint16_t i = 0; i < FxDynamicArray::kMaxEntries; ++i) mimeBlock += "X-" + std::to_string(i) + ": 1\n";
    FxFileRs file;
    EXPECT_EQ(test::Parse(mimeBlock + "\n" + test::kDefaultHeader + "<OFX></OFX>", file), FXPARSE_WARNINGS);
    EXPECT_EQ(file.GetNumberOfResponse(), 1);
    EXPECT_EQ(file.GetNumberMIMEHeaders(), FxDynamicArray::kMaxEntries);
    // Discards the many warnings of the read, so the next comparison sees only the one for the
    // refused header.
    TakeWarnings();

    // Memory did not run out
    FxString name("X-NEW");
    EXPECT_EQ(file.HandleHeader(FXHEADER_UNKNOWN, "2", &name), FXPARSE_REFUSED);
    EXPECT_EQ(TakeWarnings(), Lines{"NULLPOINTER OFXFILERS '2'"});
    // Names match regardless of case, so "x-0" replaces the value of X-0 and needs no free place
    // in the full list.
    name = "x-0";
    EXPECT_EQ(file.HandleHeader(FXHEADER_UNKNOWN, "3", &name), FXPARSE_OK);
    EXPECT_EQ(file.GetMIMEHeader(0)->value, "3");
    EXPECT_EQ(file.GetNumberMIMEHeaders(), FxDynamicArray::kMaxEntries);
}

TEST(File, KeepsEachMimeHeaderOnceAndACopyKeepsNoOthers) {
    FxFileRs file;
    test::Parse("X-B: 1\nContent-Type: text/plain\nX-A: 2\nx-b: 3\n\n" + HeaderWith("102", "103"), file);
    const FxString name("content-type");
    EXPECT_EQ(file.GetMIMEHeader(&name)->value, "text/plain");
    // The repeated x-b takes over the place of X-B at the front, with its own spelling and value.
    // MIME headers end in a carriage return and line feed, the OFX block in line feeds alone.
    const std::string text = "x-b: 3\r\nContent-Type: text/plain\r\nX-A: 2\r\n\n" + HeaderWith("102", "103");
    EXPECT_EQ(WrittenDocument(file), text);

    FxFileRs used;
    // The target starts with more headers, another version, a response, a part and the MFA flag,
    // and the copy must clear away everything that the source does not have.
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
    // The text holds a character that is markup in OFX, but a plain body is written unchanged even
    // with quoting switched on.
    note->SetMIMEBody("a < b");
    FxFile file;
    file.SetBoundary("B");
    file.AppendSubfile(ofx);
    file.AppendSubfile(note);

    // The note counts 6 because the length includes the line break that the builder adds to the
    // five characters of its body.
    const std::string expected = "--B\ncontent-length: " + std::to_string(body.size()) +
                                 "\r\ncontent-type: application/x-ofx\r\n\n" + test::kDefaultHeader + body +
                                 "--B\ncontent-length: 6\r\n\na < b\n--B--\n";
    FxBuffer text(0, 0);
    EXPECT_EQ(FxBuilder(FXCRLF_LF).Build(&text, &file, FXSTRINGS_STRICT, 1, /*xmlQuote=*/1), FXBUILD_OK);
    EXPECT_EQ(text.View(), expected);
    // The quoting chosen for a build is a setting of the whole library and outlasts the builder
    // that set it.
    EXPECT_EQ(FxUtility::GetXmlQuoteMacros(), 1);

    FxFile copy(file);
    EXPECT_EQ(WrittenDocument(copy), expected);
    // The source is a part of the target, so it has to be read before the target frees its old
    // parts.
    EXPECT_EQ(copy.DeepCopyFrom(copy.GetSubfile(1)), 1) << "onto the file that owns it";
    EXPECT_EQ(copy.GetMIMEBody(), "a < b");
}

TEST(File, EndsAPlainFilesMimeHeadersWithABlankLine) {
    // A reader would take "--a:b" for a header, and the body's first line too
    FxFile container;
    AddMimeHeader(container, "Content-Type", R"(multipart/mixed; boundary="a:b")");
    container.SetBoundary("a:b");
    AddPart(container, "first");
    FxFile* inner = AddPart(container, "");
    AddMimeHeader(*inner, "Content-Type", "multipart/alternative; boundary=c");
    inner->SetBoundary("c");
    AddPart(*inner, "Note: the statement follows");
    FxFile note;
    AddMimeHeader(note, "Content-Type", "text/plain");
    note.SetMIMEBody("Note: the statement follows\nBALANCE 1.00");

    const std::string containerText = Written(container);
    // The inner container's length covers all it writes after its headers: 4 for "--c" and its
    // line break, 20 for the length header, 2 for the blank line, 28 for the note and 6 for the
    // closing delimiter make 60.
    EXPECT_EQ(containerText,
              "Content-Type: multipart/mixed; boundary=\"a:b\"\r\n\r\n"
              "--a:b\ncontent-length: 6\r\n\r\nfirst\n"
              "--a:b\nContent-Type: multipart/alternative; boundary=c\r\ncontent-length: 60\r\n\r\n"
              "--c\ncontent-length: 28\r\n\r\nNote: the statement follows\n--c--\n"
              "--a:b--\n");
    const std::string noteText = Written(note);
    EXPECT_EQ(noteText, "Content-Type: text/plain\r\n\r\nNote: the statement follows\nBALANCE 1.00\n");

    // Nothing follows a file's headers alone, and a file without them is its body
    FxFile headersOnly;
    AddMimeHeader(headersOnly, "Content-ID", "<part1@example.com>");
    EXPECT_EQ(Written(headersOnly), "Content-ID: <part1@example.com>\r\n");
    FxFile bare;
    bare.SetMIMEBody("text");
    EXPECT_EQ(Written(bare), "text\n");

    // Only the check with the outside reader is skipped; the exact comparisons above have already
    // run.
    if (!HasPython()) GTEST_SKIP() << "no python3";
    // The line break before a delimiter belongs to the delimiter, so "first" is seen without one,
    // though it counts towards the length of 6. The plain note has no delimiter after it and keeps
    // its last line break.
    EXPECT_EQ(AsMimeReaderSees({containerText, noteText}),
              "Content-Type: multipart/mixed; boundary=\"a:b\"\n"
              "part\n"
              "  content-length: 6\n"
              "  body b'first'\n"
              "part\n"
              "  Content-Type: multipart/alternative; boundary=c\n"
              "  content-length: 60\n"
              "  part\n"
              "    content-length: 28\n"
              "    body b'Note: the statement follows'\n"
              "==\n"
              "Content-Type: text/plain\n"
              "body b'Note: the statement follows\\nBALANCE 1.00\\n'\n");
}

TEST(File, WritesAContainersOwnBodyAsItsPreamble) {
    // A multipart entity has no text of its own but what stands before its first delimiter
    FxFile container;
    AddMimeHeader(container, "Content-Type", "multipart/mixed; boundary=B");
    container.SetBoundary("B");
    AddMimeHeader(*AddPart(container, "PART ONE"), "Content-Type", "text/plain");
    // The body is set after the part was added, yet it must be written before the first delimiter.
    container.SetMIMEBody("CONTAINER BODY");
    const std::string text = Written(container);
    EXPECT_EQ(text,
              "Content-Type: multipart/mixed; boundary=B\r\n\r\n"
              "CONTAINER BODY\n"
              "--B\nContent-Type: text/plain\r\ncontent-length: 9\r\n\r\nPART ONE\n"
              "--B--\n");

    if (!HasPython()) GTEST_SKIP() << "no python3";
    // The reader has to report the text as preamble and not as a part of its own.
    EXPECT_EQ(AsMimeReaderSees({text}),
              "Content-Type: multipart/mixed; boundary=B\n"
              "preamble 'CONTAINER BODY'\n"
              "part\n"
              "  Content-Type: text/plain\n"
              "  content-length: 9\n"
              "  body b'PART ONE'\n");
}

TEST(File, WritesAPlainBodyWhole) {
    // Binary content, which the library does not read: only an OFX file's body is refused
    const FxString image(std::string_view("GIF89a\0\x01\0\x01", 10));
    FxFile file;
    AddMimeHeader(file, "Content-Type", "image/gif");
    file.SetMIMEBody(image);
    EXPECT_EQ(Written(file), "Content-Type: image/gif\r\n\r\n" + std::string(image.View()) + "\n");

    FxFile container;
    container.SetBoundary("B");
    FxFile* part = AddPart(container, image);
    AddMimeHeader(*part, "Content-Transfer-Encoding", "binary");
    // The ten bytes and the added line break give a length of 11.
    EXPECT_EQ(Written(container),
              "--B\nContent-Transfer-Encoding: binary\r\ncontent-length: 11\r\n\r\n" + std::string(image.View()) +
                  "\n--B--\n");

    FxFileRq ofx;
    ofx.AddDefaultOFXHeaders();
    ofx.SetMIMEBody(image);
    FxBuffer written(0, 0);
    FxBuilder builder;
    // The same bytes in an OFX file stop the build, and the builder names the file itself as the
    // cause.
    EXPECT_EQ(builder.Build(&written, &ofx, FXSTRINGS_STRICT, 0), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), &ofx);
}

// Each value would add a line, end the header block or be cut short where it is read.
constexpr std::string_view kUnreadableHeaderValues[] = {
    "NONE\r\n\r\n<OFX></OFX>", "NONE\r\nENCODING:UTF-8", "<OFX>", "A\rB", "A\0B"sv};

TEST(File, RefusesAHeaderValueThatWouldNotReadBackAsSet) {
    for (const FxHeaderTag tag : {FXHEADER_SECURITY, FXHEADER_OLDFILEUID, FXHEADER_NEWFILEUID}) {
        for (const std::string_view refused : kUnreadableHeaderValues) {
            FxFileRq file;
            file.AddDefaultOFXHeaders();
            // A good value goes in first, so that a refusal can be seen to leave it alone. Its
            // colon and its "&amp;" must come back unchanged as well.
            EXPECT_EQ(file.SetHeader(tag, "ID: 7 &amp; 8"), 1);
            // This refusal is silent. The one warning expected below comes from HandleHeader.
            EXPECT_EQ(file.SetHeader(tag, FxString(refused)), 0);
            FxString name;
            FxDataConversion::HeaderTagToString(tag, name);
            EXPECT_EQ(file.HandleHeader(tag, FxString(refused), &name), FXPARSE_REFUSED);
            EXPECT_EQ(TakeWarnings(), Lines{"BADFORMAT OFXFILERQ '" + std::string(refused) + "'"});
            // The refused value must not end up among the MIME headers instead.
            EXPECT_EQ(file.GetNumberMIMEHeaders(), 0);

            FxFileRq read;
            EXPECT_EQ(test::Parse(WrittenDocument(file) + "<OFX></OFX>", read), FXPARSE_OK);
            ASSERT_NE(read.GetHeader(tag), nullptr);
            EXPECT_EQ(*read.GetHeader(tag), "ID: 7 &amp; 8");

            // Nor is a value that is changed in its place written
            *file.GetHeader(tag) = FxString(refused);
            EXPECT_EQ(file.ValidateHeaders(), 0);
            EXPECT_EQ(TakeWarnings(), Lines{"BADFORMAT OFXFILERQ '" + std::string(refused) + "'"});
            FxBuffer text(0, 0);
            FxBuilder builder;
            EXPECT_EQ(builder.Build(&text, &file, FXSTRINGS_STRICT, 0), FXBUILD_BADVALUE);
            EXPECT_EQ(builder.GetFailingObject(), &file);
        }
    }
}

TEST(File, RefusesAMimeHeaderThatWouldNotReadBackAsSet) {
    const struct {
        std::string_view name, value;
        // An "<OFX>" ends the headers only in an OFX file; a plain file may hold it, so these rows
        // are tried with FxFileRs alone.
        bool onlyInOfxFile = false;
    } cases[] = {
        {"X-A: 1\r\nX-B", "2"},
        {"X-A", "1\r\nX-B: 2"},
        {"X-A", "1\nX-B: 2"},
        {"X\rA", "1"},
        {"X:A", "1"},
        {"X\0A"sv, "1"},
        {"X-A", "1\0"sv},
        {"X-A", "<OFX>", true},
        {"<OFX>X-A", "1", true},
        // A MIME reader ends the headers at such a name, or joins its line to the one before
        {"X A", "1"},
        {"X-A ", "1"},
        {" X-B", "1"},
        {"X\tA", "1"},
        {"X\x7F-A", "1"},
        {"X\xE9-A", "1"},
    };
    for (const auto& refused : cases) {
        FxFile plain;
        FxFileRs ofx;
        FxFile& file = refused.onlyInOfxFile ? ofx : plain;
        FxString name("X-A");
        // The first header is valid. Several rows use the same name, so a value that is still "0"
        // shows that the refused one did not replace it.
        EXPECT_EQ(file.HandleHeader(FXHEADER_UNKNOWN, "0", &name), FXPARSE_OK);
        name = FxString(refused.name);
        EXPECT_EQ(file.HandleHeader(FXHEADER_UNKNOWN, FxString(refused.value), &name), FXPARSE_REFUSED);
        // The warning gives the file's type and the refused value, but not the name, even where
        // the name is at fault.
        EXPECT_EQ(TakeWarnings(),
                  Lines{"BADFORMAT " + std::string(file.GetType() == FXTAG_MIME ? "MIME" : "OFXFILERS") + " '" +
                        std::string(refused.value) + "'"});
        EXPECT_EQ(file.GetNumberMIMEHeaders(), 1);
        EXPECT_EQ(file.GetMIMEHeader(0)->value, "0");

        // Nor is a header that is changed in its place written
        file.GetMIMEHeader(0)->name = FxString(refused.name);
        file.GetMIMEHeader(0)->value = FxString(refused.value);
        FxBuffer text(0, 0);
        FxBuilder builder;
        EXPECT_EQ(builder.Build(&text, &file, FXSTRINGS_STRICT, 0), FXBUILD_BADVALUE);
        EXPECT_EQ(builder.GetFailingObject(), &file);
    }

    FxFile part;
    FxString name("Content-ID");
    // Angle brackets alone are harmless; only the OFX start tag counts, and only in an OFX file.
    EXPECT_EQ(part.HandleHeader(FXHEADER_UNKNOWN, "<part1@example.com>", &name), FXPARSE_OK);
    EXPECT_EQ(WrittenDocument(part), "Content-ID: <part1@example.com>\r\n");

    // A name may hold any printable ASCII character but ":"
    std::string printable;
    // The range has 94 characters, of which the colon is left out. It ends below the highest value
    // of a char, so the counter cannot overflow.
    for (char c = '!'; c <= '~'; ++c) printable += c == ':' ? "" : std::string(1, c);
    FxFile any;
    AddMimeHeader(any, FxString(printable), "1");
    EXPECT_EQ(WrittenDocument(any), printable + ": 1\r\n");
}

TEST(File, TakesOnlyABoundaryThatMimeAllows) {
    // MIME allows a boundary of at most 70 characters, so this one just fits and one more letter
    // makes it too long.
    const std::string longest(70, 'b');
    // A blank is allowed inside a boundary but not at its end, which is why "B " is among the
    // refused values.
    for (const std::string_view taken : {"B"sv, "'()+_,-./:=? Az09"sv, std::string_view(longest)}) {
        FxFile file;
        EXPECT_EQ(file.SetBoundary(FxString(taken)), 1);
        EXPECT_EQ(file.GetBoundary(), FxString(taken));
    }
    const std::string tooLong = longest + "b";
    for (const std::string_view refused :
         {"B\r\nX-Injected: yes"sv, ""sv, std::string_view(tooLong), "B "sv, "B;"sv, "B\""sv, "B\0"sv, "B\xE9"sv}) {
        FxFile file;
        file.SetBoundary("B");
        EXPECT_EQ(file.SetBoundary(FxString(refused)), 0);
        // A refused boundary leaves the one that was set before.
        EXPECT_EQ(file.GetBoundary(), "B");
    }
}

TEST(File, RefusesToBuildAPartThatHoldsItsDelimiter) {
    const struct {
        // The delimiter counts wherever a line begins: at the start of the text, after a line feed
        // or after a lone carriage return. "--BC" is refused too, as it begins with the delimiter.
        // In the accepted row the two hyphens and the B are never together at the start of a line,
        // or the letter's case differs.
        std::string_view text;
        FxBuildStatus status;
    } cases[] = {
        {"hello\r\n--B--\r\nafter the end", FXBUILD_BADVALUE},
        {"--B\r\nX-Forged: 1", FXBUILD_BADVALUE},
        {"a\r--BC", FXBUILD_BADVALUE},
        {"a --B\n-B\n- -B\n--b", FXBUILD_OK},
    };
    for (const auto& expected : cases) {
        // Tries the text both as the body of a part and as the container's own body, which is
        // written before the first delimiter and could end it early just the same.
        for (const bool inPart : {true, false}) {
            FxFile file;
            file.SetBoundary("B");
            auto* note = new FxFile;
            note->SetMIMEBody(inPart ? FxString(expected.text) : FxString("a note"));
            file.AppendSubfile(note);
            if (!inPart) file.SetMIMEBody(FxString(expected.text));
            FxBuffer text(0, 0);
            FxBuilder builder;
            EXPECT_EQ(builder.Build(&text, &file, FXSTRINGS_STRICT, 0), expected.status) << expected.text;
            // The builder blames whichever file holds the text, the part or the container.
            const FxDataObj* failing = expected.status == FXBUILD_OK ? nullptr : inPart ? note : &file;
            EXPECT_EQ(builder.GetFailingObject(), failing);
        }
    }

    std::string request = test::Fixture("banking/transfers_v1_rq");
    // The 13 skips "<MEMO>Deposit", so the delimiter begins a new line inside the memo. The
    // fixture must contain that text, as the result of the search is not checked.
    request.insert(request.find("<MEMO>Deposit") + 13, "\n--B");
    for (const char* boundary : {"B", "C"}) {
        FxFile file;
        file.SetBoundary(boundary);
        auto* ofx = new FxFileRq;
        // A memo with such a line is valid OFX in itself and is read without complaint.
        EXPECT_EQ(test::Parse(request, *ofx), FXPARSE_OK);
        file.AppendSubfile(ofx);
        FxBuffer text(0, 0);
        FxBuilder builder;
        // The same request fails with boundary B and builds with C, so it is the container's
        // boundary that decides, not the text alone.
        EXPECT_EQ(builder.Build(&text, &file, FXSTRINGS_STRICT, 1), *boundary == 'B' ? FXBUILD_BADVALUE : FXBUILD_OK);
        EXPECT_EQ(builder.GetFailingObject(), *boundary == 'B' ? ofx : nullptr);
    }
}

}  // namespace
