// `./dev threads` runs this under ThreadSanitizer.
#include <unistd.h>

#include <atomic>
#include <functional>
#include <latch>
#include <set>
#include <sstream>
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

/// The version-1 investment statement with every element removed, after that many empty bank transactions.
std::string StrippedStatement(int transactions) {
    std::string text = test::kDefaultHeader;
    std::istringstream fixture(test::Fixture("investments/statement_v1_rs"));
    for (std::string line; std::getline(fixture, line);) {
        const std::string_view markup = std::string_view(line).substr(std::min(line.find('<'), line.size()));
        if (markup.empty() || markup.back() != '>' || markup.find('>') != markup.size() - 1) continue;
        text += markup;
        if (markup == "<OFX>" && transactions > 0) {
            text += "<BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>";
            for (int i = 0; i < transactions; ++i) text += "<STMTTRN></STMTTRN>";
            text += "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>";
        }
    }
    return text;
}

/// What a host's loop names when it supplies each tag that it is told of before it asks for the next, with each call
/// made through `call`.
using Call = std::function<FxTagID(FxDataObj& root, FxDataObj*& found, FxTagID after)>;
std::vector<FxTagID> SupplyingLoop(FxDataObj& root, const Call& call) {
    constexpr size_t kMostSteps = 200;
    std::vector<FxTagID> named;
    FxDataObj* found = nullptr;
    for (FxTagID tag = call(root, found, FXTAG_NONE); tag != FXTAG_NONE && named.size() < kMostSteps;
         tag = call(root, found, tag)) {
        named.push_back(tag);
        found->SetTag(tag);
    }
    return named;
}

// A loop may go on from any thread, and a thread may take it in turns with loops over other trees: it still names every
// tag that the tree lacks, once.
TEST(Threads, AHostsLoopNamesEveryTagWhateverThreadEachCallComesOn) {
    const auto direct = [](FxDataObj& root, FxDataObj*& found, FxTagID after) {
        return FxUtility::GetNextMissingRequiredTag(&root, &found, after);
    };
    const auto onNewThread = [&](FxDataObj& root, FxDataObj*& found, FxTagID after) {
        FxTagID tag = FXTAG_NONE;
        std::jthread([&] { tag = direct(root, found, after); }).join();
        return tag;
    };
    // Each call follows a step of a loop over each of `others` other trees.
    const auto besideOthers = [&](size_t others) {
        auto trees = std::make_shared<std::vector<std::pair<FxFileRs, FxTagID>>>(others);
        for (auto& [tree, last] : *trees) EXPECT_EQ(test::Parse(StrippedStatement(0), tree), FXPARSE_OK);
        return [=](FxDataObj& root, FxDataObj*& found, FxTagID after) {
            for (auto& [tree, last] : *trees) {
                FxDataObj* ignored = nullptr;
                last = FxUtility::GetNextMissingRequiredTag(&tree, &ignored, last);
            }
            return direct(root, found, after);
        };
    };
    const struct {
        const char* how;
        Call call;
    } cases[] = {
        {"each on a new thread", onNewThread},
        {"beside a loop over another tree", besideOthers(1)},
        {"beside loops over 63 other trees, as many as are kept less one", besideOthers(63)},
    };
    for (const int transactions : {0, 2000}) {
        FxFileRs alone;
        ASSERT_EQ(test::Parse(StrippedStatement(transactions), alone), FXPARSE_OK);
        const std::vector<FxTagID> named = SupplyingLoop(alone, direct);
        const std::set<FxTagID> distinct(named.begin(), named.end());
        EXPECT_EQ(distinct.size(), named.size()) << transactions;
        EXPECT_GT(named.size(), 50u) << transactions;
        // What the tree still lacks, such as a STATUS that its wrapper was told it holds, the loop has named.
        for (const FxTagID lacked : SupplyingLoop(alone, direct)) EXPECT_TRUE(distinct.contains(lacked)) << lacked;

        for (const auto& [how, call] : cases) {
            FxFileRs file;
            ASSERT_EQ(test::Parse(StrippedStatement(transactions), file), FXPARSE_OK);
            EXPECT_EQ(SupplyingLoop(file, call), named) << how << ", after " << transactions << " transactions";
        }
    }
}

// As many loops as the library keeps cursors for, each on its own thread over its own tree, all at once, go on from
// where they stood: each names what a loop alone names.
TEST(Threads, SixtyFourLoopsAtOnceEachNameWhatALoopAloneNames) {
    constexpr int kThreads = 64;
    const std::string text = StrippedStatement(200);
    const auto direct = [](FxDataObj& root, FxDataObj*& found, FxTagID after) {
        return FxUtility::GetNextMissingRequiredTag(&root, &found, after);
    };
    FxFileRs alone;
    ASSERT_EQ(test::Parse(text, alone), FXPARSE_OK);
    const std::vector<FxTagID> named = SupplyingLoop(alone, direct);

    std::vector<FxFileRs> files(kThreads);
    for (FxFileRs& file : files) ASSERT_EQ(test::Parse(text, file), FXPARSE_OK);
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (FxFileRs& file : files) {
        threads.emplace_back([&, root = &file] {
            start.arrive_and_wait();
            EXPECT_EQ(SupplyingLoop(*root, direct), named);
        });
    }
}

}  // namespace
