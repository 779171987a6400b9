#include "tests/support/allocation.h"

#include <dlfcn.h>

#include <new>

namespace test {
namespace {
thread_local FailingAllocations* t_active = nullptr;
thread_local HeldAllocations* t_held = nullptr;
}  // namespace

FailingAllocations::FailingAllocations(size_t allowed, Mode mode) : m_allowed(allowed), m_mode(mode) {
    t_active = this;
}

FailingAllocations::~FailingAllocations() { t_active = nullptr; }

bool FailingAllocations::Refuse() {
    if (m_allowed > 0) {
        --m_allowed;
        return false;
    }
    if (m_anyFailed && m_mode == kOnlyOnce) return false;
    m_anyFailed = true;
    return true;
}

HeldAllocations::HeldAllocations() : m_blocks(std::make_unique<Block[]>(kMostBlocks)) { t_held = this; }

HeldAllocations::~HeldAllocations() { t_held = nullptr; }

void HeldAllocations::Took(void* block, size_t size) {
    if (!m_counting) return;
    m_bytes += size;
    m_bytesTaken += size;
    ++m_blocksTaken;
    if (m_count < kMostBlocks) m_blocks[m_count++] = {block, size};
}

void HeldAllocations::GivesBack(void* block) {
    for (size_t i = m_count; i-- > 0;) {
        if (m_blocks[i].address != block) continue;
        m_bytes -= m_blocks[i].size;
        m_blocks[i] = m_blocks[--m_count];
        return;
    }
}

}  // namespace test

[[gnu::visibility("default")]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (test::t_active && test::t_active->Refuse()) return nullptr;
    void* block = nullptr;
    try {
        block = ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (test::t_held) test::t_held->Took(block, size);
    return block;
}

// The deletes through which a block of the function above can come back note its return, and then hand it on to the
// definitions that they replace, the C++ library's or a sanitizer's, which made it.
namespace {

template <class Function>
Function* Replaced(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Forget(void* block) {
    if (test::t_held && block) test::t_held->GivesBack(block);
}

}  // namespace

[[gnu::visibility("default")]] void operator delete(void* block) noexcept {
    static auto* const replaced = Replaced<void(void*)>("_ZdlPv");
    Forget(block);
    replaced(block);
}

[[gnu::visibility("default")]] void operator delete(void* block, size_t size) noexcept {
    static auto* const replaced = Replaced<void(void*, size_t)>("_ZdlPvm");
    Forget(block);
    replaced(block, size);
}

[[gnu::visibility("default")]] void operator delete(void* block, const std::nothrow_t& tag) noexcept {
    static auto* const replaced = Replaced<void(void*, const std::nothrow_t&)>("_ZdlPvRKSt9nothrow_t");
    Forget(block);
    replaced(block, tag);
}
