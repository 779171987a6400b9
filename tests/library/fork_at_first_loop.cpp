// A host that forks beside the process's first loop over what a tree lacks. Another thread begins that loop, and goes
// on looping over its tree, while the host forks: its main thread at the same moment, or its own fork handler, which
// begins the loop and waits a little for it to end. Each trial runs in a process of its own, forked from a main that
// never loops, and the trial's child deletes the tree and loops over a new one. The program exits with 0 when every
// child did so with the answers it should have; else it says on stderr how many hung or went wrong. It links the
// library, as a host does.
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/library/host_loops.h"

namespace {

using namespace host_loops;
using Clock = std::chrono::steady_clock;

constexpr int kTrials = 200;  ///< of each kind
constexpr size_t kTrialsAtOnce = 8;
constexpr auto kPatience = std::chrono::seconds(3);
constexpr auto kMoment = std::chrono::milliseconds(100);  ///< that the host's fork handler waits at most

bool LoopsAsExpected(const std::unique_ptr<FxBankTransactionList>& list) {
    return list && Loop(*list) == ExpectedOf(*list);
}

/// Makes a list and asks each of its objects what it lacks, as a loop would, without looping: so that what a loop
/// uses besides its own state is ready on this thread before a race.
void AskWhatAListLacks() {
    const auto ask = [](FxDataObj& object) {
        FxArrayOfTags required;
        object.GetArrayOfRequiredTags(required);
        object.AllRequiredPresent();
        object.GetFirstMissingRequiredTag(FXTAG_NONE);
    };
    const std::unique_ptr<FxBankTransactionList> list = NewList(3);
    if (!list) return;
    ask(*list);
    for (uint16_t i = 0; i < list->GetNumStatementTx(); ++i) ask(*list->GetStatementTx(i));
}

/// A thread that, once started, makes the process's first loop over a list made before, and loops over it again until
/// stopped: so that a fork that comes after the first call finds it taking cursors and putting them back.
class Looper {
public:
    Looper() : m_thread([this] { Run(); }) {
        while (!m_ready.load()) std::this_thread::yield();
    }
    Looper(const Looper&) = delete;
    Looper& operator=(const Looper&) = delete;
    ~Looper() {
        Stop();
        m_thread.join();
    }

    void Start() { m_started.store(true); }
    void Stop() {
        m_started.store(true);
        m_stopped.store(true);
    }

    /// Whether the first loop, or all of them, have ended, waiting for it no longer than `patience`.
    bool FirstEndsWithin(Clock::duration patience) const { return EndsWithin(m_firstEnded, patience); }
    bool AllEndWithin(Clock::duration patience) const { return EndsWithin(m_allEnded, patience); }

    /// Whether every loop, once all have ended, gave what it should.
    bool Right() const { return m_right; }

    /// In a child, where the thread is not, deletes the list.
    void DeleteList() { m_list.reset(); }

private:
    void Run() {
        AskWhatAListLacks();
        m_list = NewList(3);
        m_ready.store(true);
        // Spins, so that the loop begins the moment it is started.
        while (!m_started.load()) {
        }
        m_right = LoopsAsExpected(m_list);
        m_firstEnded.store(true);
        while (!m_stopped.load()) m_right = LoopsAsExpected(m_list) && m_right;
        m_allEnded.store(true);
    }

    static bool EndsWithin(const std::atomic<bool>& ended, Clock::duration patience) {
        const Clock::time_point deadline = Clock::now() + patience;
        while (!ended.load()) {
            if (Clock::now() >= deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    std::atomic<bool> m_ready = false;
    std::atomic<bool> m_started = false;
    std::atomic<bool> m_stopped = false;
    std::atomic<bool> m_firstEnded = false;
    std::atomic<bool> m_allEnded = false;
    bool m_right = false;
    std::unique_ptr<FxBankTransactionList> m_list;
    std::thread m_thread;
};

constexpr int kKilled = -2;

/// The process's exit status once it has ended, or -1 where it ended otherwise, or `kKilled` where it was still
/// running at the deadline and was killed; nothing while it runs.
std::optional<int> EndOf(pid_t pid, Clock::time_point deadline) {
    int status = 0;
    const pid_t reaped = waitpid(pid, &status, WNOHANG);
    if (reaped == 0 && Clock::now() < deadline) return std::nullopt;
    if (reaped == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return kKilled;
    }
    return reaped == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// What a forked child does: it deletes the list that the other thread looped over, then loops over a new one, which
/// may stand at the same address. Its exit status is 0 when that loop gave what it should.
[[noreturn]] void DeleteAndLoopInChild(Looper& looper) {
    looper.DeleteList();
    _exit(LoopsAsExpected(NewList(3)) ? 0 : 1);
}

/// A trial's exit status.
enum Outcome { kPassed, kFailed, kHung };

/// How the trial went: its child must exit with 0 within the patience, and the trial's own loops give what they
/// should.
Outcome OutcomeOf(pid_t child, Looper& looper) {
    looper.Stop();
    if (child < 0) return kFailed;
    const Clock::time_point deadline = Clock::now() + kPatience;
    std::optional<int> end;
    while (!(end = EndOf(child, deadline))) std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (*end == kKilled) return kHung;
    return *end == 0 && looper.AllEndWithin(kPatience) && looper.Right() ? kPassed : kFailed;
}

/// The main thread forks the moment it starts the other thread's loop.
Outcome ForkAsTheLoopBegins() {
    AskWhatAListLacks();
    Looper looper;
    looper.Start();
    const pid_t child = fork();
    if (child == 0) DeleteAndLoopInChild(looper);
    return OutcomeOf(child, looper);
}

Looper* g_looper = nullptr;  ///< of the trial that forks from its own handler

/// The host's fork handler begins the loop, and waits a little for it to end.
void BeginTheLoop() {
    g_looper->Start();
    g_looper->FirstEndsWithin(kMoment);
}

/// The host's fork handler begins the loop on the other thread.
Outcome ForkFromTheHostsHandler() {
    AskWhatAListLacks();
    Looper looper;
    g_looper = &looper;
    if (pthread_atfork(BeginTheLoop, nullptr, nullptr) != 0) return kFailed;
    const pid_t child = fork();
    if (child == 0) DeleteAndLoopInChild(looper);
    return OutcomeOf(child, looper);
}

}  // namespace

int main() {
    struct Kind {
        const char* how;
        Outcome (*run)();
        int hung = 0;
        int failed = 0;
    } kinds[] = {
        {"as another thread began the process's first loop", ForkAsTheLoopBegins},
        {"from a fork handler that began the process's first loop on another thread", ForkFromTheHostsHandler},
    };
    struct Trial {
        pid_t pid;
        Kind* kind;
        Clock::time_point deadline;
    };
    std::vector<Trial> running;
    // Reaps the trials that have ended, and kills those past their deadline.
    const auto reap = [&] {
        std::erase_if(running, [](const Trial& trial) {
            const std::optional<int> end = EndOf(trial.pid, trial.deadline);
            if (!end) return false;
            if (*end == kHung) {
                ++trial.kind->hung;
            } else if (*end != kPassed) {
                ++trial.kind->failed;
            }
            return true;
        });
    };

    // The two kinds take turns, a few trials at once, so that those whose children hang wait together.
    for (int i = 0; i < 2 * kTrials; ++i) {
        while (running.size() >= kTrialsAtOnce) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            reap();
        }
        Kind& kind = kinds[i % 2];
        const pid_t pid = fork();
        if (pid == 0) _exit(kind.run());
        if (pid < 0) {
            ++kind.failed;
            continue;
        }
        running.push_back({pid, &kind, Clock::now() + 3 * kPatience});
        reap();
    }
    while (!running.empty()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        reap();
    }

    int status = 0;
    for (const Kind& kind : kinds) {
        if (kind.hung == 0 && kind.failed == 0) continue;
        std::fprintf(
            stderr, "of %d children forked %s, %d hung and %d went wrong\n", kTrials, kind.how, kind.hung, kind.failed);
        status = 1;
    }
    return status;
}
