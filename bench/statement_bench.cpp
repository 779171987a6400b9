// Reading and writing large statements, against two XML parsers that do far less with the same bytes.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>

#include <pugixml.hpp>

#include "bench/ratio.h"
#include "bench/replies.h"
#include "cvfxsd32/framework/builder.h"

namespace {

using MakeReply = std::string (*)(int);
using bench::BankReply;
using bench::BrokerageReply;

// Size of the replies that Body keeps; BankTreeSize also divides by it to get bytes for one
// transaction.
constexpr int kEntries = 50'000;

template <MakeReply Make>
const std::string& Body() {
    // Built on the first call and kept, one string for each `Make`, so benchmarks of one kind read
    // the same bytes and generation is paid for once.
    static const std::string body = Make(kEntries);
    return body;
}

void ParseEach(benchmark::State& state, std::string_view body, int times = 1) {
    // Made before the loop, so filling the buffer is not timed; each parse reads this same buffer
    // again.
    bench::Document document(body);
    for (auto _ : state) {
        for (int i = 0; i < times; ++i) {
            // Declared in the inner loop so that each parse fills a fresh tree and the time
            // includes destroying it.
            FxFileRs file;
            if (document.ParseInto(file) != FXPARSE_OK) return state.SkipWithError("the reply was not read cleanly");
        }
    }
}

template <MakeReply Make>
void Parse(benchmark::State& state) {
    ParseEach(state, Body<Make>());
}

/// 60,000 entries in all, in replies of `Entries` each.
template <MakeReply Make, int Entries>
void ParseInRepliesOf(benchmark::State& state) {
    // The work stays equal: 60,000 / 60,000 is one parse and 60,000 / 6,000 is ten. `Entries` has
    // to divide 60,000, as integer division drops a remainder. The temporary string lives until
    // ParseEach returns, so the view of it holds.
    ParseEach(state, Make(Entries), 60'000 / Entries);
}

template <MakeReply Make>
void ExpatTokenise(benchmark::State& state) {
    const std::string& body = Body<Make>();
    for (auto _ : state) {
        const XML_Parser parser = XML_ParserCreate(nullptr);
        // The handlers do nothing, but they make expat deliver each element and text run, which is
        // the work to compare with.
        XML_SetElementHandler(
            parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
        const XML_Status status = XML_Parse(parser, body.data(), static_cast<int>(body.size()), XML_TRUE);
        // Freed before the status is looked at, so the early return leaks nothing.
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK) return state.SkipWithError("expat refused the reply");
    }
}

template <MakeReply Make>
void PugixmlLoad(benchmark::State& state) {
    const std::string& body = Body<Make>();
    for (auto _ : state) {
        pugi::xml_document document;
        // `load_buffer` works on its own copy of the bytes, which leaves the shared body unchanged
        // for the next iteration.
        if (!document.load_buffer(body.data(), body.size())) return state.SkipWithError("pugixml refused the reply");
    }
}

template <MakeReply Make>
void Write(benchmark::State& state) {
    FxFileRs file;
    // The tree is read once, outside the timing. The temporary document is gone after this
    // statement, so the tree must stand without its buffer.
    bench::Document(Body<Make>()).ParseInto(file);
    for (auto _ : state) {
        FxBuffer text(0, 0);
        const FxBuildStatus status = FxBuilder(FXCRLF_CRLF, 1).Build(&text, &file, FXSTRINGS_STRICT, 0, 0);
        // A build that reports success but writes too little also fails: for a body of 1,000,000
        // bytes, anything under 500,000.
        if (status != FXBUILD_OK || text.GetBufferSize() < Body<Make>().size() / 2)
            return state.SkipWithError("not written");
    }
}

template <MakeReply Make>
void PugixmlSave(benchmark::State& state) {
    struct StringWriter : pugi::xml_writer {
        // pugixml hands over its output in chunks, so they are appended.
        void write(const void* bytes, size_t size) override { text.append(static_cast<const char*>(bytes), size); }
        std::string text;
    };
    pugi::xml_document document;
    document.load_buffer(Body<Make>().data(), Body<Make>().size());
    for (auto _ : state) {
        StringWriter writer;
        document.save(writer, "", pugi::format_raw);
        // Keeps the compiler from dropping the output as unused.
        benchmark::DoNotOptimize(writer.text);
    }
}

/// Reports the heap that the tree takes.
void BankTreeSize(benchmark::State& state) {
    // `uordblks` counts blocks in use in the arenas and `hblkhd` those mapped directly; large
    // allocations would be missed without the second.
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    bench::Document document(Body<BankReply>());
    for (auto _ : state) {
        const double before = heapInUse();
        FxFileRs file;
        document.ParseInto(file);
        // Read while `file` is still alive. Growth of 60,000,000 bytes over 50,000 entries would
        // show as 1200.
        state.SetLabel(std::to_string(static_cast<int>((heapInUse() - before) / kEntries)) +
                       " bytes a transaction; target at most 1228");
    }
}
BENCHMARK(BankTreeSize)->Unit(benchmark::kMillisecond);

/// The benchmarks and ratios of one kind of reply.
template <MakeReply Make>
class Suite {
public:
    explicit Suite(const std::string& name) {
        // Returns the full registered name, by which AddRatio refers to the benchmark.
        const auto add = [&](const char* what, void (*function)(benchmark::State&)) {
            benchmark::RegisterBenchmark((name + what).c_str(), function)->Unit(benchmark::kMillisecond);
            return name + what;
        };
        // Registered once and kept, because two ratios use it.
        const std::string parse = add("/Parse", Parse<Make>);
        bench::AddRatio(name + ": parse and destroy against expat's tokenising",
                        parse,
                        add("/ExpatTokenise", ExpatTokenise<Make>),
                        bench::TimeAtMost(1));
        bench::AddRatio(name + ": the same against pugixml's load (an aim)",
                        parse,
                        add("/PugixmlLoad", PugixmlLoad<Make>),
                        bench::TimeAtMost(1));
        bench::AddRatio(name + ": write against pugixml's raw save",
                        add("/Write", Write<Make>),
                        add("/PugixmlSave", PugixmlSave<Make>),
                        bench::TimeAtMost(1.5));
        // Shows whether the cost of an entry grows with the reply. Linear parsing gives about 1;
        // quadratic parsing would give about 10, as 60,000² is ten times 10 × 6,000².
        bench::AddRatio(name + ": an entry among 60,000 against one among 6,000",
                        add("/ParseOne60000", ParseInRepliesOf<Make, 60'000>),
                        add("/ParseTen6000", ParseInRepliesOf<Make, 6'000>),
                        bench::TimeAtMost(1.5));
    }
};

// Constructing these objects is what registers the benchmarks, during static initialisation.
const Suite<BankReply> kBank("Bank");
const Suite<BrokerageReply> kBrokerage("Brokerage");

}  // namespace
