#include "tests/support/allocation.h"

#include <new>

namespace test {
namespace {
thread_local FailingAllocations* t_active = nullptr;
}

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

}  // namespace test

[[gnu::visibility("default")]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (test::t_active && test::t_active->Refuse()) return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
