// A host's loop over what a reply lacks walks its tree about once in all, however many tags it names.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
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

}  // namespace
