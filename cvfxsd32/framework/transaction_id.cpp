// The part of `FxUtility` that makes transaction ids.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "cvfxsd32/framework/utility.h"
#include "platform/entropy.h"

namespace {

// Together with the next constant this adds 12,213,072,000 seconds to the system time.
constexpr int64_t kSecondsFromOriginTo1900 = 10'004'083'200;  // ticks count from late in 1582
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;
// Also the number of ids that a second can give before `NextTick` borrows from the next.
constexpr uint64_t kTicksPerSecond = 10'000;

constexpr uint16_t kClockSequenceMask = 0x3FFF;
// Makes the third group of an id start with the digit 1.
constexpr unsigned kVersionBits = 0x1000;
constexpr unsigned kVariantBits = 0x8000;
// Set in a node chosen at random, whose first digit is therefore 8 to F. `SetGUIDNode` does not
// force it.
constexpr uint32_t kRandomNodeBit = 0x8000'0000;

// The state behind all ids of the process. The mutex guards the other fields, and the methods
// expect the caller to hold it.
struct Generator {
    std::mutex mutex;
    uint16_t clockSequence = 0;  // 0 until chosen
    uint16_t node01 = 0;
    uint32_t node25 = 0;
    bool nodeSet = false;
    int64_t lastTime = 0;
    uint64_t lastTick = 0;

    // A second's ids count up from its first tick. When there are more ids than ticks, they borrow from the next one.
    uint64_t NextTick() {
        const int64_t now = std::time(nullptr);
        const bool clockWentBack = now < lastTime;
        const uint64_t tick =
            static_cast<uint64_t>(now + kSecondsFrom1900To1970 + kSecondsFromOriginTo1900) * kTicksPerSecond;
        // Stored even when the clock went back, so that one step back counts once and not at every
        // later call.
        lastTime = now;
        // Two ids in a second that starts at tick T get T and T + 1. After a step back the ticks
        // start again from the earlier time, and the changed clock sequence tells the new ids from
        // the old.
        lastTick = clockWentBack ? tick : std::max(tick, lastTick + 1);

        if (clockSequence == 0) {
            // Gives 1 to 0x3FFF, never the 0 that stands for "not chosen".
            clockSequence = static_cast<uint16_t>(fx::UnpredictableBits() % kClockSequenceMask + 1);
        } else if (clockWentBack) {
            clockSequence = (clockSequence + 1) & kClockSequenceMask;
        }
        return lastTick;
    }

    void ChooseNode() {
        const uint64_t bits = fx::UnpredictableBits();
        // The low 32 bits go here and the next 16 into `node01`; the rest are not used.
        node25 = static_cast<uint32_t>(bits) | kRandomNodeBit;
        node01 = static_cast<uint16_t>(bits >> 32);
        nodeSet = true;
    }
};

constinit Generator g_generator;

}  // namespace

uint16_t FxUtility::GenerateTransactionID(char* out) {
    if (!out) return 0;
    const std::lock_guard lock(g_generator.mutex);
    // Drawn under the lock, so that two threads cannot get the same tick.
    const uint64_t tick = g_generator.NextTick();
    if (!g_generator.nodeSet) g_generator.ChooseNode();

    // Tick 0x0001'2345'89AB'CDEF gives `89ABCDEF-2345-1001`: the low 32 bits, the next 16, then 12
    // more behind the version digit.
    const auto low = static_cast<uint32_t>(tick);
    const auto high = static_cast<uint32_t>(tick >> 32);
    std::snprintf(out,
                  kTransactionIDLength + 1,
                  "%08X-%04X-%04X-%04X-%08X%04X",
                  low,
                  high & 0xFFFF,
                  (high >> 16 & 0x0FFF) | kVersionBits,
                  g_generator.clockSequence | kVariantBits,
                  g_generator.node25,
                  unsigned{g_generator.node01});
    return 1;
}

// 0 while no id has been made and no sequence set.
uint16_t FxUtility::GetGUIDClockSequence() const {
    const std::lock_guard lock(g_generator.mutex);
    return g_generator.clockSequence;
}

uint16_t FxUtility::SetGUIDClockSequence(uint16_t sequence) {
    const std::lock_guard lock(g_generator.mutex);
    // A value whose low 14 bits are 0, such as 0x4000, makes the next id choose a sequence at
    // random.
    g_generator.clockSequence = sequence & kClockSequenceMask;
    return 1;
}

uint16_t FxUtility::GetGUIDNode(uint16_t* node01, uint32_t* node25) const {
    if (!node01 || !node25) return 0;
    const std::lock_guard lock(g_generator.mutex);
    *node01 = g_generator.node01;
    *node25 = g_generator.node25;
    return 1;
}

uint16_t FxUtility::SetGUIDNode(uint16_t node01, uint32_t node25) {
    const std::lock_guard lock(g_generator.mutex);
    g_generator.node01 = node01;
    g_generator.node25 = node25;
    // Keeps the next id from choosing a node over this one, even when both parts are 0.
    g_generator.nodeSet = true;
    return 1;
}
