// A host's loop over what a reply lacks walks its tree about once in all, however many tags it names.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/ratio.h"
#include "bench/replies.h"
#include "cvfxsd32/framework/utility.h"

namespace {

/// 300,000 empty transactions, then an investment statement with every element removed: a large region that lacks a
/// few tags, and then many objects that each lack tags of their own.
const std::string& Reply() {
    static const std::string reply = [] {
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
                for (int statement = 0; statement < 6; ++statement) {
                    text += "<STMTTRNRS><STMTRS><BANKTRANLIST>";
                    for (int i = 0; i < 50'000; ++i) text += "<STMTTRN></STMTTRN>";
                    text += "</BANKTRANLIST></STMTRS></STMTTRNRS>";
                }
                text += "</BANKMSGSRSV1>";
            }
        }
        return text;
    }();
    return reply;
}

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
    for (auto _ : state) {
        FxDataObj* found = nullptr;
        named = 0;
        for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&file, &found, FXTAG_NONE); tag != FXTAG_NONE;
             tag = FxUtility::GetNextMissingRequiredTag(&file, &found, tag)) {
            ++named;
        }
    }
    state.SetLabel(std::to_string(named) + " tags named");
}
BENCHMARK(HostLoopOverIncompleteReply)->Unit(benchmark::kMillisecond);

const bench::Ratio kHostLoop("A host's loop over what a reply lacks against its parse", "HostLoopOverIncompleteReply",
                             "ParseIncompleteReply", bench::TimeAtMost(2));

}  // namespace
