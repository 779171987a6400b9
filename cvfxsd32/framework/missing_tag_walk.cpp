// A host's loop over what a tree lacks hands each call nothing but the tree and the tag it was given last:
//
//     for (tag = Next(root, &found, FXTAG_NONE); tag != FXTAG_NONE; tag = Next(root, &found, tag)) ...
//
// Walking the tree up to that tag on every call would cost a walk per tag named. So a loop keeps a cursor: where its
// depth-first walk stands, as the child index and the child of each level from the root, and the tags named so far. A
// call follows the indices from the root, checking each child against the one kept, and walks on from there to the next
// object that lacks a tag not named yet. The kept children are only compared, never followed: the host may have deleted
// them, or taken them out of the tree, since. Where a child is not where it was, nor a place before or after (as when
// the host deleted or added a sibling before it), the call goes on from its index, as after a deletion, and the levels
// below it are dropped.
//
// Objects that the host moved into a place that the walk had passed, or that it skipped on the way, are found by one
// more walk of the whole tree once the first reaches its end. A walk that reaches its end in the call that began it has
// seen the tree as it is at the end, so when it names nothing the loop is over: nothing in the tree lacks a tag that
// the loop has not named. As each answer names a tag not named before, a loop gives at most one answer for each tag.
//
// A call reads the cursor and writes a new one beside it, which takes the cursor's place only once the call has an
// answer: a callback that throws leaves the loop as it stood. Cursors are kept for the whole process, so that a loop
// may go on from any thread and several loops may be taken in turns. A loop is told from the others by its tree, the
// variable that its host passes for `found`, and the tag that it was given last. A call takes its cursor out of their
// table, under a lock held only for that, so no lock is held while a walk calls the host; a call that has none, as of
// a loop handed to a variable of another thread's, goes on with a copy of the one cursor kept at its tree and tag,
// which stays for the loop that left it. No walk recurses.
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/internal/engine.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "cvfxsd32/framework/utility.h"

namespace {

using fx::kTagIdLimit;

bool IsNameable(FxTagID tag) { return tag != FXTAG_NONE && static_cast<uint32_t>(tag) < kTagIdLimit; }

/// The tags that an object's own walk names: those of `GetFirstMissingRequiredTag`, or, when that names none, as for an
/// object that breaks its rule by too much, the object's own tag. `name` returns true to stop.
template <class Name>
void ForEachTagLacked(FxDataObj& object, Name&& name) {
    FxTagID tag = object.GetFirstMissingRequiredTag(FXTAG_NONE);
    if (tag == FXTAG_NONE) {
        name(object.GetType());
        return;
    }
    // A walk that goes round is cut off once it could have named every tag.
    for (uint32_t asked = 1; tag != FXTAG_NONE && asked <= kTagIdLimit; ++asked) {
        if (name(tag)) return;
        tag = object.GetFirstMissingRequiredTag(tag);
    }
}

using TagSet = std::bitset<kTagIdLimit>;

/// Whether the object can lack only tags that are named already, as its library class tells without a full check. The
/// engine's walk of an object names only tags of its required table, or its own tag when none of them is missing. An
/// object of a host's class, even one derived from a library class, is checked in full.
bool LacksNothingNew(FxDataObj& object, const TagSet& named) {
    const FxClass& kind = fx::Engine::ClassOf(object);
    if (!kind.walksOnlyRequiredTable || &typeid(object) != kind.type) return false;
    FxArrayOfTags required;
    if (object.GetArrayOfRequiredTags(required)) {
        for (const FxTagEntry& entry : required) {
            if (IsNameable(entry.tag) && !named[entry.tag]) return false;
        }
    }
    const FxTagID own = object.GetType();
    if (!IsNameable(own) || named[own]) return true;
    const FxTagID first = object.GetFirstMissingRequiredTag(FXTAG_NONE);
    return first != FXTAG_NONE && first != own;
}

/// A growing array of plain values.
template <class T>
class Growing {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Growing() = default;
    Growing(const Growing&) = delete;
    Growing& operator=(const Growing&) = delete;
    ~Growing() { fx::Release(m_items); }

    uint32_t Count() const { return m_count; }
    uint32_t Capacity() const { return m_capacity; }
    T& operator[](uint32_t i) { return m_items[i]; }
    const T& operator[](uint32_t i) const { return m_items[i]; }
    T& Back() { return m_items[m_count - 1]; }
    void Pop() { --m_count; }
    void Clear() { m_count = 0; }
    void Swap(Growing& other) {
        std::swap(m_items, other.m_items);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
    }

    /// Makes this a copy of the other. False, with nothing changed, without memory.
    bool CopyOf(const Growing& other) {
        if (other.m_count > m_capacity && !Reserve(other.m_count)) return false;
        if (other.m_count) std::memcpy(static_cast<void*>(m_items), other.m_items, other.m_count * sizeof(T));
        m_count = other.m_count;
        return true;
    }

    /// False, with nothing changed, without memory.
    bool Push(const T& item) {
        if (m_count == m_capacity && !Reserve(m_capacity ? 2 * m_capacity : kFirstCapacity)) return false;
        m_items[m_count++] = item;
        return true;
    }

    /// Room for at least `capacity` items, or for `kFirstCapacity`. False, with nothing changed, without memory.
    bool Reserve(uint32_t capacity) {
        capacity = std::max(capacity, kFirstCapacity);
        if (capacity <= m_capacity) return true;
        auto* items = static_cast<T*>(fx::Allocate(size_t{capacity} * sizeof(T)));
        if (!items) return false;
        if (m_count) std::memcpy(static_cast<void*>(items), m_items, m_count * sizeof(T));
        fx::Release(m_items);
        m_items = items;
        m_capacity = capacity;
        return true;
    }

    static constexpr uint32_t kFirstCapacity = 64;

    T* m_items = nullptr;
    uint32_t m_count = 0;
    uint32_t m_capacity = 0;
};

/// One level of the way from the root to where a walk stands.
struct Level {
    FxDataObj* object;   ///< on a kept cursor, only compared, until a call reaches it again from the root
    uint32_t nextChild;  ///< of its children, the next that the walk comes to
    uint16_t index;      ///< among its parent's children
    uint16_t count;      ///< of its children, as the call that reached it found them
};

Level LevelOf(FxDataObj& object, uint16_t index) { return {&object, 0, index, object.GetNumberOfChildren()}; }

/// Where one loop stands.
struct Cursor {
    FxDataObj* root;       ///< only compared
    const void* variable;  ///< where the host of the call that answered last has `found` written; only compared
    FxTagID last;          ///< the tag that the loop was given last
    TagSet named;
    Growing<Level> way;    ///< from the root to the object of the last answer
    Growing<Level> spare;  ///< what a call builds the next way in
    bool objectDone;       ///< the object of the last answer lacks no other tag that was not named then
};

/// A new cursor where the other stands, with its tags, and room for a next way half as deep again; null, with the
/// failure noted, without memory.
Cursor* CopyOf(const Cursor& other) {
    Cursor* copy = fx::New<Cursor>();
    if (!copy) return nullptr;
    copy->root = other.root;
    copy->variable = other.variable;
    copy->last = other.last;
    copy->named = other.named;
    copy->objectDone = other.objectDone;
    const uint32_t levels = other.way.Count();
    if (copy->way.CopyOf(other.way) && copy->spare.Reserve(levels + levels / 2)) return copy;
    delete copy;
    return nullptr;
}

/// One call of a loop: reads its cursor, and builds the next way in the cursor's spare levels.
class Call {
public:
    enum Outcome { kAnswered, kEnded, kNoMemory };

    explicit Call(Cursor& cursor) : m_cursor(cursor), m_path(cursor.spare), m_named(cursor.named) {}

    /// From the root, as the first call of a loop. Where `seeking` is not `FXTAG_NONE`, as for a loop whose cursor is
    /// no longer kept, the tags that the walk comes to up to that one count as named, and the call goes on after it;
    /// where the tree does not lack it, the call answers as the first of a loop.
    Outcome Begin(FxTagID seeking) {
        m_seeking = seeking;
        const Outcome outcome = WalkFromRoot();
        if (outcome != kEnded || m_seeking == FXTAG_NONE) return outcome;
        m_seeking = FXTAG_NONE;
        m_named.reset();
        return WalkFromRoot();
    }

    /// From where the cursor stands.
    Outcome GoOn() {
        bool withObject = false;
        return FollowWay(withObject) ? Walk(withObject) : kNoMemory;
    }

    /// Makes the answer's way and tags the cursor's.
    void Commit() {
        m_named[m_tag] = true;
        m_cursor.named = m_named;
        m_cursor.last = m_tag;
        m_cursor.objectDone = !m_more;
        m_cursor.way.Swap(m_cursor.spare);
    }

    FxTagID Tag() const { return m_tag; }
    FxDataObj* Found() const { return m_found; }

private:
    /// Walks on from where the path stands; at the end, walks the whole tree again, unless this call began the walk
    /// that ended.
    Outcome Walk(bool withTop) {
        const Outcome outcome = Run(withTop);
        return outcome != kEnded || m_sweepBegan ? outcome : WalkFromRoot();
    }

    /// Walks the whole tree, in a walk that begins in this call.
    Outcome WalkFromRoot() {
        m_sweepBegan = true;
        m_path.Clear();
        return m_path.Push(LevelOf(*m_cursor.root, 0)) ? Run(true) : kNoMemory;
    }

    /// Follows the cursor's way from the root as far as each child is still where it was, or a place before or after.
    /// The walk goes on with the way's last object, unless it gave all it had, and its children; or, where a child has
    /// gone, with the siblings from its index on. False without memory.
    bool FollowWay(bool& withObject) {
        m_path.Clear();
        if (!m_path.Push(LevelOf(*m_cursor.root, 0))) return false;
        const Growing<Level>& way = m_cursor.way;
        for (uint32_t depth = 1; depth < way.Count(); ++depth) {
            Level& parent = m_path.Back();
            const Level& kept = way[depth];
            const auto isAt = [&](uint32_t index) {
                return index < parent.count && parent.object->GetChild(static_cast<uint16_t>(index)) == kept.object;
            };
            uint32_t index = kept.index;
            if (!isAt(index)) {
                if (index > 0 && isAt(index - 1)) {
                    --index;
                } else if (isAt(index + 1)) {
                    ++index;
                } else {
                    parent.nextChild = std::min<uint32_t>(kept.index, parent.count);
                    return true;
                }
            }
            parent.nextChild = index + 1;
            if (!m_path.Push(LevelOf(*kept.object, static_cast<uint16_t>(index)))) return false;
        }
        withObject = !m_cursor.objectDone;
        return true;
    }

    /// Walks depth first from where the path stands, the object on its top first where `withTop` says so, then the
    /// children of each level from its next one on, the top's first, to the first object that lacks a tag not named.
    Outcome Run(bool withTop) {
        if (withTop && Offers(*m_path.Back().object)) return kAnswered;
        while (m_path.Count() > 0) {
            Level& level = m_path.Back();
            if (level.nextChild >= level.count) {
                m_path.Pop();
                continue;
            }
            const auto index = static_cast<uint16_t>(level.nextChild++);
            FxDataObj* child = level.object->GetChild(index);
            if (!child) continue;
            if (!m_path.Push(LevelOf(*child, index))) return kNoMemory;
            if (Offers(*child)) return kAnswered;
        }
        return kEnded;
    }

    /// Takes the first tag that the object lacks and that is not named yet as the answer, and notes whether it lacks
    /// another. While a tag is sought, the tags before it, and it, count as named instead.
    bool Offers(FxDataObj& object) {
        if (LacksNothingNew(object, m_named) || object.AllRequiredPresent()) return false;
        FxTagID answer = FXTAG_NONE;
        bool more = false;
        ForEachTagLacked(object, [&](FxTagID tag) {
            if (!IsNameable(tag) || m_named[tag] || tag == answer) return false;
            if (m_seeking != FXTAG_NONE) {
                m_named[tag] = true;
                if (tag == m_seeking) m_seeking = FXTAG_NONE;
                return false;
            }
            if (answer != FXTAG_NONE) return more = true;
            answer = tag;
            return false;
        });
        if (answer == FXTAG_NONE) return false;
        m_tag = answer;
        m_found = &object;
        m_more = more;
        return true;
    }

    Cursor& m_cursor;
    Growing<Level>& m_path;
    TagSet m_named;
    FxTagID m_seeking = FXTAG_NONE;
    bool m_sweepBegan = false;  ///< the walk under way began in this call
    FxTagID m_tag = FXTAG_NONE;
    FxDataObj* m_found = nullptr;
    bool m_more = false;
};

/// A loop, as its calls tell it from others: by its tree, the variable that its host passes for `found`, and the tag
/// that it was given last. The tree and the variable are only compared.
struct LoopKey {
    const FxDataObj* root;
    const void* variable;
    FxTagID last;

    bool operator==(const LoopKey&) const = default;
};

LoopKey KeyOf(const Cursor& cursor) { return {cursor.root, cursor.variable, cursor.last}; }

/// What a kept cursor holds.
size_t BytesOf(const Cursor& cursor) {
    return sizeof(Cursor) + size_t{cursor.way.Capacity() + cursor.spare.Capacity()} * sizeof(Level);
}

/// The cursors of loops that a host may go on with, from any thread. A call takes its loop's cursor out and puts it
/// back when it has an answer, so that no lock is held while the walk calls the host, and no two calls share a cursor.
/// The cursors are spread by tree over a few shards, each with a lock of its own, so that threads looping over trees
/// of their own seldom wait for each other. Each shard keeps the last `kLoopsPerShard` loops over its trees, so at
/// least that many loops at once keep their cursors, whichever trees they walk; beyond that, the one used longest ago
/// is pushed out. The kept cursors hold at most `kKeptBytes` in all, beyond the one put back last: beyond that, the
/// one used longest ago of those larger than a shard's share of the bytes is pushed out, and only where none is kept
/// the one used longest ago, each chosen while every shard is held. So cursors of that share or less are pushed out by
/// the bytes only where they alone hold more than `kKeptBytes`, beside the one put back last.
class KeptLoops {
public:
    static constexpr size_t kLoopsPerShard = 64;
    static constexpr size_t kKeptBytes = size_t{64} << 20;
    static constexpr size_t kShareOfBytes = kKeptBytes / kLoopsPerShard;

    /// The cursor of the loop, taken out. Else, where exactly one is kept of another loop over the same tree that was
    /// given the same tag last, as of a loop handed to a variable of another thread's, a copy of it, as that loop may
    /// go on too: then `isCopy` is set, and a null copy is one that could not be made without memory. Else null.
    Cursor* TakeOut(const LoopKey& loop, bool& isCopy) {
        if (HeldByOwnFork()) return nullptr;
        Shard& shard = ShardOf(loop.root);
        const std::lock_guard lock(shard.mutex);
        Kept* other = nullptr;
        size_t others = 0;
        for (Kept& kept : shard.kept) {
            if (!kept.cursor || kept.key.root != loop.root || kept.key.last != loop.last) continue;
            if (kept.key.variable == loop.variable) {
                m_bytes.fetch_sub(kept.bytes, std::memory_order_relaxed);
                return std::exchange(kept.cursor, nullptr);
            }
            other = &kept;
            ++others;
        }
        if (others != 1) return nullptr;
        isCopy = true;
        return CopyOf(*other->cursor);
    }

    /// Keeps the cursor under its key, in the place of a cursor kept under the same key, which no call could tell from
    /// it, or else of the one used longest ago when every place is taken; then pushes out what goes beyond the bytes.
    void PutBack(Cursor* cursor) {
        if (HeldByOwnFork()) {
            delete cursor;
            return;
        }
        const LoopKey key = KeyOf(*cursor);
        const size_t bytes = BytesOf(*cursor);
        Cursor* pushedOut = nullptr;
        {
            Shard& shard = ShardOf(key.root);
            const std::lock_guard lock(shard.mutex);
            Kept* place = nullptr;
            for (Kept& kept : shard.kept) {
                if (!kept.cursor) {
                    if (!place || place->cursor) place = &kept;
                } else if (kept.key == key) {
                    place = &kept;
                    break;
                } else if (!place || (place->cursor && kept.used < place->used)) {
                    place = &kept;
                }
            }
            if (place->cursor) m_bytes.fetch_sub(place->bytes, std::memory_order_relaxed);
            pushedOut = std::exchange(place->cursor, cursor);
            place->key = key;
            place->bytes = bytes;
            place->used = m_clock.fetch_add(1, std::memory_order_relaxed);
            m_bytes.fetch_add(bytes, std::memory_order_relaxed);
        }
        delete pushedOut;
        const size_t bound = kKeptBytes + bytes;
        while (m_bytes.load(std::memory_order_relaxed) > bound && PushOutOldest(cursor, bound)) {
        }
    }

    /// A child forked while another thread held a lock would wait for it forever; the fork waits for it instead.
    /// The cursors that other threads had taken out are not the child's. While the fork holds every shard, the calls
    /// of its own thread, as from a host's fork handler that runs after the library's, keep no cursor. False where the
    /// handlers could not be registered.
    static bool KeepAcrossForks();

private:
    struct Kept {
        LoopKey key = {};
        uint64_t used = 0;  ///< when it was put back, on the clock of all shards
        size_t bytes = 0;
        Cursor* cursor = nullptr;  ///< null for a free place
    };

    /// On cache lines of its own, so that calls on other shards do not slow it.
    struct alignas(64) Shard {
        std::mutex mutex;
        Kept kept[kLoopsPerShard] = {};
    };

    static constexpr size_t kShards = 16;

    /// Whether this thread forks, and holds every shard for it.
    bool HeldByOwnFork() const {
        return m_forking.load(std::memory_order_acquire) &&
               pthread_equal(m_forker.load(std::memory_order_relaxed), pthread_self());
    }

    Shard& ShardOf(const FxDataObj* root) {
        const uint64_t mixed = (reinterpret_cast<uintptr_t>(root) >> 4) * 0x9E3779B97F4A7C15u;
        return m_shards[mixed >> 60];
    }

    /// Every shard's lock, taken in the same order wherever more than one is held.
    void LockAll() {
        for (Shard& shard : m_shards) shard.mutex.lock();
    }
    void UnlockAll() {
        for (Shard& shard : m_shards) shard.mutex.unlock();
    }

    /// Pushes out the cursor used longest ago of all shards, other than `spared`, of those larger than a share of the
    /// bytes where there is one, where the kept cursors hold more than `bound`. It holds every shard while it looks and
    /// takes the cursor out, so that no call takes a cursor out or puts one back meanwhile: a cursor of a share or less
    /// goes only where the bytes are over the bound without any larger one. False where nothing is pushed out.
    bool PushOutOldest(const Cursor* spared, size_t bound) {
        Cursor* pushedOut = nullptr;
        LockAll();
        if (m_bytes.load(std::memory_order_relaxed) > bound) {
            Kept* large = nullptr;
            Kept* any = nullptr;
            const auto older = [](Kept* chosen, Kept& kept) { return !chosen || kept.used < chosen->used; };
            for (Shard& shard : m_shards) {
                for (Kept& kept : shard.kept) {
                    if (!kept.cursor || kept.cursor == spared) continue;
                    if (older(any, kept)) any = &kept;
                    if (kept.bytes > kShareOfBytes && older(large, kept)) large = &kept;
                }
            }
            if (Kept* oldest = large ? large : any) {
                m_bytes.fetch_sub(oldest->bytes, std::memory_order_relaxed);
                pushedOut = std::exchange(oldest->cursor, nullptr);
            }
        }
        UnlockAll();
        if (!pushedOut) return false;
        delete pushedOut;
        return true;
    }

    Shard m_shards[kShards];
    std::atomic<size_t> m_bytes = 0;  ///< of the cursors kept, not of those taken out
    std::atomic<uint64_t> m_clock = 0;
    std::atomic<bool> m_forking = false;   ///< a fork holds every shard
    std::atomic<pthread_t> m_forker = {};  ///< the thread that forks, while it does
};

// Never destroyed, so that a loop or a deletion during the process's exit finds it as it was.
static_assert(std::is_trivially_destructible_v<KeptLoops>);
constinit KeptLoops g_keptLoops;

bool KeptLoops::KeepAcrossForks() {
    const auto lock = [] {
        g_keptLoops.LockAll();
        g_keptLoops.m_forker.store(pthread_self(), std::memory_order_relaxed);
        g_keptLoops.m_forking.store(true, std::memory_order_release);
    };
    const auto unlock = [] {
        g_keptLoops.m_forking.store(false, std::memory_order_relaxed);
        g_keptLoops.UnlockAll();
    };
    return pthread_atfork(lock, unlock, unlock) == 0;
}

// As the library loads, before any loop call can run: handlers that a call registered would come too late for a fork
// made beside it, or from another fork handler meanwhile.
[[maybe_unused]] const bool g_keptAcrossForks = KeptLoops::KeepAcrossForks();

/// A cursor taken out for one call, which goes back where it was, or is given back, unless the call commits it.
class TakenCursor {
public:
    explicit TakenCursor(Cursor* cursor, bool isNew) : m_cursor(cursor), m_isNew(isNew) {}
    TakenCursor(const TakenCursor&) = delete;
    TakenCursor& operator=(const TakenCursor&) = delete;
    ~TakenCursor() {
        if (m_isNew) {
            delete m_cursor;
        } else {
            g_keptLoops.PutBack(m_cursor);
        }
    }

    Cursor* operator->() { return m_cursor; }
    Cursor& operator*() { return *m_cursor; }

    /// Keeps the cursor for the loop's next call.
    void Keep() { m_isNew = false; }
    /// The loop has ended: the cursor is given back.
    void Drop() { m_isNew = true; }

private:
    Cursor* m_cursor;
    bool m_isNew;
};

/// The loop's next answer, with its object; `FXTAG_NONE` at its end, or without memory. `variable` is where the host
/// has the answer's object written, by which its loop is told from others over the same tree.
FxTagID NextOfLoop(FxDataObj& root, const void* variable, FxTagID after, FxDataObj*& found) {
    bool isCopy = false;
    Cursor* kept = after == FXTAG_NONE ? nullptr : g_keptLoops.TakeOut({&root, variable, after}, isCopy);
    if (isCopy && !kept) return FXTAG_NONE;
    Cursor* cursor = kept ? kept : fx::New<Cursor>();
    if (!cursor) return FXTAG_NONE;
    // A copy goes back only as this loop's own, once the call has an answer.
    TakenCursor taken(cursor, !kept || isCopy);
    if (!kept) taken->root = &root;

    Call call(*taken);
    const Call::Outcome outcome = kept ? call.GoOn() : call.Begin(after);
    if (outcome == Call::kEnded) taken.Drop();
    if (outcome != Call::kAnswered) return FXTAG_NONE;
    call.Commit();
    taken->variable = variable;
    taken.Keep();
    found = call.Found();
    return call.Tag();
}

}  // namespace

FxTagID FxUtility::GetNextMissingRequiredTag(FxDataObj* object, FxDataObj** found, FxTagID after) {
    FxDataObj* answered = nullptr;
    const FxTagID tag = object ? NextOfLoop(*object, found, after, answered) : FXTAG_NONE;
    if (found) *found = answered;
    return tag;
}
