/*
 * Takes 64 bits from the kernel, or else mixes the clock with the process id.
 */
#include "platform/entropy.h"

#include <sys/random.h>
#include <unistd.h>

#include <chrono>

namespace fx {

uint64_t UnpredictableBits() {
    uint64_t bits = 0;
    // While the kernel's pool is unseeded, GRND_NONBLOCK fails instead of waiting.
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == sizeof bits) return bits;

    constexpr uint64_t kSpread = 0x9E37'79B9'7F4A'7C15;
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (ticks * kSpread) ^ static_cast<uint64_t>(getpid());
}

}  // namespace fx
