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

/// A row of the table that ends the run.
struct Row {
    std::string title;
    std::string subject;
    std::string yardstick;
    Target target;
};

inline std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

/// The benchmarks are named as the run prints them.
inline void AddRatio(std::string title, std::string subject, std::string yardstick, Target target) {
    Rows().push_back({std::move(title), std::move(subject), std::move(yardstick), target});
}

/// `AddRatio`, for namespace scope.
struct Ratio {
    Ratio(const char* title, const char* subject, const char* yardstick, Target target) {
        AddRatio(title, subject, yardstick, target);
    }
};

}  // namespace bench
