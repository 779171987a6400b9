// A host's loop over what a tree lacks hands each call nothing but the tag it was given last:
//
//     for (tag = Next(root, &found, FXTAG_NONE); tag != FXTAG_NONE; tag = Next(root, &found, tag)) ...
//
// Walking the tree up to that tag on every call would cost a walk per tag named. So the call that starts a loop walks
// the whole tree once and keeps, for its thread, every tag that the tree lacks with the first object that lacks it and
// the child indices that lead to that object. A later call on the same root answers from that list while the answer
// still holds: the indices still lead from the root to the object, and it still lacks the tag. Once one does not, as
// when the host has deleted the object, the tree is walked again for the tags not yet named.
#include <bitset>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "cvfxsd32/framework/utility.h"

namespace {

using fx::kTagIdLimit;

/// Ways longer than this are not kept: an answer at the end of one is found by walking again.
constexpr size_t kMostDepth = 24;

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

/// The way from a root to one of its objects: a child index for each level.
struct Way {
    uint16_t depth = 0;  ///< more than `kMostDepth` when the way is too long to keep
    uint16_t index[kMostDepth] = {};

    bool IsKept() const { return depth <= kMostDepth; }

    /// The object at the end of the way, or null where it leads nowhere. Only live objects are looked at.
    FxDataObj* Follow(FxDataObj* root) const {
        FxDataObj* object = root;
        for (uint16_t level = 0; object && level < depth; ++level) {
            object = index[level] < object->GetNumberOfChildren() ? object->GetChild(index[level]) : nullptr;
        }
        return object;
    }
};

/// Walks a tree depth first, the object before its children, and offers each tag that an incomplete object lacks to
/// `offer(tag, object, way)` the first time it comes to it. An offer that returns true ends the walk.
template <class Offer>
class Walker {
public:
    explicit Walker(Offer& offer) : m_offer(offer) {}

    /// The tag is taken as named already.
    void Skip(FxTagID tag) { m_named[tag] = true; }

    bool Visit(FxDataObj* object) {
        if (!object) return false;
        if (!object->AllRequiredPresent() && VisitTagsLacked(*object)) return true;
        for (uint16_t i = 0, count = object->GetNumberOfChildren(); i < count; ++i) {
            if (m_way.depth < kMostDepth) m_way.index[m_way.depth] = i;
            ++m_way.depth;
            const bool ended = Visit(object->GetChild(i));
            --m_way.depth;
            if (ended) return true;
        }
        return false;
    }

private:
    bool VisitTagsLacked(FxDataObj& object) {
        bool ended = false;
        ForEachTagLacked(object, [&](FxTagID tag) {
            if (!IsNameable(tag) || m_named[tag]) return false;
            m_named[tag] = true;
            return ended = m_offer(tag, object, m_way);
        });
        return ended;
    }

    Offer& m_offer;
    std::bitset<kTagIdLimit> m_named;
    Way m_way;
};

struct Answer {
    FxTagID tag = FXTAG_NONE;
    FxDataObj* object = nullptr;
};

/// The walk of a loop that cannot keep its list: up to the tag after `after`.
Answer WalkTo(FxDataObj* root, FxTagID after) {
    Answer answer;
    auto offer = [&](FxTagID tag, FxDataObj& object, const Way&) {
        if (after != FXTAG_NONE) {
            if (tag == after) after = FXTAG_NONE;
            return false;
        }
        answer = {tag, &object};
        return true;
    };
    Walker(offer).Visit(root);
    return answer;
}

/// Every tag that a root's tree lacks, in the order that its loop names them.
class Answers {
public:
    Answer Next(FxDataObj* root, FxTagID after) {
        if (after != FXTAG_NONE && root == m_root && IsNameable(after) && m_position[after] != 0) {
            const uint16_t next = m_position[after];
            if (next == m_count || Holds(next)) return At(next);
            Rewalk(root, next);
            return At(next);
        }
        Rewalk(root, 0);
        if (after == FXTAG_NONE) return At(0);
        return IsNameable(after) && m_position[after] != 0 ? At(m_position[after]) : Answer{};
    }

private:
    struct Entry {
        Answer answer;
        Way way;
    };

    Answer At(uint16_t index) const { return index < m_count ? m_entries[index].answer : Answer{}; }

    /// The entry's object is still where it was, and still lacks its tag. `object` may be gone, so it is only compared.
    bool Holds(uint16_t index) const {
        const Entry& entry = m_entries[index];
        if (!entry.way.IsKept()) return false;
        FxDataObj* object = entry.way.Follow(m_root);
        return object && object == entry.answer.object && Lacks(*object, entry.answer.tag);
    }

    /// Keeps the first `kept` entries, which a loop has named, and walks the tree for the rest.
    void Rewalk(FxDataObj* root, uint16_t kept) {
        for (uint16_t i = kept; i < m_count; ++i) m_position[m_entries[i].answer.tag] = 0;
        m_root = root;
        m_count = kept;
        auto offer = [this](FxTagID tag, FxDataObj& object, const Way& way) {
            m_entries[m_count] = {{tag, &object}, way};
            m_position[tag] = ++m_count;
            return false;
        };
        Walker walker(offer);
        for (uint16_t i = 0; i < kept; ++i) walker.Skip(m_entries[i].answer.tag);
        walker.Visit(root);
    }

    FxDataObj* m_root = nullptr;
    uint16_t m_count = 0;
    uint16_t m_position[kTagIdLimit] = {};  ///< of each tag named, one more than the index of its entry; else 0
    Entry m_entries[kTagIdLimit];
};

/// Made for a thread on its first loop, and destroyed when it ends.
class ThreadAnswers {
public:
    ~ThreadAnswers() { delete m_answers; }

    /// Null when there is no memory.
    Answers* Get() {
        if (!m_answers) m_answers = fx::New<Answers>();
        return m_answers;
    }

private:
    Answers* m_answers = nullptr;
};

constinit thread_local ThreadAnswers t_answers;

}  // namespace

FxTagID FxUtility::GetNextMissingRequiredTag(FxDataObj* object, FxDataObj** found, FxTagID after) {
    Answers* answers = t_answers.Get();
    const Answer answer = answers ? answers->Next(object, after) : WalkTo(object, after);
    if (found) *found = answer.object;
    return answer.tag;
}
