#pragma once

#include <cstddef>
#include <memory>
#include <utility>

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

/// Tells how much the library still holds of what it took inside `During` on this thread, while the object lives:
/// the bytes asked of the non-throwing `operator new` there, less those of the same blocks given back since, on this
/// thread; and how much it took there in all. One at a time on a thread.
class HeldAllocations {
public:
    HeldAllocations();
    ~HeldAllocations();
    HeldAllocations(const HeldAllocations&) = delete;
    HeldAllocations& operator=(const HeldAllocations&) = delete;

    /// Runs `work`, counting the blocks that it takes.
    template <class Work>
    decltype(auto) During(Work&& work) {
        struct Counting {
            explicit Counting(bool& counting) : was(std::exchange(counting, true)), flag(counting) {}
            ~Counting() { flag = was; }
            bool was;
            bool& flag;
        } counting(m_counting);
        return std::forward<Work>(work)();
    }

    size_t Bytes() const { return m_bytes; }
    size_t Blocks() const { return m_count; }
    /// Of every block taken, whether given back since or not.
    size_t BytesTaken() const { return m_bytesTaken; }
    size_t BlocksTaken() const { return m_blocksTaken; }

    /// For the replaced operators: a block just taken, and a block about to be given back.
    void Took(void* block, size_t size);
    void GivesBack(void* block);

private:
    struct Block {
        void* address;
        size_t size;
    };
    /// Beyond so many blocks held at once, a block is counted and never taken off: the count can then be too high,
    /// never too low.
    static constexpr size_t kMostBlocks = 4096;

    std::unique_ptr<Block[]> m_blocks;
    size_t m_count = 0;
    size_t m_bytes = 0;
    size_t m_bytesTaken = 0;
    size_t m_blocksTaken = 0;
    bool m_counting = false;
};

}  // namespace test
