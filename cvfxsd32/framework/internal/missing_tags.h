// The walk of `GetFirstMissingRequiredTag` over what a class's own required rule lacks.
#pragma once

#include <initializer_list>

#include "cvfxsd32/framework/tags.h"

class FxDataObj;

namespace fx {

/// Offered, in the rule's order, what an object's rule finds missing, it keeps the tag that follows `after`: the first
/// for `FXTAG_NONE`, and none after the last or when `after` is not among them. So a walk from one tag to the next
/// ends. It names only tags that are valid for the object. Where the rule lacks something that no valid tag would
/// give, as a payee at a version that has none, and names nothing else, it names the object's own tag.
class MissingTags {
public:
    /// `complete` says that the object's rule holds, which only `EachAbsentOf` asks.
    MissingTags(const FxDataObj& object, FxTagID after, bool complete = false)
        : m_object(object), m_after(after), m_seeking(after), m_complete(complete) {}

    /// The entries of the object's required table that apply to its version and are not present.
    MissingTags& InRequiredTable();
    /// The tag, unless it is present.
    MissingTags& IfAbsent(FxTagID tag);
    /// For a group of which the rule needs a member: its first valid member, when none is present.
    MissingTags& AnyOf(std::initializer_list<FxTagID> group);
    MissingTags& AnyOf(const FxArrayOfTags& group);
    /// For a group of alternatives: each valid member that is absent. Of an object that fails its rule, only while the
    /// group is unmet, by default while none of it is present, so that the walk names only what the rule lacks; of a
    /// complete object also the unused members, which hosts have long been given.
    MissingTags& EachAbsentOf(std::initializer_list<FxTagID> group);
    MissingTags& EachAbsentOf(std::initializer_list<FxTagID> group, bool met);
    /// A tag that the rule lacks in a way of its own.
    MissingTags& Add(FxTagID tag);

    FxTagID Next() const;
    /// Whether the rule lacks anything, named or not.
    bool LacksAny() const { return m_namedValid || m_lacksInvalid; }

private:
    template <class Group>
    MissingTags& AnyOfGroup(const Group& group);
    /// Once the tag after `after` is known, nothing offered later changes what the walk gives.
    bool IsDecided() const { return m_next != FXTAG_NONE; }
    /// Nor does any tag before `after`, which only `LacksAny` would count, and that only of a walk from the first.
    bool PassesOver(FxTagID tag) const { return IsDecided() || (m_seeking != FXTAG_NONE && tag != m_seeking); }

    const FxDataObj& m_object;
    const FxTagID m_after;
    FxTagID m_seeking;  ///< `FXTAG_NONE` once `after` has been passed
    const bool m_complete;
    FxTagID m_next = FXTAG_NONE;
    bool m_namedValid = false;    ///< a valid tag was offered
    bool m_lacksInvalid = false;  ///< the rule lacks something that no valid tag gives
};

/// Whether the class's own rule holds, for its walk, which is const: the rule changes nothing. The call is not virtual,
/// so a host's rule that asks the walk does not come back here.
template <class Class>
bool RuleHolds(const Class& object) {
    return const_cast<Class&>(object).Class::AllRequiredPresent();
}

}  // namespace fx
