// A host that registers fork handlers of its own and only then loads the library with dlopen. Prepare handlers run
// last-registered first and the others first-registered first, so all three of the host's run while the library holds
// what it holds across a fork: its prepare handler after the library's, its parent and child handlers before the
// library's. Each of them loops over a tree; the host also goes on with a loop over it across each fork, in parent
// and child. With `beside`, another thread loops over a tree of its own meanwhile. The program takes the library's
// path, and exits with 0 when every loop gave what it should; else it says on stderr what went wrong, or where it hung.
// It does not link the library: it looks up two functions, and reaches aggregates by virtual calls alone.
#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

#include "tests/library/host_loops.h"
#include "tests/library/looked_up.h"

namespace {

using namespace host_loops;
using Clock = std::chrono::steady_clock;

constexpr int kForks = 20;
constexpr auto kPatience = std::chrono::seconds(3);  ///< that a child has to end
constexpr unsigned kSecondsAFork = 5;                ///< that the parent has for a fork and its child, at most

NextMissing g_next = nullptr;
std::unique_ptr<FxBankTransactionList> g_list;  ///< that the host's handlers loop over
int g_wrong = 0;                                ///< loops of this process's that went wrong
const char* volatile g_doing = "";              ///< what the process does, for the watchdog to say

/// Runs a whole loop over the host's tree; says so where it goes wrong.
void LoopOverTheTree(const char* where) {
    g_doing = where;
    if (Loop(*g_list, g_next) == ExpectedOf(*g_list)) return;
    std::fprintf(stderr, "a loop %s went wrong\n", where);
    ++g_wrong;
}

void InPrepare() { LoopOverTheTree("in the host's prepare handler"); }
void InParent() { LoopOverTheTree("in the host's parent handler"); }
void InChild() { LoopOverTheTree("in the host's child handler"); }

/// The watchdog: the parent hung, and says where.
void SayWhereItHung(int) {
    const char* const parts[] = {"hung ", g_doing, "\n"};
    for (const char* part : parts) {
        if (write(STDERR_FILENO, part, std::strlen(part)) < 0) break;
    }
    _exit(3);
}

/// Goes on with a loop over the host's tree that was given `tag` last, for at most `most` answers.
void GoOn(FxTagID& tag, FxDataObj*& found, Answers& answers, size_t most) {
    for (; most > 0; --most) {
        tag = g_next(g_list.get(), &found, tag);
        if (tag == FXTAG_NONE) return;
        answers.emplace_back(tag, found);
    }
}

/// The host begins a loop, forks, and ends the loop in parent and child; the child loops once more. True where all
/// went well, both sides.
bool Fork() {
    alarm(kSecondsAFork);
    g_doing = "before the fork";
    FxTagID tag = FXTAG_NONE;
    FxDataObj* found = nullptr;
    Answers answers;
    GoOn(tag, found, answers, 3);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    const char* const side = child == 0 ? "in the child" : "in the parent";
    g_doing = side;
    GoOn(tag, found, answers, 20);
    const bool right = answers == ExpectedOf(*g_list);
    if (!right) std::fprintf(stderr, "the loop across the fork went wrong %s\n", side);
    if (child == 0) {
        LoopOverTheTree("in the child");
        _exit(right && g_wrong == 0 ? 0 : 1);
    }

    g_doing = "waiting for the child";
    const Clock::time_point deadline = Clock::now() + kPatience;
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    alarm(0);
    if (reaped == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::fputs("a child hung\n", stderr);
        return false;
    }
    if (reaped != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fputs("a child went wrong\n", stderr);
        return false;
    }
    return right;
}

}  // namespace

int main(int argc, char** argv) {
    const bool beside = argc == 3 && std::string_view(argv[2]) == "beside";
    if (argc != 2 && !beside) {
        std::fputs("usage: fork_handler_before_load LIBRARY [beside]\n", stderr);
        return 2;
    }
    signal(SIGALRM, SayWhereItHung);
    if (pthread_atfork(InPrepare, InParent, InChild) != 0) {
        std::fputs("cannot register the fork handlers\n", stderr);
        return 1;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const looked_up::Functions functions = looked_up::LookUp(library);
    const looked_up::GetFactory getFactory = functions.getFactory;
    g_next = functions.next;
    if (!getFactory || !g_next) {
        std::fputs("the library lacks a function\n", stderr);
        return 1;
    }
    FxDataObjFactory& factory = *getFactory();
    g_list = NewList(3, factory);
    if (!g_list) {
        std::fputs("cannot make the tree\n", stderr);
        return 1;
    }

    std::atomic<bool> stop = false;
    std::atomic<bool> looperRight = true;
    std::thread looper;
    if (beside) {
        looper = std::thread([&] {
            const std::unique_ptr<FxBankTransactionList> list = NewList(3, factory);
            while (!stop.load()) {
                if (!list || Loop(*list, g_next) != ExpectedOf(*list)) looperRight.store(false);
            }
        });
    }
    bool right = true;
    for (int i = 0; i < kForks && right; ++i) right = Fork();
    if (looper.joinable()) {
        alarm(kSecondsAFork);
        g_doing = "waiting for the other thread";
        stop.store(true);
        looper.join();
        alarm(0);
    }
    if (!looperRight.load()) std::fputs("a loop of the other thread went wrong\n", stderr);
    g_list.reset();
    return right && looperRight.load() && g_wrong == 0 ? 0 : 1;
}
