// Input made to be slow must cost little more than a well-formed reply of its size, and grow in proportion.
#include <benchmark/benchmark.h>

#include "bench/ratio.h"
#include "bench/replies.h"

namespace {

constexpr size_t kLarge = 10'000'000;

struct Attack {
    const char* name;
    /// Repeated until the input has its size, with a serial number for each '#'.
    std::string_view piece;
    bool inHeader = false;
};

constexpr Attack kAttacks[] = {
    {"UnclosedTags", "<X#>"},
    {"UnclosedCData", "<STMTTRN><MEMO>m<![CDATA[</STMTTRN>"},
    {"UnclosedComments", "<!--<X>"},
    {"Ampersands",
     "<STMTTRN><MEMO>&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&"
     "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&</STMTTRN>"},
    {"HeaderLines", "X-#: 1\n", true},
    {"RepeatedChildren", "</BANKTRANLIST><BANKTRANLIST><STMTTRN><TRNAMT>x</STMTTRN>"},
    {"OverlongList", "<STMTTRN></STMTTRN>"},
};

// Puts the counter in place of the first '#', so "X-#: 1" yields X-0: 1, then X-1: 1 and so on. It
// stops once the size is reached, and so overshoots by less than one piece. The piece must not be
// empty, or the text would never grow.
std::string Repeated(std::string_view piece, size_t size) {
    const size_t serial = piece.find('#');
    std::string text;
    for (int i = 0; text.size() < size; ++i) {
        // Without a '#', `serial` is npos and this takes the whole piece.
        text += piece.substr(0, serial);
        if (serial != piece.npos) text.append(std::to_string(i)).append(piece.substr(serial + 1));
    }
    return text;
}

void Time(benchmark::State& state, bench::Document& document) {
    for (auto _ : state) {
        // Made and destroyed inside the loop, so the time covers freeing the parsed tree as well
        // as the parse.
        FxFileRs file;
        benchmark::DoNotOptimize(document.ParseInto(file));
    }
}

void ParseHostile(benchmark::State& state, Attack attack, size_t size) {
    const std::string text = Repeated(attack.piece, size);
    // Header text goes ahead of the regular header, with a reply around no transactions; other
    // text stands where the transactions would.
    bench::Document document(bench::BankReplyAround(attack.inHeader ? "" : text),
                             (attack.inHeader ? text : "") + std::string(bench::kHeader));
    Time(state, document);
}

void WellFormed10MB(benchmark::State& state) {
    constexpr int kSample = 1000;
    // Scales the count from a sample: if 1,000 transactions took 250,000 bytes, 40,000 would be
    // asked for.
    bench::Document document(bench::BankReply(static_cast<int>(kLarge * kSample / bench::BankReply(kSample).size())));
    Time(state, document);
}
BENCHMARK(WellFormed10MB)->Unit(benchmark::kMillisecond);

// Initializing this constant registers the benchmarks before main runs them.
const bool kRegistered = [] {
    for (const Attack& attack : kAttacks) {
        const std::string name = std::string("Hostile/") + attack.name;
        benchmark::RegisterBenchmark((name + "/10MB").c_str(), ParseHostile, attack, kLarge)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/1MB").c_str(), ParseHostile, attack, kLarge / 10)
            ->Unit(benchmark::kMillisecond);
        bench::AddRatio(name + " against a well-formed reply", name + "/10MB", "WellFormed10MB", bench::TimeAtMost(20));
        // Linear work gives about 10 for ten times the input, quadratic work about 100, so 15
        // leaves room for noise but not for the latter.
        bench::AddRatio(name + ": 10 MB against 1 MB", name + "/10MB", name + "/1MB", bench::TimeAtMost(15));
    }
    return true;
}();

}  // namespace
