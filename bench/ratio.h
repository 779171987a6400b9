// A time means little on another machine, so each target is a ratio of two benchmarks of the same run:
//
//     const bench::Ratio kMd5("MD5 against OpenSSL", "Digest/md5", "OpenSslDigest/md5", bench::SpeedAtLeast(0.7));
//
// What is compared is the CPU time of one iteration, in the fastest repetition of each.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Target {
    enum Measure { kSpeed, kTime };
    Measure measure;
    double bound;
};

/// The subject runs at `factor` times the yardstick's speed, or faster.
constexpr Target SpeedAtLeast(double factor) { return {Target::kSpeed, factor}; }
/// The subject takes `factor` times the yardstick's time, or less.
constexpr Target TimeAtMost(double factor) { return {Target::kTime, factor}; }

/// A row of the table that ends the run. Define it at namespace scope, and name the benchmarks as the run prints them.
struct Ratio {
    Ratio(const char* rowTitle, const char* subjectName, const char* yardstickName, Target rowTarget)
        : title(rowTitle), subject(subjectName), yardstick(yardstickName), target(rowTarget) {
        All().push_back(this);
    }

    static std::vector<const Ratio*>& All() {
        static std::vector<const Ratio*> ratios;
        return ratios;
    }

    std::string title;
    std::string subject;
    std::string yardstick;
    Target target;
};

}  // namespace bench
