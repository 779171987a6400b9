#pragma once

#include <cstdint>

namespace fx {

/// The operating system's id of the calling thread.
uint32_t CurrentThreadId();

}  // namespace fx
