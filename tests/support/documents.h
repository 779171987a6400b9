// Whole documents, for tests. A fixture is a file tests/fixtures/<family>/<name>_rq.ofx or _rs.ofx: a header block with
// LF line ends, then the body as the builder writes it, a tag a line, indented at will.
#pragma once

#include "cvfxsd32/envelope/file.h"
#include "tests/support/aggregates.h"

namespace test {

/// The nine default header lines and the empty line.
inline constexpr char kDefaultHeader[] =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\nCOMPRESSION:NONE\n"
    "OLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

/// The names of all fixtures, such as "banking/statements_rs".
Lines AllFixtures();

/// A fixture's text, unindented.
std::string Fixture(const std::string& name);

/// The names of the replies in tests/replies/, shaped as institutions send them, such as "bank_statement_rs".
Lines AllReplies();

/// A reply's text, as it stands.
std::string Reply(const std::string& name);

struct Document {
    std::string name;  ///< "fixtures/<family>/<name>" or "replies/<name>"
    std::string text;
};

/// Every fixture, unindented, and every reply.
std::vector<Document> AllDocuments();

/// Its name, for test parameters.
inline void PrintTo(const Document& document, std::ostream* out) { *out << document.name; }

/// An empty file of the direction that the fixture's name ends in.
std::unique_ptr<FxFileOFX> NewFileFor(const std::string& name);

/// The file as a document with LF line ends, without the required check. The write must succeed.
std::string WrittenDocument(FxFile& file, FxBuilder&& builder = FxBuilder(FXCRLF_LF));

struct Expectations {
    Lines warnings = {};     ///< Of the parse with the required check, as `TakeWarnings` gives them.
    bool deepCopies = true;  ///< False when the document holds something whose deep copy gives 0.
};

/// Reads a fixture, and checks that it, a copy made by assignment and a deep copy all write it back.
std::unique_ptr<FxFileOFX> RoundTripFixture(const std::string& name, const Expectations& expected = {});

/// The objects of a type that `GetChild` reaches, depth first.
std::vector<FxDataObj*> FindAll(FxDataObj& root, FxTagID type);

/// One of them. It throws, which fails the test, when there is none or it is of another class.
template <class T>
T& Find(FxDataObj& root, FxTagID type, size_t index = 0) {
    return dynamic_cast<T&>(*FindAll(root, type).at(index));
}

}  // namespace test
