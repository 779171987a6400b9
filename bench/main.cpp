#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/ratio.h"

namespace {

/// Shows only the fastest repetition of each benchmark, the one least disturbed by other work, and then the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        const Run* best = nullptr;
        for (const Run& run : runs) {
            if (run.error_occurred) {
                m_anyFailed = true;
                return ConsoleReporter::ReportRuns({run});
            }
            if (run.run_type == Run::RT_Iteration && (!best || Seconds(run) < Seconds(*best))) best = &run;
        }
        if (!best) return;
        m_seconds[best->benchmark_name()] = Seconds(*best);
        ConsoleReporter::ReportRuns({*best});
    }

    void Finalize() override {
        std::printf("\n%-60s %15s   %s\n", "Ratio", "Measured", "Target");
        for (const bench::Row& ratio : bench::Rows()) PrintRatio(ratio);
    }

    bool AnyFailed() const { return m_anyFailed; }

private:
    static double Seconds(const Run& run) { return run.cpu_accumulated_time / static_cast<double>(run.iterations); }

    void PrintRatio(const bench::Row& ratio) const {
        std::printf("%-60s ", ratio.title.c_str());
        if (!m_seconds.contains(ratio.subject) || !m_seconds.contains(ratio.yardstick)) {
            std::printf("%15s\n", "not run");
            return;
        }
        const double time = m_seconds.at(ratio.subject) / m_seconds.at(ratio.yardstick);
        const bool isSpeed = ratio.target.measure == bench::Target::kSpeed;
        const double measured = isSpeed ? 1 / time : time;
        const bool met = isSpeed ? measured >= ratio.target.bound : measured <= ratio.target.bound;
        std::printf("%7.2f x %-5s   %s %-6g %s\n",
                    measured,
                    isSpeed ? "speed" : "time",
                    isSpeed ? ">=" : "<=",
                    ratio.target.bound,
                    met ? "met" : "MISSED");
    }

    std::map<std::string, double> m_seconds;
    bool m_anyFailed = false;
};

}  // namespace

/// Fails when a benchmark reports an error. A missed target is only shown: a busy machine can cause one.
int main(int argc, char** argv) {
    // Freed memory stays with the process. Otherwise page faults, which depend on what ran before, swamp the subject in
    // one run and its yardstick in the next.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    // They come first, so that the command line overrides them.
    std::string defaults[] = {
        "--benchmark_repetitions=7", "--benchmark_min_time=0.1", "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AnyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
