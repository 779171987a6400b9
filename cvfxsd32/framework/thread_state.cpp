/*
 * Keeps a parse logger and a last error for each attached thread, in one process-wide linked list
 * behind a mutex. Attaching links an entry in and detaching takes it out; both raise a generation
 * number. The accessors look up the calling thread through a thread-local cache, which takes the
 * lock again only when that number has changed. Loading and unloading the library go through
 * `DllMain`, which attaches the loading thread and at the end empties the list.
 */
#include "cvfxsd32/framework/thread_state.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/framework/internal/library_entry.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "platform/threads.h"

namespace {

struct FxThreadState {
    FxParseLogger logger;
    uint32_t lastError = FXTHREAD_OK;
};

struct FxThreadMapEntry {
    explicit FxThreadMapEntry(uint32_t id) : threadId(id) {}

    uint32_t threadId;
    FxThreadState state;
    FxThreadMapEntry* next = nullptr;
};

/// The attached threads. Entries are made and destroyed outside the lock, because both may ask for a thread's state.
class FxThreadMap {
public:
    /// Changes whenever a thread comes or goes; until then, what `Find` gave stays true.
    uint64_t Generation() const { return m_generation.load(std::memory_order_acquire); }

    // The pointer is used after the lock is gone. It holds until this thread's entry is detached
    // or the map destroyed.
    FxThreadState* Find(uint32_t threadId) {
        const std::lock_guard lock(m_mutex);
        FxThreadMapEntry* entry = LinkTo(threadId);
        return entry ? &entry->state : nullptr;
    }

    bool Attach(uint32_t threadId) {
        // Spares the allocation when the thread is already attached. The lock is released again
        // before `New` runs.
        if (Find(threadId)) return true;
        std::unique_ptr<FxThreadMapEntry> entry(fx::New<FxThreadMapEntry>(threadId));
        if (!entry) return false;

        const std::lock_guard lock(m_mutex);
        FxThreadMapEntry*& link = LinkTo(threadId);
        // Looks a second time, because another caller may have attached the same id in the
        // meantime. The entry not needed then stays with `entry`, which is destroyed after the
        // lock is released.
        if (!link) link = entry.release();
        m_exists = true;
        ++m_generation;
        return true;
    }

    bool Detach(uint32_t threadId) {
        // Declared before the lock, so it is destroyed after it: the mutex is free by the time the
        // logger goes.
        std::unique_ptr<FxThreadMapEntry> entry;
        const std::lock_guard lock(m_mutex);
        if (FxThreadMapEntry*& link = LinkTo(threadId)) {
            entry.reset(std::exchange(link, link->next));
            ++m_generation;
        }
        // Also true when the id was not in the list. It is false before the first attach and after
        // `Destroy`.
        return m_exists;
    }

    void Destroy() {
        std::unique_lock lock(m_mutex);
        // Takes the whole list away under the lock, so other threads see an empty map while the
        // entries are deleted outside it.
        FxThreadMapEntry* entry = std::exchange(m_first, nullptr);
        m_exists = false;
        ++m_generation;
        lock.unlock();
        while (entry) delete std::exchange(entry, entry->next);
    }

private:
    /// The pointer to the thread's entry, or the null pointer that ends the list.
    FxThreadMapEntry*& LinkTo(uint32_t threadId) {
        // The caller must hold `m_mutex` for as long as it uses the result. Since this is the link
        // itself, one assignment appends at the end or unlinks an entry, with no special case for
        // the first.
        FxThreadMapEntry** link = &m_first;
        while (*link && (*link)->threadId != threadId) link = &(*link)->next;
        return *link;
    }

    // Guards the list and `m_exists`. The generation is atomic so that it can be read without the
    // lock.
    std::mutex m_mutex;
    FxThreadMapEntry* m_first = nullptr;
    bool m_exists = false;
    std::atomic<uint64_t> m_generation = 0;
};

// Initialised at compile time, because `OnLoad` uses it before any static initialiser has run.
constinit FxThreadMap g_threads;

FxThreadState* CurrentThreadState() {
    struct Cache {
        uint64_t generation;
        FxThreadState* state;
    };
    // Generation 0 with a null state is already right for a map to which nothing was ever
    // attached.
    static constinit thread_local Cache cache = {};

    // Read before the lookup. If the map changes in between, the cache keeps the older number and
    // the next call looks again; the other order could keep a stale pointer.
    const uint64_t generation = g_threads.Generation();
    if (cache.generation != generation) cache = {generation, g_threads.Find(fx::CurrentThreadId())};
    return cache.state;
}

// The lowest priority open to programs: the thread is attached before any static initialiser runs, and stays so until
// the last static object is gone.
[[gnu::constructor(101)]] void OnLoad() { fx::DllMain(nullptr, fx::kProcessAttach, nullptr); }
[[gnu::destructor(101)]] void OnUnload() { fx::DllMain(nullptr, fx::kProcessDetach, nullptr); }

}  // namespace

uint16_t FxAttachThread(uint32_t threadId) { return g_threads.Attach(threadId); }

uint16_t FxDetachThread(uint32_t threadId) { return g_threads.Detach(threadId); }

uint32_t FxGetThreadError() {
    const FxThreadState* state = CurrentThreadState();
    return state ? state->lastError : FXTHREAD_NOMEMORY;
}

void FxSetThreadError(uint32_t code) {
    if (FxThreadState* state = CurrentThreadState()) state->lastError = code;
}

FxParseLogger* FxGetThreadParseLogger() {
    FxThreadState* state = CurrentThreadState();
    return state ? &state->logger : nullptr;
}

// Needs no memory itself. On a thread that is not attached it stores nothing, but
// `FxGetThreadError` gives the same code there.
void fx::NoteOutOfMemory() { FxSetThreadError(FXTHREAD_NOMEMORY); }

int32_t fx::DllMain(void*, uint32_t reason, void*) {
    switch (reason) {
        case kProcessAttach:
        case kThreadAttach: return FxAttachThread(CurrentThreadId());
        case kThreadDetach: return FxDetachThread(CurrentThreadId());
        case kProcessDetach: g_threads.Destroy(); return 1;
        default: return 0;
    }
}
