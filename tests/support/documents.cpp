/*
 * Finds the documents of two folders under FX_TESTS_DIR, loads them as text and checks that
 * fixtures survive parsing, copying and writing. A document's name is its path below its folder
 * without the extension, so a listed name can go straight to the loaders. Fixtures are unindented
 * on loading, because the round trip compares them with what a builder writes.
 */
#include "tests/support/documents.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

const std::filesystem::path kFixtures = FX_TESTS_DIR "/fixtures";
const std::filesystem::path kReplies = FX_TESTS_DIR "/replies";

// With this folder, "banking/statements_rs.ofx" is listed as "banking/statements_rs"; files with
// another extension are skipped.
Lines DocumentsIn(const std::filesystem::path& folder) {
    Lines names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".ofx")
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
    }
    // Directory iteration has no fixed order, so sorting keeps the list the same from run to run.
    std::ranges::sort(names);
    return names;
}

std::string TextOf(const std::filesystem::path& path) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
    // fails here just as a missing one does.
    EXPECT_TRUE(text << std::ifstream(path).rdbuf()) << "no document " << path;
    return text.str();
}

}  // namespace

Lines AllFixtures() { return DocumentsIn(kFixtures); }

std::string Fixture(const std::string& name) { return Unindented(TextOf(kFixtures / (name + ".ofx"))); }

Lines AllReplies() { return DocumentsIn(kReplies); }

std::string Reply(const std::string& name) { return TextOf(kReplies / (name + ".ofx")); }

std::vector<Document> AllDocuments() {
    std::vector<Document> documents;
    for (const std::string& name : AllFixtures()) documents.push_back({"fixtures/" + name, Fixture(name)});
    for (const std::string& name : AllReplies()) documents.push_back({"replies/" + name, Reply(name)});
    return documents;
}

std::unique_ptr<FxFileOFX> NewFileFor(const std::string& name) {
    if (name.ends_with("_rq")) return std::make_unique<FxFileRq>();
    return std::make_unique<FxFileRs>();
}

std::string WrittenDocument(FxFile& file, FxBuilder&& builder) {
    FxBuffer text(0, 0);
    EXPECT_EQ(builder.Build(&text, &file, FXSTRINGS_STRICT, 0, 0), FXBUILD_OK);
    return std::string(text.View());
}

std::unique_ptr<FxFileOFX> RoundTripFixture(const std::string& name, const Expectations& expected) {
    SCOPED_TRACE(name);
    const std::string text = Fixture(name);
    auto file = NewFileFor(name);
    EXPECT_EQ(Parse(text, *file, true), expected.warnings.empty() ? FXPARSE_OK : FXPARSE_WARNINGS);
    // Taken before anything is written or copied, so that the list holds only what the parse gave.
    EXPECT_EQ(TakeWarnings(), expected.warnings);
    EXPECT_EQ(WrittenDocument(*file), text);

    const std::unique_ptr<FxFileOFX> assigned(fx::NewCopy(*file));
    EXPECT_EQ(WrittenDocument(*assigned), text);

    const auto copy = NewFileFor(name);
    EXPECT_EQ(copy->DeepCopyFrom(file.get()), expected.deepCopies);
    if (expected.deepCopies) {
        EXPECT_EQ(WrittenDocument(*copy), text);
    }
    return file;
}

std::vector<FxDataObj*> FindAll(FxDataObj& root, FxTagID type) {
    std::vector<FxDataObj*> found;
    if (root.GetType() == type) found.push_back(&root);
    for (uint16_t i = 0; i < root.GetNumberOfChildren(); ++i) {
        // An index below the count can still give null, for a child that is not set.
        if (FxDataObj* child = root.GetChild(i)) std::ranges::copy(FindAll(*child, type), std::back_inserter(found));
    }
    return found;
}

}  // namespace test
