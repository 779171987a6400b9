// `./dev threads` runs this under ThreadSanitizer.
#include <unistd.h>

#include <atomic>
#include <thread>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/documents.h"

namespace {

TEST(Threads, ParseBuildAndCopyWhileOthersComeAndGo) {
    const test::Lines fixtures = test::AllFixtures();
    std::atomic<bool> working = true;
    const auto comeAndGo = [&] {
        while (working) {
            EXPECT_EQ(FxAttachThread(gettid()), 1);
            EXPECT_EQ(FxDetachThread(gettid()), 1);
        }
    };
    const auto work = [&](int number) {
        ASSERT_EQ(FxAttachThread(gettid()), 1);
        const std::string ownMistake = "x" + std::to_string(number);
        for (const std::string& name : fixtures) {
            const std::string text = test::Fixture(name);
            const auto file = test::NewFileFor(name);
            test::Parse(text, *file);
            EXPECT_EQ(test::WrittenDocument(*std::unique_ptr<FxFile>(fx::NewCopy(*file))), text);

            char id[37];
            FxUtility::GenerateTransactionID(id);
            test::TakeWarnings();
            FxPrecisionInteger().ConvertStringToFxPrecisionInteger(ownMistake.c_str());
            EXPECT_EQ(test::TakeWarnings(), test::Lines{"BADFORMAT '" + ownMistake + "'"});
        }
        FxDetachThread(gettid());
    };

    const std::jthread visitors[] = {std::jthread(comeAndGo), std::jthread(comeAndGo)};
    std::vector<std::jthread> workers;
    for (int number = 0; number < 8; ++number) workers.emplace_back(work, number);
    workers.clear();
    working = false;
}

}  // namespace
