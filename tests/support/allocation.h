#pragma once

#include <cstddef>

namespace test {

/// Makes the library run out of memory on this thread while the object lives. The library allocates only through the
/// non-throwing `operator new`, which the test programs replace.
class FailingAllocations {
public:
    enum Mode { kFromThenOn, kOnlyOnce };

    /// Lets `allowed` allocations succeed and fails the next.
    explicit FailingAllocations(size_t allowed = 0, Mode mode = kFromThenOn);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    bool AnyFailed() const { return m_anyFailed; }

    /// Counts one allocation and tells whether it must fail.
    bool Refuse();

private:
    size_t m_allowed;
    Mode m_mode;
    bool m_anyFailed = false;
};

}  // namespace test
