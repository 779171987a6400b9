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

// Hosts walk what trees lack on several threads at once, and hand a tree to another thread between the calls of one
// loop.
TEST(Threads, HostLoopsRunSideBySideAndMoveBetweenThreads) {
    FxFileRs file;
    ASSERT_EQ(test::Parse(std::string(test::kDefaultHeader) +
                              "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS>"
                              "<BANKTRANLIST><STMTTRN></STMTTRN><STMTTRN><TRNTYPE>CREDIT</STMTTRN></BANKTRANLIST>"
                              "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>",
                          file),
              FXPARSE_OK);
    using Step = std::pair<FxTagID, FxDataObj*>;
    const auto next = [&](FxTagID after) {
        Step step{FXTAG_NONE, nullptr};
        step.first = FxUtility::GetNextMissingRequiredTag(&file, &step.second, after);
        return step;
    };
    const auto loop = [&] {
        std::vector<Step> steps;
        for (Step step = next(FXTAG_NONE); step.first != FXTAG_NONE && steps.size() < 100; step = next(step.first)) {
            steps.push_back(step);
        }
        return steps;
    };
    const std::vector<Step> alone = loop();
    std::vector<FxTagID> tags;
    for (const Step& step : alone) tags.push_back(step.first);
    ASSERT_EQ(tags,
              (std::vector{FXTAG_SIGNONMSGSRSV1,
                           FXTAG_CURDEF,
                           FXTAG_BANKACCTFROM,
                           FXTAG_LEDGERBAL,
                           FXTAG_DTSTART,
                           FXTAG_DTEND,
                           FXTAG_TRNTYPE,
                           FXTAG_DTPOSTED,
                           FXTAG_TRNAMT,
                           FXTAG_FITID}));

    {
        std::vector<std::jthread> walkers;
        for (int number = 0; number < 4; ++number) {
            walkers.emplace_back([&] {
                for (int round = 0; round < 20; ++round) EXPECT_EQ(loop(), alone);
            });
        }
    }

    // Each thread keeps what its own calls walked; the other's calls have moved the loop on since.
    std::vector<Step> handed;
    std::atomic<int> turn = 0;
    const auto take = [&](int own) {
        for (;;) {
            while (turn != own && turn != -1) std::this_thread::yield();
            if (turn == -1) return;
            const Step step = next(handed.empty() ? FXTAG_NONE : handed.back().first);
            if (step.first == FXTAG_NONE || handed.size() > alone.size()) {
                turn = -1;
                return;
            }
            handed.push_back(step);
            turn = 1 - own;
        }
    };
    { const std::jthread threads[] = {std::jthread(take, 0), std::jthread(take, 1)}; }
    EXPECT_EQ(handed, alone);
}

}  // namespace
