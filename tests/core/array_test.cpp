/*
 * Tests the arrays that grow on demand and may have holes, meaning positions whose Get returns
 * null. The tests cover filling and removing, the upper limit, a growth that finds no memory, and
 * the length that an array of strings gives its elements.
 */
#include "cvfxsd32/core/array.h"

#include "cvfxsd32/framework/factory.h"
#include "tests/core/value_test.h"
#include "tests/support/aggregates.h"
#include "tests/support/allocation.h"

namespace {

using Array = test::ValueTest;

/// The texts, with "-" for a hole.
std::string Joined(const FxDynamicArrayString& texts) {
    std::string joined;
    for (uint16_t i = 0; i < texts.Entries(); ++i) joined += texts.Get(i) ? texts.Get(i)->View() : "-";
    return joined;
}

TEST_F(Array, SetsAppendsAndRemoves) {
    FxDynamicArrayString texts(0, 0);
    EXPECT_EQ(texts.Set(0, nullptr), 0);
    // Setting position 2 of an empty array makes three entries, with holes at 0 and 1. Append then
    // adds at position 3, and writing through the index operator fills hole 0, which gives "a-Cd".
    EXPECT_EQ(texts.Set(2, new FxString("c")), 1);
    EXPECT_EQ(texts.Append(new FxString("d")), 1);
    EXPECT_EQ(texts.Set(3, texts.Get(3)), 1);
    EXPECT_EQ(texts.SetVal(2, "C"), 1);
    texts[0] = "a";
    EXPECT_EQ(Joined(texts), "a-Cd");
    EXPECT_EQ(texts.Get(4), nullptr);

    // UnSet and Clear let go of an element without deleting it, so the test takes hold of the
    // pointer beforehand.
    const std::unique_ptr<FxString> first(texts.Get(0));
    EXPECT_EQ(texts.UnSet(0), 1);
    // Removing closes the gap: "a-Cd" has become "-Cd", and position 3 is now past the end.
    EXPECT_EQ(texts.UnSet(3), 0);
    EXPECT_EQ(Joined(texts), "-Cd");

    const FxDynamicArrayString copy(texts);
    const std::unique_ptr<FxString> second(texts.Get(1)), third(texts.Get(2));
    texts.Clear();
    texts.SetVal(2, "z");
    EXPECT_EQ(Joined(texts), "--z") << "forgotten elements must not come back";
    EXPECT_EQ(Joined(copy), "-Cd");
}

TEST_F(Array, RefusesTheEntryThatDoesNotFit) {
    FxDynamicArrayUShort numbers(1, 5);
    for (uint32_t i = 0; i < FxDynamicArray::kMaxEntries; ++i) ASSERT_EQ(numbers.SetVal(i, i), 1);
    uint16_t surplus = 0;
    // Positions 0 to 65534 are filled, so there is no room for another. This is the limit of the
    // array and not a lack of memory, and no such report may appear.
    EXPECT_EQ(numbers.Append(&surplus), 0);
    EXPECT_EQ(numbers.Entries(), 65535);
    EXPECT_EQ(*numbers.Get(65534), 65534);
    EXPECT_FALSE(TakeOutOfMemory());
}

TEST_F(Array, AFailedGrowthChangesNothing) {
    FxDynamicArrayString texts(1, 1);
    texts.SetVal(0, "a");
    FxString b("b");
    {
        test::FailingAllocations noMemory;
        EXPECT_EQ(texts.Append(&b), 0);
        // The index operator has no result code, so even without memory it must yield something to
        // assign to. The text is dropped.
        texts[5] = "lost";
    }
    EXPECT_TRUE(TakeOutOfMemory());
    EXPECT_EQ(Joined(texts), "a");
}

TEST_F(Array, StampsItsLengthOnEveryString) {
    FxDynamicArrayString32 texts;
    FxDataObjFactory factory;
    texts.Append(new FxString("a"));
    texts.SetVal(1, FxString3("b"));
    EXPECT_EQ(texts.SetCopyVal(&factory, 2, "c"), 1);
    // Without a factory no string is made and no entry is added.
    EXPECT_EQ(texts.SetCopyVal(nullptr, 3, "d"), 0);
    // This must hold before the loop below, which would follow a null pointer at a hole.
    ASSERT_EQ(Joined(texts), "abc");
    for (uint16_t i = 0; i < texts.Entries(); ++i) EXPECT_EQ(texts.Get(i)->SpecLength(), 32);
}

TEST_F(Array, OfNumbersCannotBeWritten) {
    FxBuilder builder;
    testing::internal::CaptureStderr();
    EXPECT_EQ(FxDynamicArrayUShort().Build(&builder, FXTAG_CODE), FXBUILD_BADARRAY);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Illegal use of FxDynamicArray::Build"), std::string::npos);
}

}  // namespace
