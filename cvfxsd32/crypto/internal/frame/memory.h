// The toolkit's heap. Any block may hold a key, so every block is wiped when it is freed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/crypto/internal/frame/errors.h"

namespace fx::crypto {

/// Null when there is no memory, and only then: a size of 0 gives a block too.
void* FxCryptoMalloc(size_t size);
void FxCryptoFree(void* block);
/// Frees `block`, which may be null, even when it fails.
void* FxCryptoRealloc(void* block, size_t size);

/// Puts the objects of a class, made with `fx::New`, on the toolkit's heap.
struct Wiped {
    static void* operator new(size_t size, const std::nothrow_t&) noexcept { return FxCryptoMalloc(size); }
    static void operator delete(void* block) { FxCryptoFree(block); }
    static void operator delete(void* block, const std::nothrow_t&) { FxCryptoFree(block); }
};

/// A growable array on the toolkit's heap. Growth that fails returns false and changes nothing.
template <class T>
class WipedArray {
public:
    WipedArray() = default;
    WipedArray(const WipedArray&) = delete;
    WipedArray& operator=(const WipedArray&) = delete;
    ~WipedArray() { Free(); }

    /// New elements are value-initialised.
    [[nodiscard]] bool Resize(uint32_t size) {
        if (size > m_capacity && !Grow(std::max(size_t{size}, 2 * m_capacity))) return false;
        if (size > m_size) std::uninitialized_value_construct(end(), m_items + size);
        if (size < m_size) std::destroy(m_items + size, end());
        m_size = size;
        return true;
    }

    [[nodiscard]] bool Append(T item) {
        if (!Resize(m_size + 1)) return false;
        m_items[m_size - 1] = std::move(item);
        return true;
    }

    void Clear() { std::destroy_n(m_items, std::exchange(m_size, 0)); }

    void Free() {
        Clear();
        FxCryptoFree(std::exchange(m_items, nullptr));
        m_capacity = 0;
    }

    uint32_t size() const { return m_size; }
    T* data() const { return m_items; }
    T* begin() const { return m_items; }
    T* end() const { return m_items + m_size; }
    T& operator[](size_t index) const { return m_items[index]; }

private:
    bool Grow(size_t capacity) {
        T* items = static_cast<T*>(FxCryptoMalloc(capacity * sizeof(T)));
        if (!items) return false;
        std::uninitialized_move(begin(), end(), items);
        std::destroy(begin(), end());
        FxCryptoFree(std::exchange(m_items, items));
        m_capacity = capacity;
        return true;
    }

    T* m_items = nullptr;
    size_t m_capacity = 0;
    uint32_t m_size = 0;
};

struct FxCryptoPool;

/// Frees every block; `FxCryptoPoolFree` frees the list of them too.
void FxCryptoPoolClear(FxCryptoPool& pool);
void FxCryptoPoolFree(FxCryptoPool& pool);

/// The blocks that live as long as one algorithm or key object.
struct FxCryptoPool {
    using Release = void (*)(void* block, size_t size);
    struct Item {
        void* block;
        size_t size;
        Release release;  ///< Takes the place of `FxCryptoFree`, when set.
    };

    ~FxCryptoPool() { FxCryptoPoolFree(*this); }

    WipedArray<Item> items;
};

/// Takes the block over. On failure it is released at once and the pointer set to null.
FxCryptoError FxCryptoPoolAdd(FxCryptoPool& pool, void*& block, size_t size, FxCryptoPool::Release release = nullptr);
FxCryptoError FxCryptoPoolAlloc(FxCryptoPool& pool, void*& block, size_t size);
FxCryptoError FxCryptoPoolAllocCopy(FxCryptoPool& pool, void*& block, const void* source, size_t size);
/// Takes the block over if it is not yet the pool's. On failure it is freed and the pointer set to null.
FxCryptoError FxCryptoPoolResize(FxCryptoPool& pool, void*& block, size_t size);

/// Points `values` at a copy of its `count` elements that the pool owns.
template <class T>
FxCryptoError CopyIntoPool(FxCryptoPool& pool, const T*& values, size_t count = 1) {
    void* copy = nullptr;
    if (auto error = FxCryptoPoolAllocCopy(pool, copy, values, count * sizeof(T))) return error;
    values = static_cast<const T*>(copy);
    return FXCRYPTO_OK;
}

}  // namespace fx::crypto
