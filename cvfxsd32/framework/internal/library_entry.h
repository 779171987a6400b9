#pragma once

#include <cstdint>

namespace fx {

enum EntryReason : uint32_t {
    kProcessDetach = 0,
    kProcessAttach = 1,
    kThreadAttach = 2,
    kThreadDetach = 3,
};

/// The library's entry routine; non-zero on success. Its load and unload hooks call it. The loader reports no threads.
int32_t DllMain(void* module, uint32_t reason, void* reserved);

}  // namespace fx
