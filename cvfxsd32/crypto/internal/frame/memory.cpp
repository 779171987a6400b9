#include "cvfxsd32/crypto/internal/frame/memory.h"

#include <cstddef>

#include "cvfxsd32/crypto/internal/frame/bytes.h"

namespace fx::crypto {
namespace {

/// Stands before every block.
struct alignas(std::max_align_t) BlockHeader {
    size_t size;
};

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void ReleaseItem(const FxCryptoPool::Item& item) {
    if (item.release) {
        item.release(item.block, item.size);
    } else {
        FxCryptoFree(item.block);
    }
}

}  // namespace

void* FxCryptoMalloc(size_t size) {
    void* memory = Allocate(sizeof(BlockHeader) + size);
    return memory ? new (memory) BlockHeader{size} + 1 : nullptr;
}

void FxCryptoFree(void* block) {
    if (!block) return;
    Wipe(block, HeaderOf(block)->size);
    Release(HeaderOf(block));
}

void* FxCryptoRealloc(void* block, size_t size) {
    void* resized = FxCryptoMalloc(size);
    if (resized && block) FxCryptoMemCpy(resized, block, std::min(size, HeaderOf(block)->size));
    FxCryptoFree(block);
    return resized;
}

FxCryptoError FxCryptoPoolAdd(FxCryptoPool& pool, void*& block, size_t size, FxCryptoPool::Release release) {
    const FxCryptoPool::Item item{block, size, release};
    if (pool.items.Append(item)) return FXCRYPTO_OK;
    ReleaseItem(item);
    block = nullptr;
    return FXCRYPTO_NOMEMORY;
}

FxCryptoError FxCryptoPoolAlloc(FxCryptoPool& pool, void*& block, size_t size) {
    block = FxCryptoMalloc(size);
    return block ? FxCryptoPoolAdd(pool, block, size) : FXCRYPTO_NOMEMORY;
}

FxCryptoError FxCryptoPoolAllocCopy(FxCryptoPool& pool, void*& block, const void* source, size_t size) {
    if (auto error = FxCryptoPoolAlloc(pool, block, size)) return error;
    FxCryptoMemCpy(block, source, size);
    return FXCRYPTO_OK;
}

FxCryptoError FxCryptoPoolResize(FxCryptoPool& pool, void*& block, size_t size) {
    auto* item = std::find_if(pool.items.begin(), pool.items.end(), [&](auto& held) { return held.block == block; });
    block = FxCryptoRealloc(block, size);
    if (item == pool.items.end()) return block ? FxCryptoPoolAdd(pool, block, size) : FXCRYPTO_NOMEMORY;
    item->block = block;
    item->size = block ? size : 0;
    return block ? FXCRYPTO_OK : FXCRYPTO_NOMEMORY;
}

void FxCryptoPoolClear(FxCryptoPool& pool) {
    for (const auto& item : pool.items) ReleaseItem(item);
    pool.items.Clear();
}

void FxCryptoPoolFree(FxCryptoPool& pool) {
    FxCryptoPoolClear(pool);
    pool.items.Free();
}

}  // namespace fx::crypto
