/*
 * Calls the library's entry point by hand with one reason after another, and checks when the
 * calling thread has a parse logger. The calls share state of the whole process, so their order
 * matters.
 */
#include "cvfxsd32/framework/internal/library_entry.h"

#include <unistd.h>

#include "tests/framework/reading_support.h"

namespace {

int32_t Enter(uint32_t reason) { return fx::DllMain(nullptr, reason, nullptr); }

TEST(LibraryEntry, AttachesDetachesAndDestroysTheMap) {
    EXPECT_EQ(Enter(fx::kThreadDetach), 1);
    EXPECT_EQ(FxGetThreadParseLogger(), nullptr);
    EXPECT_EQ(Enter(fx::kThreadAttach), 1);
    EXPECT_EQ(Enter(4), 0);
    EXPECT_NE(FxGetThreadParseLogger(), nullptr);

    fx::WarnAboutValue(FXPW_BADFORMAT, "freed with the map");
    EXPECT_EQ(Enter(fx::kProcessDetach), 1);
    EXPECT_EQ(FxGetThreadParseLogger(), nullptr);
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_NOMEMORY);
    EXPECT_EQ(FxDetachThread(gettid()), 0);

    // Later tests in the same process need the map again.
    ASSERT_EQ(Enter(fx::kProcessAttach), 1);
    EXPECT_EQ(reading::Warnings(), reading::Lines{});
}

}  // namespace
