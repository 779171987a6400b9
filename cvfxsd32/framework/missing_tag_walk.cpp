// A host's loop over what a tree lacks hands each call nothing but the tree and the tag it was given last:
//
//     for (tag = Next(root, &found, FXTAG_NONE); tag != FXTAG_NONE; tag = Next(root, &found, tag)) ...
//
// Walking the tree up to that tag on every call would cost a walk per tag named. So the call that starts a loop walks
// the whole tree once and keeps every tag that the tree lacks, with the first object that lacks it and the way from the
// root to that object: a child index and the child itself for each level. The walks of the last few trees are kept for
// the whole process, each under a lock of its own, so that a loop may go on from any thread, and a thread may take the
// loops over several trees in turns. Every object that a kept way points at is watched: its death is noted, so that an
// object that has gone is told from one that has moved, and a new object at the same address is not taken for it.
//
// A later call answers from that list while the answer still holds: its object is still in the tree and still lacks
// the tag. A way whose index no longer leads to its child is mended by looking for the child among its siblings, as
// when the host has deleted an object before it. The first walk also keeps, for each tag, the first few objects that
// lacked it. Where an answer does not hold, its tag is dropped if each of those has died or no longer lacks it, as they
// were all the objects that lacked it; otherwise another object that lacks it is looked for by walking on from where
// the object was, as far as the last of that object's tags to be looked for. The answers after them keep their places,
// and are looked at in their turn. A tag that the walk on does not find, as when its objects have moved to a place that
// the loop has passed, is set aside, and when the list is at its end the tree is walked once more for all that were set
// aside.
//
// No walk recurses: the levels from the root to where a walk stands, and the ways, are kept on the heap.
#include <algorithm>
#include <bitset>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <utility>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/internal/walk_watch.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "cvfxsd32/framework/utility.h"

namespace {

using fx::kTagIdLimit;

/// The trees whose walks are kept. A loop over one that later loops over others have pushed out walks afresh.
constexpr size_t kKeptTrees = 8;

/// Of the objects that lacked a tag when a loop began, so many are kept, so that a tag whose objects have all died or
/// been supplied since is dropped without a walk. A tag that more objects lack is soon found in another.
constexpr uint16_t kLackersKept = 8;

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

bool Lacks(FxDataObj& object, FxTagID tag) {
    if (object.AllRequiredPresent()) return false;
    bool lacks = false;
    ForEachTagLacked(object, [&](FxTagID named) { return lacks = named == tag; });
    return lacks;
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
    T& operator[](uint32_t i) { return m_items[i]; }
    T& Back() { return m_items[m_count - 1]; }
    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    void Pop() { --m_count; }
    void Truncate(uint32_t count) { m_count = count; }

    /// False, with nothing changed, without memory.
    bool Push(const T& item) {
        if (m_count == m_capacity && !Reserve(m_capacity ? 2 * m_capacity : 64)) return false;
        m_items[m_count++] = item;
        return true;
    }
    bool Resize(uint32_t count) {
        if (count > m_capacity && !Reserve(count)) return false;
        m_count = count;
        return true;
    }
    /// Also gives back the memory.
    void Empty() {
        fx::Release(std::exchange(m_items, nullptr));
        m_count = m_capacity = 0;
    }

private:
    bool Reserve(uint32_t capacity) {
        auto* items = static_cast<T*>(fx::Allocate(size_t{capacity} * sizeof(T)));
        if (!items) return false;
        if (m_count) std::memcpy(static_cast<void*>(items), m_items, m_count * sizeof(T));
        fx::Release(m_items);
        m_items = items;
        m_capacity = capacity;
        return true;
    }

    T* m_items = nullptr;
    uint32_t m_count = 0;
    uint32_t m_capacity = 0;
};

/// A hash table from objects to numbers, in one block, which finds and marks without allocating.
class ObjectTable {
public:
    constexpr ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;
    ~ObjectTable() { fx::Release(m_entries); }

    uint32_t Count() const { return m_count; }

    /// The object's number, or null.
    int32_t* Find(const FxDataObj* object) {
        if (m_count == 0) return nullptr;
        for (uint32_t i = Home(object); m_entries[i].object; i = Next(i)) {
            if (m_entries[i].object == object) return &m_entries[i].value;
        }
        return nullptr;
    }

    /// Adds the object with its number, or gives it that number. False without memory.
    bool Put(const FxDataObj* object, int32_t value) {
        if (2 * (m_count + 1) > m_capacity && !Grow()) return false;
        uint32_t i = Home(object);
        for (; m_entries[i].object; i = Next(i)) {
            if (m_entries[i].object == object) break;
        }
        if (!m_entries[i].object) ++m_count;
        m_entries[i] = {object, value};
        return true;
    }

    /// Takes the object out, and moves up those after it that it pushed aside.
    void Remove(const FxDataObj* object) {
        if (m_count == 0) return;
        uint32_t hole = Home(object);
        for (; m_entries[hole].object != object; hole = Next(hole)) {
            if (!m_entries[hole].object) return;
        }
        const uint32_t mask = m_capacity - 1;
        for (uint32_t i = Next(hole); m_entries[i].object; i = Next(i)) {
            // The entry may fill the hole unless its home lies after the hole, up to it.
            if (((i - Home(m_entries[i].object)) & mask) >= ((i - hole) & mask)) {
                m_entries[hole] = m_entries[i];
                hole = i;
            }
        }
        m_entries[hole] = {};
        --m_count;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        for (uint32_t i = 0; i < m_capacity; ++i) {
            if (m_entries[i].object) visit(m_entries[i].object, m_entries[i].value);
        }
    }

    /// Keeps the memory, so that as many objects can be put back without more.
    void Clear() {
        if (m_count) std::memset(static_cast<void*>(m_entries), 0, m_capacity * sizeof(Entry));
        m_count = 0;
    }

    /// Also gives back the memory.
    void Empty() {
        fx::Release(std::exchange(m_entries, nullptr));
        m_capacity = m_count = 0;
    }

private:
    struct Entry {
        const FxDataObj* object = nullptr;  ///< null for an empty entry
        int32_t value = 0;
    };

    uint32_t Home(const FxDataObj* object) const {
        const uint64_t hash = (reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15u;
        return static_cast<uint32_t>(hash >> 32) & (m_capacity - 1);
    }
    uint32_t Next(uint32_t i) const { return (i + 1) & (m_capacity - 1); }

    bool Grow() {
        const uint32_t capacity = m_capacity ? 2 * m_capacity : 64;
        auto* entries = static_cast<Entry*>(fx::Allocate(capacity * sizeof(Entry)));
        if (!entries) return false;
        std::memset(static_cast<void*>(entries), 0, capacity * sizeof(Entry));
        Entry* old = std::exchange(m_entries, entries);
        const uint32_t oldCapacity = std::exchange(m_capacity, capacity);
        for (uint32_t j = 0; j < oldCapacity; ++j) {
            if (!old[j].object) continue;
            uint32_t i = Home(old[j].object);
            while (m_entries[i].object) i = Next(i);
            m_entries[i] = old[j];
        }
        fx::Release(old);
        return true;
    }

    Entry* m_entries = nullptr;
    uint32_t m_capacity = 0;  // a power of two
    uint32_t m_count = 0;
};

/// The objects that one kept walk points at, of which deaths on any thread are marked.
class Watch {
public:
    constexpr Watch() = default;

    bool AnyDead() const { return m_dead > 0; }
    /// False without memory.
    bool Add(const FxDataObj* object) { return m_objects.Find(object) || m_objects.Put(object, kAlive); }
    void Clear() {
        m_objects.Clear();
        m_dead = 0;
    }
    /// Also gives back the memory.
    void Empty() {
        m_objects.Empty();
        m_dead = 0;
    }

    void NoteDeath(const FxDataObj* object) {
        int32_t* state = m_objects.Find(object);
        if (state && *state == kAlive) {
            *state = kDead;
            ++m_dead;
        }
    }

    /// Moves the objects that have died out of the watch, into `dead`. False without memory, with nothing moved.
    bool TakeDead(Growing<const FxDataObj*>& dead) {
        dead.Truncate(0);
        bool taken = true;
        m_objects.ForEach([&](const FxDataObj* object, int32_t state) {
            if (state == kDead) taken = taken && dead.Push(object);
        });
        if (!taken) return false;
        for (const FxDataObj* object : dead) m_objects.Remove(object);
        m_dead = 0;
        return true;
    }

private:
    static constexpr int32_t kAlive = 0;
    static constexpr int32_t kDead = 1;

    ObjectTable m_objects;
    uint32_t m_dead = 0;
};

// Ways are kept as steps, each a child of the step before it, so that answers below one object share the steps to it.
constexpr int32_t kRootStep = -1;  ///< the root's own: no step at all
constexpr int32_t kNoStep = -2;    ///< not kept, or no longer known

/// An object has one step at a time, moved to where a walk last came to it.
struct Step {
    int32_t up;           ///< the step to the parent, or `kRootStep`
    uint16_t index;       ///< among the parent's children, moved when the child is found elsewhere
    bool isThere;         ///< whether the call `checked` found the child under its parent
    bool isDead;          ///< whether the child has died since the step was made
    uint32_t checked;     ///< the last call that looked for the child
    FxDataObj* child;     ///< only compared, as it may be gone, until it is found in the tree or known alive
    FxDataObj* previous;  ///< the sibling before it when it was last found, only compared
};

/// Where a walk stands on one level: an object, how it was reached, and how far through its children it has gone.
struct Level {
    FxDataObj* object;
    FxDataObj* previous;   ///< the parent's child before it
    FxDataObj* lastChild;  ///< of its children, the one before `nextChild`
    int32_t step;          ///< made only when something below it is kept
    uint32_t nextChild;
    uint16_t index;  ///< among the parent's children
    uint16_t count;  ///< of its children
};

/// The levels from the root to where a walk stands, the root's first.
using Path = Growing<Level>;

Level LevelOf(FxDataObj* object, uint16_t index, FxDataObj* previous, int32_t step) {
    return {object, previous, nullptr, step, 0, index, object->GetNumberOfChildren()};
}

using TagSet = std::bitset<kTagIdLimit>;

/// What a walk does with a tag that it comes to again, unless it is the first.
constexpr auto kPassOn = [](FxTagID, uint32_t) {};

/// Walks a tree depth first, the object before its children, and offers each tag that an incomplete object lacks to
/// `offer(tag, level)`, with the level of that object in the path, the first time it comes to it. An offer that returns
/// true ends the walk once the object's other tags have been offered, so that the answers of one object are found
/// together. Each later object that lacks a tag offered or skipped is told to `again(tag, level)`.
template <class Offer, class Again>
class Walker {
public:
    enum Outcome { kEnded, kTreeEnded, kNoMemory };

    Walker(Offer& offer, Again& again, Path& path) : m_offer(offer), m_again(again), m_path(path) {}

    /// The tag is taken as named already.
    void Skip(FxTagID tag) { m_named[tag] = true; }

    /// Walks on from where the path stands: the object on its top first, where `withTop` says so, then the children of
    /// each level from its next one on, the top's first.
    Outcome Run(bool withTop) {
        if (withTop && Offers(m_path.Count() - 1)) return kEnded;
        while (m_path.Count() > 0) {
            Level& level = m_path.Back();
            if (level.nextChild >= level.count) {
                m_path.Pop();
                continue;
            }
            const auto index = static_cast<uint16_t>(level.nextChild++);
            FxDataObj* child = level.object->GetChild(index);
            FxDataObj* previous = std::exchange(level.lastChild, child);
            if (!child) continue;
            if (!m_path.Push(LevelOf(child, index, previous, kNoStep))) return kNoMemory;
            if (Offers(m_path.Count() - 1)) return kEnded;
        }
        return kTreeEnded;
    }

private:
    bool Offers(uint32_t at) {
        FxDataObj& object = *m_path[at].object;
        if (object.AllRequiredPresent()) return false;
        bool ended = false;
        ForEachTagLacked(object, [&](FxTagID tag) {
            if (!IsNameable(tag)) return false;
            if (m_named[tag]) {
                m_again(tag, at);
                return false;
            }
            m_named[tag] = true;
            ended |= m_offer(tag, at);
            return false;
        });
        return ended;
    }

    Offer& m_offer;
    Again& m_again;
    Path& m_path;
    TagSet m_named;
};

struct Answer {
    FxTagID tag = FXTAG_NONE;
    FxDataObj* object = nullptr;
};

/// The walk of a loop whose tree is not kept: the tag after `after` where the tree lacks `after`, else the first.
Answer WalkTo(FxDataObj* root, FxTagID after) {
    Answer first, answer;
    bool passed = after == FXTAG_NONE;
    Path path;
    auto offer = [&](FxTagID tag, uint32_t at) {
        if (first.tag == FXTAG_NONE) first = {tag, path[at].object};
        if (passed) {
            if (answer.tag == FXTAG_NONE) answer = {tag, path[at].object};
            return true;
        }
        passed = tag == after;
        return false;
    };
    if (path.Push(LevelOf(root, 0, nullptr, kRootStep))) Walker(offer, kPassOn, path).Run(true);
    return passed ? answer : first;
}

/// Every tag that one tree lacks, in the order that its loop names them, with the ways to their objects.
class Answers {
public:
    /// The watch of the walk's objects, which `watchLock` guards.
    Answers(Watch& watch, std::mutex& watchLock) : m_watch(watch), m_watchLock(watchLock) {}

    /// False when there was no memory to keep a walk.
    bool Next(FxDataObj* root, FxTagID after, uint32_t claim, Answer& answer) {
        if (claim != m_claim) {
            Forget();
            m_claim = claim;
        }
        TakeTheDead();
        if (++m_call == 0) {  // once in four billion calls: no check is known to have been made in this one
            for (uint32_t id = 0; id < m_steps.Count(); ++id) m_steps[id].checked = 0;
            m_call = 1;
        }

        if (after != FXTAG_NONE && root == m_root && IsNameable(after) && m_position[after] != 0) {
            // An answer looked for again holds, one that is not is dropped or set aside, and what was set aside is
            // looked for once, so this ends; the bound is for objects whose checks change from one call to the next.
            const uint16_t next = m_position[after];
            for (uint32_t tries = 0; tries < kTagIdLimit && !m_noMemory; ++tries) {
                if (next < m_count) {
                    if (Holds(next)) break;
                    if (!Resume(next)) return Fail();
                } else if (m_setAside.any()) {
                    if (!LookForSetAside()) return Fail();
                } else {
                    break;
                }
            }
            if (m_noMemory) return Fail();
            answer = At(next);
        } else {
            if (!Walk(root)) return Fail();
            // A tag that this walk has not named may have been named by a loop whose walk was pushed out, or walked
            // anew by another loop over the tree, and supplied by its host since: that loop goes on from the first tag
            // lacked.
            const uint16_t position = IsNameable(after) ? m_position[after] : 0;
            answer = At(position);
        }
        // An answer holds for this call alone where the walk cannot be told of what dies.
        if (!WatchNewSteps()) Forget();
        return true;
    }

private:
    struct Entry {
        FxTagID tag;
        FxDataObj* object;
        int32_t step;  ///< the last step of the way to the object
    };

    Answer At(uint16_t index) const {
        return index < m_count ? Answer{m_entries[index].tag, m_entries[index].object} : Answer{};
    }

    void Append(const Entry& entry) {
        m_entries[m_count] = entry;
        m_position[entry.tag] = ++m_count;
    }

    bool Fail() {
        Forget();
        return false;
    }

    void Forget() {
        for (uint16_t i = 0; i < m_count; ++i) m_position[m_entries[i].tag] = 0;
        m_count = 0;
        m_steps.Empty();
        m_stepOf.Empty();
        m_stepsCompacted = 0;
        m_stepsWatched = 0;
        m_path.Empty();
        m_way.Empty();
        m_dead.Empty();
        m_lost.reset();
        m_setAside.reset();
        m_noMemory = false;
        m_root = nullptr;
        const std::lock_guard lock(m_watchLock);
        m_watch.Empty();
    }

    /// Marks the steps whose objects have died since the last call, and forgets the walk when its root has died, or
    /// when there is no memory to take the news.
    void TakeTheDead() {
        bool taken = true;
        {
            const std::lock_guard lock(m_watchLock);
            if (!m_watch.AnyDead()) return;
            taken = m_watch.TakeDead(m_dead);
        }
        if (!taken) return Forget();
        for (const FxDataObj* object : m_dead) {
            if (object == m_root) return Forget();
            if (const int32_t* id = m_stepOf.Find(object)) m_steps[*id].isDead = true;
        }
    }

    /// Has the library tell the walk of the death of its root and of the objects of its new steps. False without
    /// memory.
    bool WatchNewSteps() {
        if (!m_root) return true;
        const std::lock_guard lock(m_watchLock);
        if (!Watched(m_root)) return false;
        for (; m_stepsWatched < m_steps.Count(); ++m_stepsWatched) {
            const Step& step = m_steps[m_stepsWatched];
            if (!step.isDead && !Watched(step.child)) return false;
        }
        return true;
    }

    /// Under the watch's lock, with the object alive.
    bool Watched(FxDataObj* object) {
        fx::WalkWatch::Watch(*object);
        return m_watch.Add(object);
    }

    /// Walks the whole tree afresh.
    bool Walk(FxDataObj* root) {
        Forget();
        m_root = root;
        bool failed = false;
        auto offer = [&](FxTagID tag, uint32_t at) {
            const int32_t step = Keep(at);
            if (step == kNoStep) return failed = true;
            Append({tag, m_path[at].object, step});
            m_lackers[tag] = {1, {step}};
            return false;
        };
        for (Lackers& lackers : m_lackers) lackers.count = 0;
        auto again = [&](FxTagID tag, uint32_t at) { NoteLacker(tag, at); };
        Walker walker(offer, again, m_path);
        return StartAtRoot() && walker.Run(true) != walker.kNoMemory && !failed;
    }

    /// Keeps the object of the path's level `at` among those that lacked the tag when the loop began, while they are
    /// few enough to be kept.
    void NoteLacker(FxTagID tag, uint32_t at) {
        Lackers& lackers = m_lackers[tag];
        if (lackers.count > kLackersKept) return;
        if (lackers.count < kLackersKept) {
            const int32_t step = Keep(at);
            if (step == kNoStep) {
                lackers.count = kLackersKept + 1;  // no longer known
                return;
            }
            lackers.steps[lackers.count] = step;
        }
        ++lackers.count;
    }

    /// No object that lacked the tag when the loop began lacks it now: each of them, as the first walk knew them, has
    /// died, or no longer lacks it wherever it is.
    bool NoLongerLacked(FxTagID tag) {
        const Lackers& lackers = m_lackers[tag];
        if (lackers.count > kLackersKept) return false;
        for (uint16_t i = 0; i < lackers.count; ++i) {
            const int32_t id = lackers.steps[i];
            if (id == kNoStep) return false;
            if (IsDead(id)) continue;
            if (Lacks(id == kRootStep ? *m_root : *m_steps[id].child, tag)) return false;
        }
        return true;
    }

    bool StartAtRoot() {
        m_path.Truncate(0);
        return m_path.Push(LevelOf(m_root, 0, nullptr, kRootStep));
    }

    /// The step of the path's level `at`, kept with those above it that are not yet kept; `kNoStep` without memory.
    /// The step of an object that has one already is moved to where the walk found it.
    int32_t Keep(uint32_t at) {
        uint32_t kept = at;
        while (m_path[kept].step == kNoStep) --kept;  // the root's level has its step
        for (uint32_t i = kept + 1; i <= at; ++i) {
            Level& level = m_path[i];
            const Step step{m_path[i - 1].step, level.index, true, false, m_call, level.object, level.previous};
            if (int32_t* id = m_stepOf.Find(level.object); id && !m_steps[*id].isDead) {
                m_steps[*id] = step;
                level.step = *id;
                continue;
            }
            const auto id = static_cast<int32_t>(m_steps.Count());
            if (!m_steps.Push(step)) return kNoStep;
            if (!m_stepOf.Put(level.object, id)) {
                m_steps.Pop();
                return kNoStep;
            }
            level.step = id;
        }
        return m_path[at].step;
    }

    /// The step's object has died; the root stays alive while its walk is kept.
    bool IsDead(int32_t id) { return id >= 0 && m_steps[id].isDead; }

    FxDataObj* ObjectOf(int32_t id) {
        if (id == kRootStep) return m_root;
        if (id == kNoStep) return nullptr;
        return m_steps[id].isThere ? m_steps[id].child : nullptr;
    }

    /// The object at the end of the way, if it is still in the tree; null if not. Only live objects are looked at.
    FxDataObj* Resolve(int32_t id) {
        // The steps not yet looked for in this call, found from the bottom up, are looked for from the top down.
        m_way.Truncate(0);
        for (int32_t up = id; up >= 0 && m_steps[up].checked != m_call; up = m_steps[up].up) {
            if (!m_way.Push(up)) {
                m_noMemory = true;
                return nullptr;
            }
        }
        for (uint32_t i = m_way.Count(); i-- > 0;) {
            Step& step = m_steps[m_way[i]];
            step.checked = m_call;
            FxDataObj* parent = ObjectOf(step.up);
            step.isThere = parent && !step.isDead && Find(*parent, step);
        }
        return ObjectOf(id);
    }

    /// Looks for the step's child under its parent: first where it was, then before, where siblings that went before
    /// it have moved it, then after.
    static bool Find(FxDataObj& parent, Step& step) {
        const uint16_t count = parent.GetNumberOfChildren();
        if (step.index < count && parent.GetChild(step.index) == step.child) return true;
        const auto isAt = [&](uint16_t index) {
            if (parent.GetChild(index) != step.child) return false;
            step.index = index;
            step.previous = index > 0 ? parent.GetChild(index - 1) : nullptr;
            return true;
        };
        for (uint16_t i = step.index < count ? step.index : count; i-- > 0;) {
            if (isAt(i)) return true;
        }
        for (uint32_t i = step.index + 1u; i < count; ++i) {
            if (isAt(static_cast<uint16_t>(i))) return true;
        }
        return false;
    }

    /// Where the children that followed a step's child, now gone, begin: at its index while the sibling before it is
    /// still there, else just after that sibling. Where that sibling has gone from the parent too, as when the host
    /// deletes one object after another, the place is that of the sibling's own step, if it has one; else, to miss
    /// none, the first.
    uint16_t PlaceAfterGone(FxDataObj& parent, const Step& gone) {
        const uint16_t count = parent.GetNumberOfChildren();
        const Step* step = &gone;
        for (uint32_t hops = 0; hops <= m_steps.Count(); ++hops) {
            if (step->index == 0 || !step->previous) return 0;
            if (step->index <= count && parent.GetChild(step->index - 1) == step->previous) return step->index;
            for (uint16_t i = count; i-- > 0;) {
                if (parent.GetChild(i) == step->previous) return static_cast<uint16_t>(i + 1);
            }
            const int32_t* before = m_stepOf.Find(step->previous);
            if (!before || m_steps[*before].up != gone.up) return 0;
            step = &m_steps[*before];
        }
        return 0;
    }

    /// The entry's object is still in the tree, and still lacks its tag.
    bool Holds(uint16_t index) {
        const Entry& entry = m_entries[index];
        FxDataObj* object = Resolve(entry.step);
        return object && Lacks(*object, entry.tag);
    }

    /// Keeps the answers before `next`, which a loop has named, and deals with those of the object of `next` that no
    /// longer hold. A tag that no object which lacked it when the loop began lacks now is dropped. The others are
    /// lost: they are looked for by walking on from where the object was, until each is found, and set aside where
    /// they are not. The answers after them keep their order, and are looked at when the loop comes to them. False
    /// without memory.
    bool Resume(uint16_t next) {
        uint16_t end = next;  // of the answers of the same object
        uint32_t lost = 0;
        const Entry& first = m_entries[next];
        for (; end < m_count && m_entries[end].step == first.step && m_entries[end].object == first.object; ++end) {
            const Entry& entry = m_entries[end];
            const bool holds = Holds(end);
            m_holds[end] = holds;
            if (holds || NoLongerLacked(entry.tag)) continue;
            m_lost[entry.tag] = true;
            ++lost;
        }
        if (m_noMemory) return false;

        uint16_t found = 0;
        if (lost > 0 && !WalkOn(next, lost, found)) return false;
        for (uint16_t i = next; i < end; ++i) {
            const FxTagID tag = m_entries[i].tag;
            if (m_lost[tag]) m_setAside[tag] = true;
            m_lost[tag] = false;
        }

        // The answers that hold, and those that the walk did not reach, follow in their order.
        for (uint16_t i = next; i < m_count; ++i) {
            if (i >= end || m_holds[i]) m_found[found++] = m_entries[i];
            m_position[m_entries[i].tag] = 0;
        }
        m_count = next;
        for (uint16_t i = 0; i < found; ++i) Append(m_found[i]);
        if (m_steps.Count() > 2 * m_stepsCompacted + 1024) Compact(next);
        return true;
    }

    /// Walks on from the place of the object of `next` until the `lost` tags are found, and puts what it finds into
    /// `m_found`, with any tag set aside that it comes to. Nothing before that object lacked a tag still to be named,
    /// unless it has moved there.
    bool WalkOn(uint16_t next, uint32_t lost, uint16_t& found) {
        int32_t bottom = m_entries[next].step;  // resolved, with the steps above it, by `Holds`
        bool fromObject = true;
        uint32_t firstChild = 0;
        if (bottom == kNoStep) {
            bottom = kRootStep;
        } else if (!ObjectOf(bottom)) {
            while (!ObjectOf(m_steps[bottom].up)) bottom = m_steps[bottom].up;
            firstChild = PlaceAfterGone(*ObjectOf(m_steps[bottom].up), m_steps[bottom]);
            bottom = m_steps[bottom].up;
            fromObject = false;
        }
        uint32_t depth = 0;
        for (int32_t id = bottom; id != kRootStep; id = m_steps[id].up) ++depth;
        if (!m_path.Resize(depth + 1)) return false;
        m_path[0] = LevelOf(m_root, 0, nullptr, kRootStep);
        for (int32_t id = bottom, at = static_cast<int32_t>(depth); at > 0; id = m_steps[id].up, --at) {
            const Step& step = m_steps[id];
            m_path[at] = LevelOf(step.child, step.index, step.previous, id);
        }
        for (uint32_t at = 0; at < depth; ++at) {  // each goes on after the child on the way
            m_path[at].nextChild = m_path[at + 1].index + 1u;
            m_path[at].lastChild = m_path[at + 1].object;
        }
        Level& start = m_path[depth];
        start.nextChild = std::min<uint32_t>(firstChild, start.count);
        start.lastChild = start.nextChild > 0 ? start.object->GetChild(start.nextChild - 1) : nullptr;

        bool failed = false;
        auto offer = [&](FxTagID tag, uint32_t at) {
            const int32_t step = Keep(at);
            if (step == kNoStep) return failed = true;
            m_found[found++] = {tag, m_path[at].object, step};
            m_setAside[tag] = false;
            if (m_lost[tag]) {
                m_lost[tag] = false;
                --lost;
            }
            return lost == 0;
        };
        Walker walker(offer, kPassOn, m_path);
        for (uint16_t i = 0; i < m_count; ++i) {
            if (!m_lost[m_entries[i].tag]) walker.Skip(m_entries[i].tag);
        }
        return walker.Run(fromObject) != walker.kNoMemory && !failed;
    }

    /// Walks the whole tree for the tags set aside, whose objects may be anywhere in it by now, and puts an answer for
    /// each that it finds at the end of the list. The others are dropped: nothing in the tree lacks them. False without
    /// memory.
    bool LookForSetAside() {
        size_t left = m_setAside.count();
        bool failed = false;
        auto offer = [&](FxTagID tag, uint32_t at) {
            if (!m_setAside[tag]) return false;
            const int32_t step = Keep(at);
            if (step == kNoStep) return failed = true;
            Append({tag, m_path[at].object, step});
            m_setAside[tag] = false;
            return --left == 0;
        };
        Walker walker(offer, kPassOn, m_path);
        for (uint16_t i = 0; i < m_count; ++i) walker.Skip(m_entries[i].tag);
        const bool walked = StartAtRoot() && walker.Run(true) != walker.kNoMemory && !failed;
        m_setAside.reset();
        return walked;
    }

    /// Drops the steps that neither an answer from `next` on nor a kept lacker goes through, and forgets the ways of
    /// the answers before `next`.
    void Compact(uint16_t next) {
        constexpr int32_t kUnused = -1;
        const uint32_t count = m_steps.Count();
        auto* renumbered = static_cast<int32_t*>(fx::Allocate(count * sizeof(int32_t)));
        if (!renumbered) return;
        for (uint32_t id = 0; id < count; ++id) renumbered[id] = kUnused;
        const auto use = [&](int32_t step) {
            for (int32_t id = step; id >= 0 && renumbered[id] == kUnused; id = m_steps[id].up) renumbered[id] = 0;
        };
        for (uint16_t i = next; i < m_count; ++i) use(m_entries[i].step);
        // Those of tags already named too, for a loop over the same tree that has not come so far.
        for (const Lackers& lackers : m_lackers) {
            for (uint16_t i = 0; i < std::min(lackers.count, kLackersKept); ++i) use(lackers.steps[i]);
        }
        int32_t kept = 0;
        for (uint32_t id = 0; id < count; ++id) {
            if (renumbered[id] != kUnused) renumbered[id] = kept++;
        }
        m_stepOf.Clear();
        for (uint32_t id = 0; id < count; ++id) {
            if (renumbered[id] == kUnused) continue;
            Step step = m_steps[id];
            if (step.up >= 0) step.up = renumbered[step.up];
            m_steps[renumbered[id]] = step;
            // Of two steps of one address, the later is that of the object living there. A table that holds no more
            // than before needs no memory.
            m_stepOf.Put(step.child, renumbered[id]);
        }
        for (uint16_t i = 0; i < m_count; ++i) {
            int32_t& step = m_entries[i].step;
            if (step >= 0) step = i < next ? kNoStep : renumbered[step];
        }
        for (Lackers& lackers : m_lackers) {
            for (uint16_t i = 0; i < std::min(lackers.count, kLackersKept); ++i) {
                if (lackers.steps[i] >= 0) lackers.steps[i] = renumbered[lackers.steps[i]];
            }
        }
        fx::Release(renumbered);
        m_steps.Truncate(kept);
        m_stepsCompacted = kept;
        // Only the objects of the steps kept are watched from now on.
        {
            const std::lock_guard lock(m_watchLock);
            m_watch.Clear();
        }
        m_stepsWatched = 0;
    }

    Watch& m_watch;
    std::mutex& m_watchLock;
    FxDataObj* m_root = nullptr;  ///< only compared, until a call hands it in again
    uint32_t m_claim = 0;         ///< the claim of the slot that this walk was made under
    uint32_t m_call = 0;          ///< counts the calls, so that a step is looked for once in each
    uint16_t m_count = 0;
    uint16_t m_position[kTagIdLimit] = {};  ///< of each tag named, one more than the index of its entry; else 0
    Entry m_entries[kTagIdLimit];
    Entry m_found[kTagIdLimit];  ///< the answers of a resumed walk, before they take their places
    TagSet m_holds;              ///< by entry, of the answers that a resumed walk looks at
    TagSet m_lost;               ///< by tag, of the answers that a resumed walk looks for
    TagSet m_setAside;           ///< by tag, lost answers that a walk on did not find, to be looked for at the end
    struct Lackers {
        uint16_t count;               ///< of the objects that lacked the tag, up to one more than those kept
        int32_t steps[kLackersKept];  ///< theirs, in the first walk's order; `kNoStep` where a compaction dropped it
    };
    Lackers m_lackers[kTagIdLimit];  ///< by tag, those that lacked it when the first walk came to them
    Growing<Step> m_steps;
    ObjectTable m_stepOf;  ///< the step of each object that has one
    uint32_t m_stepsCompacted = 0;
    uint32_t m_stepsWatched = 0;  ///< the steps before this one have their objects watched
    Path m_path;
    Growing<int32_t> m_way;  ///< the steps that `Resolve` looks for
    Growing<const FxDataObj*> m_dead;
    bool m_noMemory = false;  ///< set by `Resolve`, which cannot fail
};

/// The walks of the trees looped over last, each under its own lock.
class KeptWalks {
public:
    ~KeptWalks() {
        {
            const std::lock_guard lock(m_watchLock);
            m_closed = true;
        }
        for (Slot& slot : m_slots) delete slot.answers;
    }

    Answer Next(FxDataObj* root, FxTagID after) {
        // A slot may be claimed for another tree between its choice and its lock; then the choice is made again.
        for (int attempt = 0; attempt < 4; ++attempt) {
            uint32_t claim = 0;
            Slot& slot = Claim(root, claim);
            const std::lock_guard lock(slot.mutex);
            if (!IsClaimed(slot, claim)) continue;
            if (!slot.answers) slot.answers = fx::New<Answers>(slot.watch, m_watchLock);
            Answer answer;
            if (slot.answers && slot.answers->Next(root, after, claim, answer)) return answer;
            break;
        }
        return WalkTo(root, after);
    }

    void NoteDeath(const FxDataObj* object) {
        const std::lock_guard lock(m_watchLock);
        if (m_closed) return;
        for (Slot& slot : m_slots) slot.watch.NoteDeath(object);
    }

private:
    struct Slot {
        std::mutex mutex;  ///< held while the slot's walk is made or read
        Answers* answers = nullptr;
        Watch watch;                ///< under `m_watchLock`
        FxDataObj* root = nullptr;  ///< these three under `m_mutex`
        uint32_t claim = 0;         ///< changes whenever the slot is taken for another tree
        uint64_t used = 0;
    };

    /// The slot of the tree, else the one used longest ago, taken for it.
    Slot& Claim(FxDataObj* root, uint32_t& claim) {
        const std::lock_guard lock(m_mutex);
        Slot* chosen = &m_slots[0];
        for (Slot& slot : m_slots) {
            if (slot.root == root) {
                chosen = &slot;
                break;
            }
            if (slot.used < chosen->used) chosen = &slot;
        }
        if (chosen->root != root) {
            chosen->root = root;
            chosen->claim = ++m_claims;
        }
        chosen->used = ++m_clock;
        claim = chosen->claim;
        return *chosen;
    }

    bool IsClaimed(const Slot& slot, uint32_t claim) {
        const std::lock_guard lock(m_mutex);
        return slot.claim == claim;
    }

    std::mutex m_mutex;
    /// Guards the watches, which deaths on any thread mark; never held while a walk calls the host.
    std::mutex m_watchLock;
    bool m_closed = false;
    Slot m_slots[kKeptTrees];
    uint64_t m_clock = 0;
    uint32_t m_claims = 0;
};

constinit KeptWalks g_keptWalks;

}  // namespace

void fx::WalkWatch::TellWalks(const FxDataObj* object) { g_keptWalks.NoteDeath(object); }

FxTagID FxUtility::GetNextMissingRequiredTag(FxDataObj* object, FxDataObj** found, FxTagID after) {
    const Answer answer = object ? g_keptWalks.Next(object, after) : Answer{};
    if (found) *found = answer.object;
    return answer.tag;
}
