// A host's loop over what a tree lacks hands each call nothing but the tree and the tag it was given last:
//
//     for (tag = Next(root, &found, FXTAG_NONE); tag != FXTAG_NONE; tag = Next(root, &found, tag)) ...
//
// Walking the tree up to that tag on every call would cost a walk per tag named. So the call that starts a loop walks
// the whole tree once and keeps every tag that the tree lacks, with the first object that lacks it and the way from the
// root to that object: a child index and the child itself for each level. The walks of the last few trees are kept for
// the whole process, each under a lock of its own, so that a loop may go on from any thread, and a thread may take the
// loops over several trees in turns.
//
// A later call answers from that list while the answer still holds: its object is still in the tree and still lacks
// the tag. A way whose index no longer leads to its child is mended by looking for the child among its siblings, as
// when the host has deleted an object before it. Where an answer does not hold, as when the host has deleted its
// object, those of that object's answers that no longer hold are looked for again by walking on from where it was,
// until each is found or the tree ends; a tag that no other object lacked is dropped without a walk. The answers after
// them keep their places, and are looked at in their turn.
#include <bitset>
#include <cstring>
#include <mutex>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "cvfxsd32/framework/utility.h"

namespace {

using fx::kTagIdLimit;

/// The trees whose walks are kept. A loop over one that later loops over others have pushed out walks afresh.
constexpr size_t kKeptTrees = 8;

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

// Ways are kept as steps, each a child of the step before it, so that answers below one object share the steps to it.
constexpr int32_t kRootStep = -1;  ///< the root's own: no step at all
constexpr int32_t kNoStep = -2;    ///< not kept, or no longer known

struct Step {
    int32_t up;           ///< the step to the parent, made before this one, or `kRootStep`
    uint16_t index;       ///< among the parent's children, moved when the child is found elsewhere
    bool isThere;         ///< whether the call `checked` found the child under its parent
    uint32_t checked;     ///< the last call that looked for the child
    FxDataObj* child;     ///< only compared, as it may be gone, until it is found in the tree
    FxDataObj* previous;  ///< the sibling before it when it was last found, only compared
};

/// A growing list of steps, whose numbers stay put.
class Steps {
public:
    Steps() = default;
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    ~Steps() { fx::Release(m_steps); }

    int32_t Count() const { return m_count; }
    Step& operator[](int32_t id) { return m_steps[id]; }
    void Truncate(int32_t count) { m_count = count; }

    /// The number of the new step; `kNoStep` without memory.
    int32_t Add(const Step& step) {
        if (m_count == m_capacity) {
            const int32_t capacity = m_capacity ? 2 * m_capacity : 64;
            auto* steps = static_cast<Step*>(fx::Allocate(capacity * sizeof(Step)));
            if (!steps) return kNoStep;
            if (m_count) std::memcpy(steps, m_steps, m_count * sizeof(Step));
            fx::Release(m_steps);
            m_steps = steps;
            m_capacity = capacity;
        }
        m_steps[m_count] = step;
        return m_count++;
    }

private:
    Step* m_steps = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
};

/// Where a walk stands: an object, and how it was reached. Its step is made only when an answer below it is kept.
struct Level {
    Level* up;  ///< null at the root
    FxDataObj* object;
    uint16_t index;       ///< among the parent's children
    FxDataObj* previous;  ///< the parent's child before it
    int32_t step = kNoStep;
};

using TagSet = std::bitset<kTagIdLimit>;

/// Walks a tree depth first, the object before its children, and offers each tag that an incomplete object lacks to
/// `offer(tag, level)` the first time it comes to it. An offer that returns true ends the walk once the object's other
/// tags have been offered, so that the answers of one object are found together. The tags that it comes to again are
/// marked in `again`.
template <class Offer>
class Walker {
public:
    Walker(Offer& offer, TagSet& again) : m_offer(offer), m_again(again) {}

    /// The tag is taken as named already.
    void Skip(FxTagID tag) { m_named[tag] = true; }

    bool Visit(Level& level) {
        if (!level.object->AllRequiredPresent() && OfferTagsLacked(level)) return true;
        return VisitChildren(level, 0);
    }

    /// The children of the level's object from `first` on, each with its tree.
    bool VisitChildren(Level& parent, uint32_t first) {
        FxDataObj& object = *parent.object;
        const uint16_t count = object.GetNumberOfChildren();
        FxDataObj* previous = first > 0 && first <= count ? object.GetChild(first - 1) : nullptr;
        for (uint32_t i = first; i < count; ++i) {
            FxDataObj* child = object.GetChild(i);
            if (child) {
                Level level{&parent, child, static_cast<uint16_t>(i), previous};
                if (Visit(level)) return true;
            }
            previous = child;
        }
        return false;
    }

private:
    bool OfferTagsLacked(Level& level) {
        bool ended = false;
        ForEachTagLacked(*level.object, [&](FxTagID tag) {
            if (!IsNameable(tag)) return false;
            if (m_named[tag]) {
                m_again[tag] = true;
                return false;
            }
            m_named[tag] = true;
            ended |= m_offer(tag, level);
            return false;
        });
        return ended;
    }

    Offer& m_offer;
    TagSet& m_again;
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
    auto offer = [&](FxTagID tag, Level& level) {
        if (first.tag == FXTAG_NONE) first = {tag, level.object};
        if (passed) {
            if (answer.tag == FXTAG_NONE) answer = {tag, level.object};
            return true;
        }
        passed = tag == after;
        return false;
    };
    Level top{nullptr, root, 0, nullptr};
    TagSet again;
    Walker(offer, again).Visit(top);
    return passed ? answer : first;
}

/// Every tag that one tree lacks, in the order that its loop names them, with the ways to their objects.
class Answers {
public:
    /// False when there was no memory to keep a walk.
    bool Next(FxDataObj* root, FxTagID after, uint32_t claim, Answer& answer) {
        if (claim != m_claim) {
            Forget();
            m_claim = claim;
        }
        if (++m_call == 0) {  // once in four billion calls: no check is known to have been made in this one
            for (int32_t id = 0; id < m_steps.Count(); ++id) m_steps[id].checked = 0;
            m_call = 1;
        }

        if (after != FXTAG_NONE && root == m_root && IsNameable(after) && m_position[after] != 0) {
            // An answer looked for again holds, and one that is not is dropped, so this ends; the bound is for objects
            // whose checks change from one call to the next.
            const uint16_t next = m_position[after];
            for (uint32_t tries = 0; next < m_count && tries < kTagIdLimit && !Holds(next); ++tries) {
                if (!Resume(next)) return Fail();
            }
            answer = At(next);
            return true;
        }
        if (!Walk(root)) return Fail();
        // A tag that this walk has not named may have been named by a loop whose walk was pushed out, or walked anew by
        // another loop over the tree, and supplied by its host since: that loop goes on from the first tag lacked.
        const uint16_t position = IsNameable(after) ? m_position[after] : 0;
        answer = At(position);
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

    bool Fail() {
        Forget();
        return false;
    }

    void Forget() {
        for (uint16_t i = 0; i < m_count; ++i) m_position[m_entries[i].tag] = 0;
        m_count = 0;
        m_steps.Truncate(0);
        m_stepsCompacted = 0;
        m_root = nullptr;
    }

    /// Walks the whole tree afresh.
    bool Walk(FxDataObj* root) {
        Forget();
        m_root = root;
        bool failed = false;
        auto offer = [&](FxTagID tag, Level& level) {
            const int32_t step = Keep(level);
            if (step == kNoStep) return failed = true;
            m_entries[m_count] = {tag, level.object, step};
            m_position[tag] = ++m_count;
            return false;
        };
        Level top{nullptr, root, 0, nullptr, kRootStep};
        m_lackedAgain.reset();
        Walker(offer, m_lackedAgain).Visit(top);
        return !failed;
    }

    /// The step of the level's object, made with those above it that are not yet made; `kNoStep` without memory.
    int32_t Keep(Level& level) {
        if (level.step != kNoStep) return level.step;
        const int32_t up = Keep(*level.up);
        if (up == kNoStep) return kNoStep;
        return level.step = m_steps.Add({up, level.index, false, 0, level.object, level.previous});
    }

    /// The object at the end of the way, if it is still in the tree; null if not. Only live objects are looked at.
    FxDataObj* Resolve(int32_t id) {
        if (id == kRootStep) return m_root;
        if (id == kNoStep) return nullptr;
        Step& step = m_steps[id];
        if (step.checked != m_call) {
            step.checked = m_call;
            FxDataObj* parent = Resolve(step.up);
            step.isThere = parent && Find(*parent, step);
        }
        return step.isThere ? step.child : nullptr;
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
    /// still there, else just after that sibling, and else, to miss none, at the first.
    static uint16_t PlaceAfterGone(FxDataObj& parent, const Step& step) {
        if (step.index == 0 || !step.previous) return 0;
        const uint16_t count = parent.GetNumberOfChildren();
        if (step.index <= count && parent.GetChild(step.index - 1) == step.previous) return step.index;
        for (uint16_t i = count; i-- > 0;) {
            if (parent.GetChild(i) == step.previous) return static_cast<uint16_t>(i + 1);
        }
        return 0;
    }

    /// The entry's object is still in the tree, and still lacks its tag.
    bool Holds(uint16_t index) {
        const Entry& entry = m_entries[index];
        FxDataObj* object = Resolve(entry.step);
        return object && Lacks(*object, entry.tag);
    }

    /// Keeps the answers before `next`, which a loop has named, and looks again for those of the object of `next` that
    /// no longer hold, by walking on from where that object was, until each is found. Those of a tag that no other
    /// object lacked are dropped without a walk. The answers after them keep their order, and are looked at when the
    /// loop comes to them. False without memory.
    bool Resume(uint16_t next) {
        uint16_t end = next;  // of the answers of the same object
        uint32_t lost = 0;
        const Entry& first = m_entries[next];
        while (end < m_count && m_entries[end].step == first.step && m_entries[end].object == first.object) {
            const bool holds = Holds(end);
            m_holds[end] = holds;
            m_dropped[end] = !holds && first.step != kNoStep && !m_lackedAgain[m_entries[end].tag];
            lost += !holds && !m_dropped[end];
            ++end;
        }

        uint16_t found = 0;
        TagSet isFound;
        if (lost > 0 && !WalkOn(next, end, lost, found, isFound)) return false;

        // The answers that hold and that the walk did not reach follow in their order.
        for (uint16_t i = next; i < m_count; ++i) {
            if ((i >= end || m_holds[i]) && !isFound[m_entries[i].tag]) m_found[found++] = m_entries[i];
            m_position[m_entries[i].tag] = 0;
        }
        m_count = next;
        for (uint16_t i = 0; i < found; ++i) {
            m_entries[m_count] = m_found[i];
            m_position[m_found[i].tag] = ++m_count;
        }
        if (m_steps.Count() > 2 * m_stepsCompacted + 1024) Compact(next);
        return true;
    }

    /// Walks on from the place of the object of `next` until the `lost` answers among those up to `end` are found, and
    /// puts what it finds into `m_found`. Nothing before that object lacks a tag that is still to be named.
    bool WalkOn(uint16_t next, uint16_t end, uint32_t lost, uint16_t& found, TagSet& isFound) {
        int32_t bottom = m_entries[next].step;
        bool fromObject = true;
        uint16_t firstChild = 0;
        if (bottom == kNoStep) {
            bottom = kRootStep;
        } else if (!Resolve(bottom)) {
            while (!Resolve(m_steps[bottom].up)) bottom = m_steps[bottom].up;
            firstChild = PlaceAfterGone(*Resolve(m_steps[bottom].up), m_steps[bottom]);
            bottom = m_steps[bottom].up;
            fromObject = false;
        }
        uint32_t depth = 0;
        for (int32_t id = bottom; id != kRootStep; id = m_steps[id].up) ++depth;
        auto* levels = static_cast<Level*>(fx::Allocate((depth + 1) * sizeof(Level)));
        if (!levels) return false;
        levels[0] = {nullptr, m_root, 0, nullptr, kRootStep};
        for (int32_t id = bottom, level = static_cast<int32_t>(depth); level > 0; id = m_steps[id].up, --level) {
            levels[level] = {&levels[level - 1], m_steps[id].child, m_steps[id].index, m_steps[id].previous, id};
        }

        bool failed = false;
        auto offer = [&](FxTagID tag, Level& level) {
            const int32_t step = Keep(level);
            if (step == kNoStep) return failed = true;
            m_found[found++] = {tag, level.object, step};
            isFound[tag] = true;
            const uint16_t old = m_position[tag];  // one more than the index of its answer
            if (old > next && old <= end && !m_holds[old - 1] && !m_dropped[old - 1]) --lost;
            return lost == 0;
        };
        Walker walker(offer, m_lackedAgain);
        for (uint16_t i = 0; i < next; ++i) walker.Skip(m_entries[i].tag);
        bool ended = fromObject ? walker.Visit(levels[depth]) : walker.VisitChildren(levels[depth], firstChild);
        for (uint32_t level = depth; !ended && level > 0; --level) {
            ended = walker.VisitChildren(levels[level - 1], levels[level].index + 1u);
        }
        fx::Release(levels);
        return !failed;
    }

    /// Drops the steps that no answer from `next` on goes through, and forgets the ways of those before it.
    void Compact(uint16_t next) {
        constexpr int32_t kUnused = -1;
        const int32_t count = m_steps.Count();
        auto* renumbered = static_cast<int32_t*>(fx::Allocate(count * sizeof(int32_t)));
        if (!renumbered) return;
        for (int32_t id = 0; id < count; ++id) renumbered[id] = kUnused;
        for (uint16_t i = next; i < m_count; ++i) {
            for (int32_t id = m_entries[i].step; id >= 0 && renumbered[id] == kUnused; id = m_steps[id].up) {
                renumbered[id] = 0;
            }
        }
        int32_t kept = 0;
        for (int32_t id = 0; id < count; ++id) {  // a step's parent comes before it, and is renumbered first
            if (renumbered[id] == kUnused) continue;
            Step step = m_steps[id];
            if (step.up >= 0) step.up = renumbered[step.up];
            m_steps[kept] = step;
            renumbered[id] = kept++;
        }
        for (uint16_t i = 0; i < m_count; ++i) {
            int32_t& step = m_entries[i].step;
            if (step >= 0) step = i < next ? kNoStep : renumbered[step];
        }
        fx::Release(renumbered);
        m_steps.Truncate(kept);
        m_stepsCompacted = kept;
    }

    FxDataObj* m_root = nullptr;  ///< only compared, until a call hands it in again
    uint32_t m_claim = 0;         ///< the claim of the slot that this walk was made under
    uint32_t m_call = 0;          ///< counts the calls, so that a step is looked for once in each
    uint16_t m_count = 0;
    uint16_t m_position[kTagIdLimit] = {};  ///< of each tag named, one more than the index of its entry; else 0
    Entry m_entries[kTagIdLimit];
    Entry m_found[kTagIdLimit];  ///< the answers of a resumed walk, before they take their places
    TagSet m_holds;              ///< by entry, of the answers that a resumed walk looks at
    TagSet m_dropped;            ///< by entry, of those that no longer hold and that no other object lacked
    TagSet m_lackedAgain;        ///< by tag, lacked by more than one object, as far as the walks have gone
    Steps m_steps;
    int32_t m_stepsCompacted = 0;
};

/// The walks of the trees looped over last, each under its own lock.
class KeptWalks {
public:
    ~KeptWalks() {
        for (Slot& slot : m_slots) delete slot.answers;
    }

    Answer Next(FxDataObj* root, FxTagID after) {
        // A slot may be claimed for another tree between its choice and its lock; then the choice is made again.
        for (int attempt = 0; attempt < 4; ++attempt) {
            uint32_t claim = 0;
            Slot& slot = Claim(root, claim);
            const std::lock_guard lock(slot.mutex);
            if (!IsClaimed(slot, claim)) continue;
            if (!slot.answers) slot.answers = fx::New<Answers>();
            Answer answer;
            if (slot.answers && slot.answers->Next(root, after, claim, answer)) return answer;
            break;
        }
        return WalkTo(root, after);
    }

private:
    struct Slot {
        std::mutex mutex;  ///< held while the slot's walk is made or read
        Answers* answers = nullptr;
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
    Slot m_slots[kKeptTrees];
    uint64_t m_clock = 0;
    uint32_t m_claims = 0;
};

constinit KeptWalks g_keptWalks;

}  // namespace

FxTagID FxUtility::GetNextMissingRequiredTag(FxDataObj* object, FxDataObj** found, FxTagID after) {
    const Answer answer = object ? g_keptWalks.Next(object, after) : Answer{};
    if (found) *found = answer.object;
    return answer.tag;
}
