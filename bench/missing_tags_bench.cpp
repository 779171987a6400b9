// A host's loop over what a reply lacks walks its tree about once in all, however many tags it names.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "bench/ratio.h"
#include "bench/replies.h"
#include "cvfxsd32/banking/statement_transaction.h"
#include "cvfxsd32/cvfxsd32.h"
#include "cvfxsd32/framework/utility.h"

namespace {

/// Empty transactions, then an investment statement with every element removed: a large region that lacks a few tags,
/// and then many objects that each lack tags of their own.
std::string IncompleteReply(int transactions) {
    {
        std::string text;
        std::ifstream fixture(FX_TESTS_DIR "/fixtures/investments/statement_v1_rs.ofx");
        for (std::string line; std::getline(fixture, line);) {
            const std::string_view markup = std::string_view(line).substr(std::min(line.find('<'), line.size()));
            const bool isAggregateTag =
                !markup.empty() && markup.back() == '>' && markup.find('>') == markup.size() - 1;
            if (!isAggregateTag) continue;
            text += markup;
            if (markup == "<OFX>") {
                // in statements of 50,000, as a list holds at most 65,535
                text += "<BANKMSGSRSV1>";
                for (int done = 0; done < transactions; done += 50'000) {
                    text += "<STMTTRNRS><STMTRS><BANKTRANLIST>";
                    for (int i = done; i < std::min(done + 50'000, transactions); ++i) text += "<STMTTRN></STMTTRN>";
                    text += "</BANKTRANLIST></STMTRS></STMTTRNRS>";
                }
                text += "</BANKMSGSRSV1>";
            }
        }
        return text;
    }
}

const std::string& Reply() {
    static const std::string reply = IncompleteReply(300'000);
    return reply;
}

/// A host's loop over the tree; `between` may change it after each answer.
template <class Between>
int HostLoop(FxDataObj& root, Between&& between) {
    int named = 0;
    FxDataObj* found = nullptr;
    for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE); tag != FXTAG_NONE;
         tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag)) {
        ++named;
        between(*found);
    }
    return named;
}

/// An aggregate of a host's own, which holds what it is given.
class Holder : public FxDataObj {
public:
    Holder() : FxDataObj(1) {}

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        tags = {};
        return 1;
    }
    FxDataObj* GetChild(uint16_t index) const override { return children[index].get(); }
    uint16_t GetNumberOfChildren() const override { return static_cast<uint16_t>(children.size()); }

    std::vector<std::unique_ptr<FxDataObj>> children;
};

void ParseIncompleteReply(benchmark::State& state) {
    bench::Document document(Reply());
    for (auto _ : state) {
        FxFileRs file;
        benchmark::DoNotOptimize(document.ParseInto(file));
    }
}
BENCHMARK(ParseIncompleteReply)->Unit(benchmark::kMillisecond);

void HostLoopOverIncompleteReply(benchmark::State& state) {
    bench::Document document(Reply());
    FxFileRs file;
    const FxParseStatus read = document.ParseInto(file);
    if (read != FXPARSE_OK && read != FXPARSE_WARNINGS) return state.SkipWithError("the reply was not read");
    int named = 0;
    for (auto _ : state) named = HostLoop(file, [](FxDataObj&) {});
    state.SetLabel(std::to_string(named) + " tags named");
}
BENCHMARK(HostLoopOverIncompleteReply)->Unit(benchmark::kMillisecond);

const bench::Ratio kHostLoop("A host's loop over what a reply lacks against its parse", "HostLoopOverIncompleteReply",
                             "ParseIncompleteReply", bench::TimeAtMost(2));

constexpr int kDeepTransactions = 100'000;
constexpr int kHostLevels = 30;

void ParseReplyForDeepTree(benchmark::State& state) {
    bench::Document document(IncompleteReply(kDeepTransactions));
    for (auto _ : state) {
        FxFileRs file;
        benchmark::DoNotOptimize(document.ParseInto(file));
    }
}
BENCHMARK(ParseReplyForDeepTree)->Unit(benchmark::kMillisecond);

// The reply under aggregates of a host's own, one inside the other.
void HostLoopOverDeepTree(benchmark::State& state) {
    bench::Document document(IncompleteReply(kDeepTransactions));
    auto file = std::make_unique<FxFileRs>();
    const FxParseStatus read = document.ParseInto(*file);
    if (read != FXPARSE_OK && read != FXPARSE_WARNINGS) return state.SkipWithError("the reply was not read");
    std::unique_ptr<FxDataObj> root = std::move(file);
    for (int level = 0; level < kHostLevels; ++level) {
        auto holder = std::make_unique<Holder>();
        holder->children.push_back(std::move(root));
        root = std::move(holder);
    }
    int named = 0;
    for (auto _ : state) named = HostLoop(*root, [](FxDataObj&) {});
    state.SetLabel(std::to_string(named) + " tags named");
}
BENCHMARK(HostLoopOverDeepTree)->Unit(benchmark::kMillisecond);

const bench::Ratio kDeepLoop("A host's loop over a reply 30 levels down in its own tree against the parse",
                             "HostLoopOverDeepTree", "ParseReplyForDeepTree", bench::TimeAtMost(2));

constexpr int kDeletedTransactions = 60'000;

std::string EmptyTransactions(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "<STMTTRN></STMTTRN>";
    return text;
}

void ParseTransactionsForDeletions(benchmark::State& state) {
    bench::Document document(bench::BankReplyAround(EmptyTransactions(kDeletedTransactions)));
    for (auto _ : state) {
        FxFileRs file;
        benchmark::DoNotOptimize(document.ParseInto(file));
    }
}
BENCHMARK(ParseTransactionsForDeletions)->Unit(benchmark::kMillisecond);

// Empty transactions, then a new object of every class, in aggregates of the host's own; the host deletes each object
// that it is told of.
void HostLoopThatDeletesWhatItIsTold(benchmark::State& state) {
    int named = 0;
    auto root = std::make_unique<Holder>();
    for (auto _ : state) {
        state.PauseTiming();
        root = std::make_unique<Holder>();
        auto list = std::make_unique<Holder>();
        for (int i = 0; i < kDeletedTransactions; ++i) list->children.push_back(std::make_unique<FxBankStatementTx>());
        Holder* transactions = list.get();
        root->children.push_back(std::move(list));
        FxDataObjFactory& factory = *FxDataObj::GetFactory();
#define FX_CLASS(name, tag) root->children.emplace_back(factory.New##name());
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
        state.ResumeTiming();
        named = HostLoop(*root, [&](FxDataObj& found) {
            for (Holder* parent : {root.get(), transactions}) {
                auto& children = parent->children;
                const auto place =
                    std::ranges::find_if(children, [&](const auto& child) { return child.get() == &found; });
                if (place != children.end()) return void(children.erase(place));
            }
        });
    }
    state.SetLabel(std::to_string(named) + " tags named");
}
BENCHMARK(HostLoopThatDeletesWhatItIsTold)->Unit(benchmark::kMillisecond);

const bench::Ratio kDeletingLoop(
    "A loop whose host deletes each object it is told of, against the parse of as many"
    " transactions",
    "HostLoopThatDeletesWhatItIsTold", "ParseTransactionsForDeletions", bench::TimeAtMost(2));

/// Lets the other thread of the same core run while this one waits.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

/// Threads of the benchmark's own, attached to the library, which each run a piece of work at its command. The ratios
/// compare CPU times, and the benchmark's thread is idle while they work: so it spins until its CPU time has grown by
/// the processor time that the crew held for each thread. While each thread has a processor of its own, that is the
/// time from the command to the end of the slowest. A crew of as many threads as processors, or more, holds them all
/// for that time; it sleeps between pieces of work, and the benchmark's thread sleeps while it works, so that neither
/// takes a processor from the threads at work.
class Crew {
public:
    /// Up to 16, leaving a processor to the benchmark's thread.
    static int Size() { return std::clamp(Processors(), 2, 17) - 1; }

    explicit Crew(int size) : m_finished(size), m_sleeps(size >= Processors()) {
        for (int i = 0; i < size; ++i) m_threads.emplace_back([this, i] { Serve(i); });
    }
    ~Crew() {
        m_work = nullptr;
        Command();
        for (std::thread& thread : m_threads) thread.join();
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Runs `work(i)` on the thread `i` of each, and returns when all have done.
    void Run(std::function<void(int)> work) {
        const auto start = std::chrono::steady_clock::now();
        const auto cpuStart = CpuTime();
        m_work = std::move(work);
        m_done.store(0);
        Command();
        const int size = static_cast<int>(m_threads.size());
        for (int done; (done = m_done.load(std::memory_order_acquire)) < size;) {
            if (m_sleeps) {
                m_done.wait(done, std::memory_order_acquire);
            } else {
                Relax();
            }
        }
        const auto held = (*std::ranges::max_element(m_finished) - start) * std::min(size, Processors()) / size;
        while (CpuTime() - cpuStart < held) Relax();
    }

private:
    /// Those that the process may run on, which an affinity mask or a container's set of processors may make fewer
    /// than the machine has.
    static int Processors() {
        static const int processors = [] {
            cpu_set_t allowed;
            if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
            return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
        }();
        return processors;
    }

    static std::chrono::nanoseconds CpuTime() {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    void Command() {
        m_round.fetch_add(1, std::memory_order_release);
        if (m_sleeps) m_round.notify_all();
    }

    void Serve(int i) {
        FxAttachThread(gettid());
        for (uint32_t round = 0;;) {
            while (m_round.load(std::memory_order_acquire) == round) {
                if (m_sleeps) {
                    m_round.wait(round, std::memory_order_acquire);
                } else {
                    Relax();
                }
            }
            ++round;
            if (!m_work) break;
            m_work(i);
            m_finished[i] = std::chrono::steady_clock::now();
            if (m_done.fetch_add(1, std::memory_order_acq_rel) + 1 == static_cast<int>(m_threads.size()) && m_sleeps) {
                m_done.notify_one();
            }
        }
        FxDetachThread(gettid());
    }

    std::vector<std::thread> m_threads;
    std::vector<std::chrono::steady_clock::time_point> m_finished;
    const bool m_sleeps;
    std::function<void(int)> m_work;
    std::atomic<uint32_t> m_round = 0;
    std::atomic<int> m_done = 0;
};

// Threads that each loop over a tree of their own at the same time: each loop keeps its cursor, so it walks its tree
// about twice, as one loop alone does, and no call waits for another's.
//
// Each ratio is of the processor time held per loop, against one loop alone, so that about 1 is ideal however many
// processors there are (`Crew` counts it). It is a time passed rather than the threads' CPU time, so that calls that
// wait for each other on a lock show as well as walks repeated: calls taken one at a time would make the first figure
// about the crew's size and the second about the number of processors; a cursor lost at each call multiplies the
// walks, and both figures with them. The hosts of the 64 threads give way after each answer, as a server's threads do
// between requests, so that all 64 loops stand part-way at once: otherwise a thread would mostly run its loop through
// in one time slice, and hardly more loops than processors would be under way. Their switches from thread to thread
// count in the second figure, whose target is the wider for it.
constexpr int kOwnTreeTransactions = 2'000;
constexpr int kManyThreads = 64;

void LoopOverOwnTrees(benchmark::State& state, int threads, bool givingWay) {
    Crew crew(threads);
    std::vector<std::unique_ptr<FxFileRs>> trees(threads);
    std::atomic<bool> allRead = true;
    crew.Run([&](int i) {
        bench::Document document(IncompleteReply(kOwnTreeTransactions));
        trees[i] = std::make_unique<FxFileRs>();
        const FxParseStatus read = document.ParseInto(*trees[i]);
        if (read != FXPARSE_OK && read != FXPARSE_WARNINGS) allRead = false;
    });
    if (!allRead) return state.SkipWithError("a reply was not read");
    std::vector<int> named(threads);
    for (auto _ : state) {
        crew.Run([&](int i) {
            named[i] = HostLoop(*trees[i], [&](FxDataObj&) {
                if (givingWay) sched_yield();
            });
        });
    }
    crew.Run([&](int i) { trees[i].reset(); });
    if (std::ranges::count(named, named[0]) != threads) return state.SkipWithError("the loops named different tags");
    state.SetLabel(std::to_string(threads) + (threads == 1 ? " thread, " : " threads, ") + std::to_string(named[0]) +
                   " tags named each");
}

void HostLoopOverOwnTreeAlone(benchmark::State& state) { LoopOverOwnTrees(state, 1, false); }
BENCHMARK(HostLoopOverOwnTreeAlone)->Unit(benchmark::kMicrosecond);

void HostLoopsOverOwnTreesOnTheCrew(benchmark::State& state) { LoopOverOwnTrees(state, Crew::Size(), false); }
BENCHMARK(HostLoopsOverOwnTreesOnTheCrew)->Unit(benchmark::kMicrosecond);

void HostLoopsOverOwnTreesOn64Threads(benchmark::State& state) { LoopOverOwnTrees(state, kManyThreads, true); }
BENCHMARK(HostLoopsOverOwnTreesOn64Threads)->Unit(benchmark::kMicrosecond);

const bench::Ratio kLoopsOnTheCrew(
    "16 threads, or one fewer than the processors, each looping at once over a tree of its own, against one loop alone",
    "HostLoopsOverOwnTreesOnTheCrew", "HostLoopOverOwnTreeAlone", bench::TimeAtMost(2.5));
const bench::Ratio kLoopsOn64Threads(
    "64 threads each looping at once over a tree of its own and giving way after each answer, per loop against one"
    " loop alone",
    "HostLoopsOverOwnTreesOn64Threads", "HostLoopOverOwnTreeAlone", bench::TimeAtMost(4));

// Trees that each lack 400 tags, each at the end of 8 chains of 10 aggregates of a host's own.
constexpr int kDyingTags = 400;
constexpr int kChainsPerTag = 8;
constexpr int kChainLength = 10;

/// An aggregate of a host's own that may take one tag, and needs it.
class Needy : public Holder {
public:
    explicit Needy(FxTagID tag) : m_tag{tag, FXVERSIONS_ALL} {}

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        tags = {&m_tag, 1};
        return 1;
    }
    uint16_t GetArrayOfRequiredTags(FxArrayOfTags& tags) const override { return GetArrayOfValidTags(tags); }

private:
    FxTagEntry m_tag;
};

std::unique_ptr<Holder> TreeOfChains() {
    auto root = std::make_unique<Holder>();
    for (int chain = 0; chain < kDyingTags * kChainsPerTag; ++chain) {
        Holder* holder = root.get();
        for (int link = 1; link < kChainLength; ++link) {
            holder = static_cast<Holder*>(holder->children.emplace_back(std::make_unique<Holder>()).get());
        }
        holder->children.push_back(std::make_unique<Needy>(static_cast<FxTagID>(1 + chain % kDyingTags)));
    }
    return root;
}

// Only the deaths are timed: each thread destroys a tree of its own at the same time as the others.
void DestroyTrees(benchmark::State& state, bool loopedOver) {
    Crew crew(Crew::Size());
    std::vector<std::unique_ptr<Holder>> trees(Crew::Size());
    std::vector<int> named(Crew::Size());
    for (auto _ : state) {
        state.PauseTiming();
        crew.Run([&](int i) {
            trees[i] = TreeOfChains();
            if (loopedOver) named[i] = HostLoop(*trees[i], [](FxDataObj&) {});
        });
        state.ResumeTiming();
        crew.Run([&](int i) { trees[i].reset(); });
    }
    state.SetLabel(std::to_string(Crew::Size()) + " threads" +
                   (loopedOver ? ", " + std::to_string(named[0]) + " tags named" : ""));
}

void DestroyTreesNeverLoopedOver(benchmark::State& state) { DestroyTrees(state, false); }
BENCHMARK(DestroyTreesNeverLoopedOver)->Unit(benchmark::kMillisecond);

void DestroyTreesLoopedOver(benchmark::State& state) { DestroyTrees(state, true); }
BENCHMARK(DestroyTreesLoopedOver)->Unit(benchmark::kMillisecond);

const bench::Ratio kDeaths(
    "16 threads, or one fewer than the processors, each destroying a tree that it looped over, against trees never"
    " looped over",
    "DestroyTreesLoopedOver", "DestroyTreesNeverLoopedOver", bench::TimeAtMost(1.3));

}  // namespace
