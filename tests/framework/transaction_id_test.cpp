/*
 * Checks that transaction IDs are unique, leave the host's rand sequence alone and follow the
 * clock, with time replaced so that a test can fix it. Node and sequence belong to the generator,
 * not to one FxUtility object: what is set through an object shows in the IDs of the static call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cvfxsd32/framework/utility.h"

namespace {
time_t g_fixedTime = 0;
}

// Takes the place of the C library's clock in this program.
extern "C" [[gnu::visibility("default")]] time_t time(time_t* out) noexcept {
    timespec now = {};
    // Calling time here would call this function again without end.
    clock_gettime(CLOCK_REALTIME, &now);
    if (g_fixedTime != 0) now.tv_sec = g_fixedTime;
    if (out) *out = now.tv_sec;
    return now.tv_sec;
}

namespace {

std::string NewID() {
    char id[37];
    EXPECT_EQ(FxUtility::GenerateTransactionID(id), 1);
    return id;
}

TEST(TransactionID, ChoosesANodeWithoutTouchingTheHostsRand) {
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);
    const std::string id = NewID();
    EXPECT_EQ(std::rand(), expected);

    EXPECT_GE(id[24], '8') << id;
    EXPECT_EQ(NewID().substr(19), id.substr(19));
    EXPECT_NE(FxUtility().GetGUIDClockSequence(), 0);
}

TEST(TransactionID, IsUniqueAcrossThreads) {
    std::vector<std::string> ids(20'000);
    {
        std::vector<std::jthread> threads;
        for (size_t first = 0; first < 4; ++first) {
            threads.emplace_back([&ids, first] {
                for (size_t i = first; i < ids.size(); i += 4) ids[i] = NewID();
            });
        }
    }
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST(TransactionID, CountsOnPastASecondAndChangesSequenceWhenTheClockGoesBack) {
    g_fixedTime = 999'999'000;
    NewID();  // sets the generator's clock back, whatever ran before

    FxUtility utility;
    utility.SetGUIDNode(1, 0x80000002);
    // The top two bits give way to the variant, so 0x4005 is printed as 8005.
    utility.SetGUIDClockSequence(0x4005);
    g_fixedTime = 1'000'000'000;
    EXPECT_EQ(NewID(), "14A12800-782C-1000-8005-800000020001");
    EXPECT_EQ(NewID(), "14A12801-782C-1000-8005-800000020001");
    // A second is worth 10,000 numbers. These IDs end at 0x14A14F10, the first number of the next
    // second, so the ID made then must be one more.
    for (int i = 2; i <= 10'000; ++i) NewID();
    g_fixedTime += 1;
    EXPECT_EQ(NewID(), "14A14F11-782C-1000-8005-800000020001");
    g_fixedTime += 1;
    EXPECT_EQ(NewID(), "14A17620-782C-1000-8005-800000020001");
    // Back to 10,000 below the start, where numbers could repeat, so the sequence moves from 5 to
    // 6.
    g_fixedTime -= 3;
    EXPECT_EQ(NewID(), "14A100F0-782C-1000-8006-800000020001");
    g_fixedTime = 0;

    uint16_t node01 = 0;
    uint32_t node25 = 0;
    // A null pointer for one half leaves the other unwritten too.
    utility.GetGUIDNode(&node01, nullptr);
    EXPECT_EQ(node01, 0);
    utility.GetGUIDNode(&node01, &node25);
    EXPECT_EQ(node01, 1);
    EXPECT_EQ(node25, 0x80000002);
}

}  // namespace
