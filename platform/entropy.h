#pragma once

#include <cstdint>

namespace fx {

/// Bits that differ from call to call and from run to run. Never fails or blocks, so it is no source of keys.
uint64_t UnpredictableBits();

}  // namespace fx
