/*
 * Checks that tag ids and names lead to each other, in the built-in table and in tables that a
 * host passes in, and what still works when memory runs out. IdOf looks up ids by name;
 * GetTagString goes the other way. The binary search is tried by itself at its greatest length.
 */
#include "cvfxsd32/framework/tag_dictionary.h"

#include <span>
#include <thread>

#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

using Dictionary = Test;

FxTagID Id(int id) { return static_cast<FxTagID>(id); }

int IdOf(const TagDictionary& dictionary, std::string_view name, FxCaseType caseType = FXCASE_SENSITIVE) {
    // Starts as a real tag, so that a failed lookup passes only if it overwrites the id with
    // FXTAG_NONE.
    FxTagID id = FXTAG_MIME;
    const FxTagDictionaryEntry* entry = dictionary.GetTagID(name.data(), name.size(), &id, caseType);
    EXPECT_EQ(id, entry ? entry->tag : FXTAG_NONE);
    return id;
}

TEST_F(Dictionary, JoinsEveryBuiltInIdAndName) {
    const FxTagDictionary& dictionary = *FxTagDictionary::TheFxTagDictionary();
    EXPECT_EQ(NumberOfFxDictionaryEntry(), 1435);
    for (const FxTagDictionaryEntry& entry : std::span(GetFxTagDictionary(), NumberOfFxDictionaryEntry())) {
        EXPECT_STREQ(dictionary.GetTagString(entry.tag), entry.name);
        EXPECT_EQ(dictionary.FindDictionaryEntry(entry.tag), &entry);
        if (entry.tag < 1222 || entry.tag > 1236) {
            EXPECT_EQ(IdOf(dictionary, entry.name), entry.tag);
        }
    }

    // 834 is a gap between named ids, and 1450 lies just past 1449. Cut to 16 bits, 65536 + 69
    // would pass for 69, which is OFX.
    const std::pair<int, const char*> names[] = {
        {1, "MIME"},
        {211, "CHE.PTTACCTID"},
        {1440, "VELM.BID"},
        {1449, "CLIENTUIDREQ"},
        {1222, ""},
        {0, nullptr},
        {834, nullptr},
        {1450, nullptr},
        {-1, nullptr},
        {65536 + 69, nullptr},
    };
    for (const auto& [id, name] : names) {
        EXPECT_STREQ(dictionary.GetTagString(Id(id)), name);
        EXPECT_STREQ(fx::TagName(Id(id)).data(), name);
    }

    EXPECT_EQ(IdOf(dictionary, "ofx"), 0);
    EXPECT_EQ(IdOf(dictionary, "ofx", FXCASE_INSENSITIVE), 69);
    EXPECT_EQ(IdOf(dictionary, std::string_view("OFXHEADER", 3)), 69);
}

TEST_F(Dictionary, ServesAHostsTableWithOrWithoutGaps) {
    const FxTagDictionaryEntry table[] = {{Id(6), "b"}, {Id(5), "C"}, {Id(9), "B"}, {Id(10), "a"}};
    const TagDictionary contiguous(table, 2);
    EXPECT_STREQ(contiguous.GetTagString(Id(6)), "b");
    EXPECT_EQ(contiguous.GetTagString(Id(4)), nullptr);
    EXPECT_EQ(contiguous.GetTagString(Id(7)), nullptr);

    // The four ids leave 7 and 8 unused, and b and B differ only in case, so an exact search must
    // tell 6 from 9.
    const TagDictionary gapped(table, 4);
    EXPECT_STREQ(gapped.GetTagString(Id(9)), "B");
    EXPECT_EQ(gapped.GetTagString(Id(7)), nullptr);
    EXPECT_EQ(IdOf(gapped, "b"), 6);
    EXPECT_EQ(IdOf(gapped, "B"), 9);
    EXPECT_EQ(IdOf(gapped, "A", FXCASE_INSENSITIVE), 10);

    EXPECT_EQ(IdOf(TagDictionary(table, 0), "b"), 0);
}

TEST_F(Dictionary, StillNamesIdsWithoutItsIndexes) {
    // The number of allocations that succeed. With none, only the way from id to name works. One
    // comes first, so that its check for FXTHREAD_OK cannot meet an error left by the other round.
    for (const size_t indexes : {1, 0}) {
        const test::FailingAllocations failing(indexes);
        const FxTagDictionary dictionary;
        EXPECT_STREQ(dictionary.GetTagString(FXTAG_OFX), "OFX");
        EXPECT_EQ(IdOf(dictionary, "OFX"), indexes == 1 ? 69 : 0);
        EXPECT_EQ(FxGetThreadError(), indexes == 1 ? FXTHREAD_OK : FXTHREAD_NOMEMORY);
    }
}

TEST_F(Dictionary, IsMadeOnceAgainAfterDestroy) {
    EXPECT_EQ(FxTagDictionary::TheFxTagDictionary()->Destroy(), 0);
    {
        const test::FailingAllocations failing;
        EXPECT_EQ(FxTagDictionary::TheFxTagDictionary(), nullptr);
    }
    FxTagDictionary* seen[4] = {};
    {
        std::vector<std::jthread> threads;
        for (FxTagDictionary*& slot : seen) threads.emplace_back([&] { slot = FxTagDictionary::TheFxTagDictionary(); });
    }
    (new FxTagDictionary)->Destroy();
    // Destroying a separate dictionary must leave the shared one in place, and all four threads
    // must have got that one.
    for (FxTagDictionary* dictionary : seen) EXPECT_EQ(dictionary, FxTagDictionary::TheFxTagDictionary());
}

TEST(BinarySearch, ReachesEveryElementOfTheLongestSequence) {
    struct EvenNumbers : FxBinarySearch {
        int32_t Compare(uint16_t index) override { return key - 2 * index; }
        // Indexes run from 0 to 65534, which leaves 0xFFFF free to mean not found. Key 131068 is
        // the last element, at 65534; 131069 lies past it.
        uint16_t Count() override { return 65535; }
        int32_t key = 0;
    } numbers;
    for (numbers.key = 0; numbers.key < 2 * 65535; ++numbers.key) {
        ASSERT_EQ(numbers.Search(), numbers.key % 2 == 0 ? numbers.key / 2 : 0xFFFF);
    }
}

}  // namespace
}  // namespace reading
