// The library's one way to the heap. Every block and object comes from the non-throwing `operator new`, so a program
// that replaces that function sees, and can fail, every allocation.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "cvfxsd32/core/export.h"

namespace fx {

/// Sets the calling thread's last error, which ends the build or parse under way with its failure status.
FX_API void NoteOutOfMemory();

/// An uninitialised block; null, with the failure noted, when there is no memory.
inline void* Allocate(size_t size) {
    void* block = ::operator new(size, std::nothrow);
    if (!block) NoteOutOfMemory();
    return block;
}

inline void Release(void* block) { ::operator delete(block); }

/// A new object, to be destroyed with `delete`; null, with the failure noted, when there is no memory.
template <class T, class... Args>
T* New(Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!object) NoteOutOfMemory();
    return object;
}

/// Moves from `Piece` to twice `Piece` bytes as two pieces that may overlap.
template <size_t Piece>
inline void MoveBothEnds(char* to, const char* from, size_t size) {
    char head[Piece], tail[Piece];
    __builtin_memcpy(head, from, Piece);
    __builtin_memcpy(tail, from + size - Piece, Piece);
    __builtin_memcpy(to, head, Piece);
    __builtin_memcpy(to + size - Piece, tail, Piece);
}

/// `memmove`, without a call for the short texts that tags and values are.
[[gnu::always_inline]] inline void MoveBytes(char* to, const char* from, size_t size) {
    if (size >= 16) {
        size > 32 ? void(__builtin_memmove(to, from, size)) : MoveBothEnds<16>(to, from, size);
    } else if (size >= 4) {
        size >= 8 ? MoveBothEnds<8>(to, from, size) : MoveBothEnds<4>(to, from, size);
    } else if (size >= 1) {
        size >= 2 ? MoveBothEnds<2>(to, from, size) : MoveBothEnds<1>(to, from, size);
    }
}

/// Overwrites a secret with zero bytes, even when nothing reads them afterwards.
inline void Wipe(void* block, size_t size) {
    if (size == 0) return;
    __builtin_memset(block, 0, size);
    asm volatile("" : : "r"(block) : "memory");
}

}  // namespace fx
