// A host's loops over what trees lack, where a process forks or exits while the library serves them. The suite's name
// keeps these out of `./dev threads`, as ThreadSanitizer copes badly with fork.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/library/host_loops.h"

namespace {

using namespace host_loops;

/// A list of 32 transactions, each of which lacks one of their tags, eight in a row the same: many objects for a loop
/// to tell apart, and to see die.
std::unique_ptr<FxBankTransactionList> NewListLackingAcross() {
    std::unique_ptr<FxBankTransactionList> list = NewList(32);
    for (uint16_t i = 0; list && i < list->GetNumStatementTx(); ++i) {
        for (const FxTagID tag : kTransactionTags) {
            if (tag != kTransactionTags[i / 8]) list->GetStatementTx(i)->SetTag(tag);
        }
    }
    return list;
}

/// What a forked child does: it deletes a tree that its parent looped over, then loops over a new one. Its exit status
/// is 0 when that loop gave what it should.
[[noreturn]] void DeleteAndLoopInChild(std::unique_ptr<FxBankTransactionList> looped) {
    looped.reset();
    const std::unique_ptr<FxBankTransactionList> list = NewList(3);
    _exit(list && Loop(*list) == ExpectedOf(*list) ? 0 : 1);
}

// A child is forked while other threads loop over trees and delete them, whatever they hold at that moment.
TEST(Processes, AChildForkedWhileOthersLoopDeletesATreeAndLoops) {
#ifdef __SANITIZE_ADDRESS__
    // Its allocator takes locks that fork leaves as they were, so that a child may hang in it whatever the library
    // does.
    GTEST_SKIP() << "AddressSanitizer's allocator is not safe to use in a child forked while other threads allocate";
#endif
    constexpr int kChildren = 200;
    constexpr auto kPatience = std::chrono::seconds(3);
    using Clock = std::chrono::steady_clock;

    {
        const std::unique_ptr<FxBankTransactionList> list = NewList(3);
        ASSERT_TRUE(list);
        ASSERT_EQ(Loop(*list), ExpectedOf(*list));
    }
    const auto loopAndDelete = [](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (const std::unique_ptr<FxBankTransactionList> list = NewListLackingAcross()) Loop(*list);
        }
    };
    std::vector<std::jthread> loopers;
    for (int i = 0; i < 2; ++i) loopers.emplace_back(loopAndDelete);

    struct Child {
        pid_t pid;
        Clock::time_point deadline;
    };
    std::vector<Child> running;
    int hung = 0;
    int failed = 0;
    // Reaps the children that have ended, and kills those past their deadline.
    const auto reap = [&] {
        std::erase_if(running, [&](const Child& child) {
            int status = 0;
            const pid_t reaped = waitpid(child.pid, &status, WNOHANG);
            if (reaped == 0 && Clock::now() < child.deadline) return false;
            if (reaped == 0) {
                kill(child.pid, SIGKILL);
                waitpid(child.pid, &status, 0);
                ++hung;
            } else if (reaped != child.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                ++failed;
            }
            return true;
        });
    };

    for (int i = 0; i < kChildren; ++i) {
        std::unique_ptr<FxBankTransactionList> looped = NewList(3);
        ASSERT_TRUE(looped);
        Loop(*looped);
        const pid_t pid = fork();
        if (pid == 0) DeleteAndLoopInChild(std::move(looped));
        ASSERT_GT(pid, 0);
        running.push_back({pid, Clock::now() + kPatience});
        reap();
    }
    loopers.clear();
    while (!running.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        reap();
    }
    EXPECT_EQ(hung, 0) << "of " << kChildren << " children";
    EXPECT_EQ(failed, 0) << "of " << kChildren << " children";
}

/// How the command ended, as "exit 0" or "signal 6", and what it wrote on stderr.
std::pair<std::string, std::string> EndAndErrorsOf(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1 >/dev/null").c_str(), "r");
    if (!pipe) return {"not run", ""};
    std::string errors;
    char block[256];
    for (size_t size; (size = std::fread(block, 1, sizeof block, pipe)) > 0;) errors.append(block, size);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) return {"exit " + std::to_string(WEXITSTATUS(status)), errors};
    return {WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status)) : "unknown end", errors};
}

// A host that loaded the library with dlopen keeps a tree in a static object, whose destructor loops over it and
// deletes it as the process exits, after the library's own statics have gone.
TEST(Processes, ALoopAndADeletionAtExitComeAfterTheLibrarysStatics) {
    const auto [end, errors] = EndAndErrorsOf("'" FX_LOOP_AT_EXIT_PROGRAM "' '" FX_LIBRARY "'");
    EXPECT_EQ(end, "exit 0");
    EXPECT_EQ(errors, "");
}

// In processes that have never looped, a host forks as another thread begins the process's first loop, or from its own
// fork handler, which begins that loop; each child loops and exits.
TEST(Processes, AChildForkedBesideAProcesssFirstLoopLoopsAndExits) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator is not safe to use in a child forked while other threads allocate";
#endif
    const auto [end, errors] = EndAndErrorsOf("'" FX_FORK_AT_FIRST_LOOP_PROGRAM "'");
    EXPECT_EQ(end, "exit 0");
    EXPECT_EQ(errors, "");
}

// A host registered its fork handlers before it loaded the library with dlopen, so that they run while the library
// holds what it holds across a fork. Each handler loops, as do parent and child after the fork, alone in the process
// or beside another thread's loops.
TEST(Processes, AForkHandlerRegisteredBeforeTheLibraryLoadedLoops) {
    const auto [end, errors] = EndAndErrorsOf("'" FX_FORK_HANDLER_BEFORE_LOAD_PROGRAM "' '" FX_LIBRARY "'");
    EXPECT_EQ(end, "exit 0");
    EXPECT_EQ(errors, "");
}

TEST(Processes, AForkHandlerRegisteredBeforeTheLibraryLoadedLoopsBesideAnotherThread) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator is not safe to use in a child forked while other threads allocate";
#endif
    const auto [end, errors] = EndAndErrorsOf("'" FX_FORK_HANDLER_BEFORE_LOAD_PROGRAM "' '" FX_LIBRARY "' beside");
    EXPECT_EQ(end, "exit 0");
    EXPECT_EQ(errors, "");
}

}  // namespace
