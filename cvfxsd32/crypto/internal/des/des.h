// The DES block function (FIPS 46-3).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cvfxsd32/crypto/internal/frame/chooser.h"

namespace fx::crypto {

inline constexpr uint32_t kDesBlockSize = 8;
inline constexpr uint32_t kDesKeySize = 8;

/// The 48 key bits of a round: six in each byte, for the S-boxes 1, 3, 5, 7 and 2, 4, 6, 8.
struct DesSubkey {
    uint32_t oddBoxes;
    uint32_t evenBoxes;
};
using DesSchedule = std::array<DesSubkey, 16>;

/// Ignores the parity bits and accepts weak keys.
void MakeDesSchedule(const uint8_t* key, Direction direction, DesSchedule& schedule);

/// Runs a block, read as a big-endian number, through each schedule in turn: one for DES, three for triple DES.
uint64_t DesBlock(uint64_t block, std::span<const DesSchedule> schedules);

}  // namespace fx::crypto
