#pragma once

#include <cstddef>
#include <cstring>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/memory.h"

namespace fx {

/// A block that a value lends to its callers. It is made on first use and stays with its owner: a copy starts without
/// one, and an assignment keeps the target's.
template <size_t Size>
class FX_API LazyBlock {
public:
    constexpr LazyBlock() = default;
    constexpr LazyBlock(const LazyBlock&) {}
    LazyBlock& operator=(const LazyBlock&) { return *this; }
    ~LazyBlock() { Free(); }

    /// Zero-filled when it is new; null when there is no memory.
    char* Get() {
        if (!m_bytes) {
            m_bytes = static_cast<char*>(Allocate(Size));
            if (m_bytes) std::memset(m_bytes, 0, Size);
        }
        return m_bytes;
    }

    void Free() {
        if (m_bytes) Release(m_bytes);
        m_bytes = nullptr;
    }

private:
    char* m_bytes = nullptr;
};

}  // namespace fx
