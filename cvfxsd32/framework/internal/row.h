// The constant data that the engine works from. schema.h makes it from a class's description.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/members.h"

/// How the library makes and copies the objects of one class.
struct FxClass {
    FxDataObj* (*make)(FxDataObjFactory& factory);
    bool (*isInstance)(const FxDataObj& object);
    /// The class's `operator=`, between two instances.
    void (*assign)(FxDataObj& target, const FxDataObj& source);
    /// The class's `DeepCopyFrom`, between two instances.
    uint16_t (*deepCopy)(FxDataObj& target, FxDataObj& source);
    /// The class itself: an object whose type this is not, such as one of a host's class derived from it, is of
    /// another class.
    const std::type_info* type;
    /// Its walk of what it lacks is the engine's, which names only tags of its required table, or its own tag.
    bool walksOnlyRequiredTable;
};

namespace fx {

namespace classes {
#define FX_CLASS(name, tag) extern const FxClass name;
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
}  // namespace classes

/// Defined for the classes that the factory makes.
template <class T>
struct ClassOf;
#define FX_CLASS(name, tag)                                     \
    template <>                                                 \
    struct ClassOf<Fx##name> {                                  \
        static constexpr const FxClass* value = &classes::name; \
    };
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS

template <class T>
inline constexpr const FxClass* kClassOf = ClassOf<T>::value;

/// Whether the class's walk of what it lacks is the engine's, for `FxClass::walksOnlyRequiredTable`.
template <class T>
inline constexpr bool kWalksOnlyRequiredTable =
    std::is_same_v<decltype(&T::GetFirstMissingRequiredTag), FxTagID (FxDataObj::*)(FxTagID) const>;

/// Where a class, or one of its rows, departs from the usual behaviour. What is given to a class holds for all its
/// rows.
enum Rules : uint32_t {
    kUsualRules = 0,

    // Setters (classes only)
    kKeepsEmptyText = 1 << 0,       ///< A text is stored and marked as it comes, and written even when empty.
    kRefusesQuietly = 1 << 1,       ///< Only its conversion warns of a refused text.
    kLeavesReplacedChild = 1 << 2,  ///< A child setter does not delete the child it replaces.

    // Parsing (classes only)
    kIgnoresOtherElements = 1 << 4,    ///< An element without a row is answered with success.
    kIgnoresOtherAggregates = 1 << 5,  ///< A start tag without a row is answered with success.
    kNeedsParserOnlyToPush = 1 << 6,   ///< Without a parser, a start tag is still looked up and its child made.
    kReplacesQuietly = 1 << 7,         ///< A repeated single child replaces the earlier one without a warning.

    // Parsing
    kRefusalEndsParse = 1 << 8,  ///< The element is refused when its setter gives 0.
    kMarkedByParsing = 1 << 9,   ///< The element is marked whatever its setter did, unless its text is empty.
    kKeepsOwnVersion = 1 << 10,  ///< The child is pushed without being handed its parent's version.
    kNotRead = 1 << 11,          ///< The handlers treat the tag as one without a row.

    // Writing
    kNotWritten = 1 << 12,
    kNoBlame = 1 << 13,              ///< A failing element does not make this object the builder's failing object.
    kWrittenOnlyIfMarked = 1 << 14,  ///< For a single child, which is otherwise written whenever it exists.
    kWritesWholeList = 1 << 15,  ///< All entries, marked or not; otherwise those of the row's tag, when it is marked.
    kClosesElement = 1 << 16,    ///< An element written by a tagless operation gets its end tag, if those are on.

    // Children
    kNotAChild = 1 << 17,      ///< Left out of `GetChild`, and so of the required check.
    kCountedIfHeld = 1 << 18,  ///< An empty slot has no number.

    // Copying
    kNotCopied = 1 << 19,
    kCopiesValuesOnly = 1 << 20,    ///< (Classes only.) The deep copy leaves the marks, type and version.
    kCopyRefusesSurplus = 1 << 21,  ///< The deep copy fails when the target's list is longer than the source's.
    kRefusesToBeCopied = 1 << 22,   ///< (Classes only.) A deep copy with such a source fails.

    // Lists (classes only)
    kTakesUnmarkedEntries = 1 << 23,  ///< Set and Append take an entry whose tag cannot be marked, and give 1.
};

constexpr Rules operator|(Rules a, Rules b) { return static_cast<Rules>(static_cast<uint32_t>(a) | b); }

inline constexpr int kMaxTags = 96;
inline constexpr uint8_t kNoIndex = 0xFF;

/// One thing that a class holds, under one tag.
struct Row {
    enum Kind : uint8_t { kElement, kChild, kList, kTagOnly };

    FxTagID tag = FXTAG_NONE;
    Rules rules = kUsualRules;
    Kind kind = kTagOnly;
    uint8_t firstOfMember = 0;  ///< The first of the rows that share this row's member.
    uint8_t bit = kNoIndex;     ///< The tag's presence bit, when the valid table has the tag exactly once.
    bool mayBeMarked = false;   ///< Whether the valid table has the tag at all.
    uint16_t bitVersions = FXVERSIONS_NONE;

    /// Whether the object is of the class that declares the member.
    bool (*isOwner)(const FxDataObj& object) = nullptr;

    // Elements
    uint16_t (*set)(FxDataObj& object, FxTagID tag, const FxString& text) = nullptr;
    FxBuildStatus (*write)(const FxDataObj& object, FxBuilder& builder, const Row& row) = nullptr;
    bool (*copy)(FxDataObj& target, const FxDataObj& source) = nullptr;

    // Children and lists
    void* (*locate)(FxDataObj& object) = nullptr;  ///< The `ChildSlot` or `FxDynamicArrayDataObj`.
    const FxClass* childClass = nullptr;

    constexpr bool Has(Rules rule) const { return rules & rule; }
};

/// Finds the positions of a tag in a table without a search: a hash table with chains, in table order.
class TagIndex {
public:
    constexpr TagIndex() {
        for (uint8_t& first : m_first) first = kNoIndex;
    }

    /// Positions are added from the last to the first.
    constexpr void Prepend(FxTagID tag, int position) {
        m_next[position] = m_first[Bucket(tag)];
        m_first[Bucket(tag)] = static_cast<uint8_t>(position);
    }

    /// The first position that may hold the tag and that `matches`, or `kNoIndex`.
    template <class Predicate>
    uint8_t Find(FxTagID tag, Predicate matches) const {
        uint8_t position = m_first[Bucket(tag)];
        while (position != kNoIndex && !matches(position)) position = m_next[position];
        return position;
    }

private:
    static constexpr uint32_t Bucket(FxTagID tag) { return static_cast<uint32_t>(tag) % sizeof m_first; }

    uint8_t m_first[128] = {};
    uint8_t m_next[kMaxTags] = {};
};

template <class T>
struct Span {
    const T* first = nullptr;
    int count = 0;

    constexpr const T* begin() const { return first; }
    constexpr const T* end() const { return first + count; }
    constexpr const T& operator[](int index) const { return first[index]; }
};

}  // namespace fx

/// What the objects of one class hold.
struct FxSchema {
    fx::Rules rules = fx::kUsualRules;
    FxArrayOfTags valid;
    FxArrayOfTags required;
    fx::Span<fx::Row> rows;      ///< In writing order.
    fx::Span<uint8_t> children;  ///< The rows that `GetChild` numbers, in its order.
    bool takesAggregates = false;
    fx::TagIndex validIndex;
    fx::TagIndex rowIndex;  ///< Of the rows that are read.

    constexpr bool Has(fx::Rules rule) const { return rules & rule; }
};
