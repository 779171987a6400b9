/*
 * Copies files that have headers and nested parts by construction, assignment, DeepCopyFrom and
 * storage in a list, then compares what the copies write. The tests cover a part's tie to its
 * holder, a source that the target itself owns, and memory running out midway.
 */
#include "tests/support/allocation.h"
#include "tests/support/documents.h"

namespace {

void AddMimeHeader(FxFile& file, FxString name, const FxString& value) {
    ASSERT_EQ(file.HandleHeader(FXHEADER_UNKNOWN, value, &name), FXPARSE_OK);
}

FxFile* AddPart(FxFile& file, const char* body) {
    auto* part = new FxFile;
    part->SetMIMEBody(body);
    // The file owns the part from here on, so the returned pointer lasts only as long as the file
    // keeps it.
    file.AppendSubfile(part);
    return part;
}

TEST(FileCopy, LeavesTheHeadersOfItsPartsToTheirHolder) {
    FxFile original;
    AddMimeHeader(*AddPart(original, "text"), "subject", "one");
    FxFile constructed(original), assigned, deep;
    assigned = original;
    ASSERT_EQ(deep.DeepCopyFrom(&original), 1);
    for (FxFile* file : {&original, &constructed, &assigned, &deep}) {
        // A held part writes just its body, since its headers are written by the holder. Each way
        // of copying must preserve that.
        EXPECT_EQ(test::WrittenDocument(*file->GetSubfile(0)), "text\n");
    }
}

TEST(FileCopy, CanBecomeACopyOfItsOwnPart) {
    FxFile original;
    AddPart(*AddPart(original, "outer"), "inner");
    FxFile copy(original);
    // The source belongs to the target, so it must be copied before the target lets go of its old
    // parts.
    ASSERT_EQ(copy.DeepCopyFrom(copy.GetSubfile(0)->GetSubfile(0)), 1);
    EXPECT_EQ(test::WrittenDocument(copy), "inner\n");
}

TEST(FileCopy, IsWholeOrReportsThatMemoryRanOut) {
    const std::string text(100, 'x');
    FxFile original;
    AddMimeHeader(original, text.c_str(), text.c_str());
    const std::string expected = text + ": " + text + "\r\n";

    // Each round lets one more allocation succeed before a single one fails, until a round needs
    // no more than allowed.
    for (size_t allowed = 0, failed = 1; failed; ++allowed) {
        FxFile copy;
        FxDynamicArrayFile list;
        uint16_t copied, stored;
        {
            // The scope ends before the checks, which allocate memory themselves.
            const test::FailingAllocations failing(allowed, test::FailingAllocations::kOnlyOnce);
            copied = copy.DeepCopyFrom(&original);
            stored = list.SetVal(0, original);
            failed = failing.AnyFailed();
        }
        // One failure can spoil only one of the two copies, so the other must report success.
        EXPECT_EQ(copied + stored, failed ? 1 : 2) << allowed;
        EXPECT_TRUE(!copied || test::WrittenDocument(copy) == expected) << allowed;
        EXPECT_TRUE(!stored || test::WrittenDocument(*list.At(0)) == expected) << allowed;
    }
}

}  // namespace
