// An aggregate class says what it holds, once, and the engine parses, writes, checks, copies and enumerates it:
//
//     const FxSchema& FxBalance::Schema() const {
//         using Self = FxBalance;
//         static constexpr auto description = Describe(  // in writing order
//             Element<&Self::m_name>(FXTAG_NAME).Required(),
//             Element<&Self::m_type>(FXTAG_BALTYPE).Required().WrittenBy<&FxBuilder::AddBalType>(),
//             Child<&Self::m_currency>(FXTAG_CURRENCY));
//         return kSchema<description>;
//     }
//
// The valid table follows the writing order, the required table the valid table, and the children the writing order,
// unless the description gives its own. A description exists only at compile time.
#pragma once

#include <type_traits>

#include "cvfxsd32/framework/internal/engine.h"
#include "cvfxsd32/framework/internal/row.h"
#include "cvfxsd32/framework/internal/value_writer.h"

namespace fx {

template <class Pointer>
struct MemberTraits;
template <class T, class Class>
struct MemberTraits<T Class::*> {
    using Type = T;
    using Owner = Class;
};
template <auto Member>
using OwnerOf = typename MemberTraits<decltype(Member)>::Owner;
template <auto Member>
using TypeOf = typename MemberTraits<decltype(Member)>::Type;

template <auto Member>
using TextSetter = uint16_t (OwnerOf<Member>::*)(const FxString&);

/// The only code that is compiled for each member.
namespace access {

template <class Class>
bool IsInstance(const FxDataObj& object) {
    if constexpr (std::is_same_v<Class, FxDataObj>) {
        return true;
    } else {
        return dynamic_cast<const Class*>(&object) != nullptr;
    }
}

template <auto Member>
auto& Of(FxDataObj& object) {
    return static_cast<OwnerOf<Member>&>(object).*Member;
}

template <auto Source>
decltype(auto) ValueOf(const FxDataObj& object) {
    const auto& owner = static_cast<const OwnerOf<Source>&>(object);
    if constexpr (std::is_member_function_pointer_v<decltype(Source)>) {
        return (owner.*Source)();
    } else {
        return (owner.*Source);
    }
}

template <auto Member>
uint16_t StoreText(FxDataObj& object, FxTagID tag, const FxString& text) {
    return Engine::StoreText(object, tag, Of<Member>(object), text);
}

template <auto Setter>
uint16_t CallSetter(FxDataObj& object, FxTagID, const FxString& text) {
    return (static_cast<OwnerOf<Setter>&>(object).*Setter)(text);
}

template <auto Source, auto Operation>
FxBuildStatus Write(const FxDataObj& object, FxBuilder& builder, const Row& row) {
    if constexpr (std::is_invocable_v<decltype(Operation), const OwnerOf<Source>&, FxBuilder&>) {
        return (static_cast<const OwnerOf<Source>&>(object).*Operation)(builder);
    } else {
        return WriteValue<Operation>(builder, row, ValueOf<Source>(object));
    }
}

template <auto Member>
bool Copy(FxDataObj& target, const FxDataObj& source) {
    return CopyValue(Of<Member>(target), ValueOf<Member>(source));
}

template <auto Member, class Base>
void* Locate(FxDataObj& object) {
    return static_cast<Base*>(&Of<Member>(object));
}

/// Tells members apart by a hash of their names. Addresses will not do: under UBSan, g++ cannot compare them at compile
/// time.
template <auto Member>
constexpr uint64_t Identity() {
    uint64_t hash = 0;
    for (const char c : __PRETTY_FUNCTION__) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return hash;
}

}  // namespace access

/// A row with what the tables are derived from.
struct DescribedRow {
    Row row;
    uint64_t member = 0;
    uint16_t versions = FXVERSIONS_ALL;
    uint16_t requiredVersions = FXVERSIONS_NONE;
};

/// What can be said of a row. `Source` is the member, or the getter, that an element is written from.
template <auto Source>
struct RowBuilder : DescribedRow {
    constexpr RowBuilder OnlyV1() const { return Versions(FXVERSIONS_ONLY_V1); }
    constexpr RowBuilder FromV2() const { return Versions(FXVERSIONS_FROM_V2); }
    /// `FXVERSIONS_NONE` keeps the tag out of the valid table.
    constexpr RowBuilder Versions(uint16_t mask) const {
        RowBuilder changed = *this;
        changed.versions = mask;
        return changed;
    }

    /// In those of the given versions in which it is valid.
    constexpr RowBuilder Required(uint16_t mask = FXVERSIONS_ALL) const {
        RowBuilder changed = *this;
        changed.requiredVersions = mask;
        return changed;
    }

    constexpr RowBuilder With(Rules rules) const {
        RowBuilder changed = *this;
        changed.row.rules = row.rules | rules;
        return changed;
    }

    /// Writes the element with another operation than its type's `ValueWriter`. That is one of:
    /// - a builder operation, or a function of the builder, that takes the tag and the value;
    /// - one that takes only the value, which then follows `AddTagElement` and gets no end tag;
    /// - a constant member function of the aggregate that takes `FxBuilder&`.
    /// The first two are applied to each entry of a list of values.
    template <auto Operation>
    constexpr RowBuilder WrittenBy() const {
        RowBuilder changed = *this;
        changed.row.write = access::Write<Source, Operation>;
        return changed;
    }

    /// Writes what a virtual getter gives instead of the member. It comes before any `WrittenBy`.
    template <auto Getter>
    constexpr RowBuilder<Getter> WrittenFrom() const {
        return RowBuilder<Getter>{*this}.template WrittenBy<nullptr>();
    }
};

template <auto Member>
constexpr RowBuilder<Member> RowOf(FxTagID tag, Row::Kind kind) {
    RowBuilder<Member> described;
    described.row.tag = tag;
    described.row.kind = kind;
    described.row.isOwner = access::IsInstance<OwnerOf<Member>>;
    described.member = access::Identity<Member>();
    return described;
}

template <auto Member>
constexpr RowBuilder<Member> ValueRowOf(FxTagID tag) {
    auto described = RowOf<Member>(tag, Row::kElement);
    described.row.copy = access::Copy<Member>;
    return described;
}

/// An element that is read by `StoreText`.
template <auto Member>
constexpr RowBuilder<Member> Element(FxTagID tag) {
    auto described = ValueRowOf<Member>(tag).template WrittenBy<nullptr>();
    described.row.set = access::StoreText<Member>;
    return described;
}

/// An element, or a list of values, that is read by a setter: one that is virtual, or does more than `StoreText`.
template <auto Member, TextSetter<Member> Setter>
constexpr RowBuilder<Member> Element(FxTagID tag) {
    auto described = ValueRowOf<Member>(tag).template WrittenBy<nullptr>();
    described.row.set = access::CallSetter<Setter>;
    return described;
}

/// A member without a tag, which is only copied.
template <auto Member>
constexpr RowBuilder<Member> Copied() {
    return ValueRowOf<Member>(FXTAG_NONE).Versions(FXVERSIONS_NONE).With(kNotRead | kNotWritten);
}

/// A single child of class `T`, in an `FxOwned`. Rows that share the member are kinds that replace each other.
template <auto Member, class T = typename TypeOf<Member>::Child>
constexpr RowBuilder<Member> Child(FxTagID tag) {
    auto described = RowOf<Member>(tag, Row::kChild);
    described.row.locate = access::Locate<Member, ChildSlot>;
    described.row.childClass = kClassOf<T>;
    return described;
}

/// A repeated child of class `T`, in an `FxChildList`. Rows may share the member; each writes the entries of its tag.
template <auto Member, class T = typename TypeOf<Member>::Child>
constexpr RowBuilder<Member> Children(FxTagID tag) {
    auto described = RowOf<Member>(tag, Row::kList);
    described.row.locate = access::Locate<Member, FxDynamicArrayDataObj>;
    described.row.childClass = kClassOf<T>;
    return described;
}

/// A valid tag that the handlers refuse and that no member holds.
constexpr RowBuilder<nullptr> ValidTag(FxTagID tag) {
    RowBuilder<nullptr> described;
    described.row.tag = tag;
    return described.With(kNotRead | kNotWritten | kNotCopied);
}

/// A list of bounded length for constant expressions.
template <class T>
struct FixedList {
    T items[kMaxTags] = {};
    int count = 0;

    constexpr void Add(const T& item) { items[count++] = item; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
};

/// A class's rows, its rules, and the tables that cannot be derived from the rows. In a table, a bare tag has the
/// versions of its row, or all without one; `FxTagEntry{tag, versions}` says otherwise.
class Description {
public:
    constexpr Description With(Rules rules) const {
        Description changed = *this;
        changed.m_rules = m_rules | rules;
        return changed;
    }

    /// The whole valid table.
    constexpr Description ValidTags(auto... tags) const {
        Description changed = *this;
        changed.m_valid = TableOf(tags...);
        changed.m_hasValid = true;
        return changed;
    }

    /// The whole required table, in place of the rows' marks.
    constexpr Description RequiredTags(auto... tags) const {
        Description changed = *this;
        changed.m_required = TableOf(tags...);
        changed.m_hasRequired = true;
        return changed;
    }

    /// The children that `GetChild` numbers, each member by one of its tags.
    constexpr Description ChildOrder(auto... tags) const {
        Description changed = *this;
        changed.m_childOrder = TableOf(tags...);
        changed.m_hasChildOrder = true;
        return changed;
    }

    constexpr void Add(const DescribedRow& row) { m_rows.Add(row); }
    /// Takes the rows and rules, but not the tables.
    constexpr void Add(const Description& part) {
        for (const DescribedRow& row : part.m_rows) m_rows.Add(row);
        m_rules = m_rules | part.m_rules;
    }

    constexpr Rules ClassRules() const { return m_rules; }

    constexpr FixedList<FxTagEntry> Valid() const {
        if (m_hasValid) return m_valid;
        FixedList<FxTagEntry> table;
        for (const DescribedRow& described : m_rows) {
            if (described.versions != FXVERSIONS_NONE) table.Add({described.row.tag, described.versions});
        }
        return table;
    }

    constexpr FixedList<FxTagEntry> Required() const {
        if (m_hasRequired) return m_required;
        FixedList<FxTagEntry> table;
        for (const FxTagEntry& entry : Valid()) {
            const int row = RowIndexOf(entry.tag);
            const uint16_t versions = row < 0 ? 0 : entry.versions & m_rows.items[row].requiredVersions;
            if (versions != FXVERSIONS_NONE) table.Add({entry.tag, versions});
        }
        return table;
    }

    constexpr FixedList<Row> Rows() const {
        const FixedList<FxTagEntry> valid = Valid();
        FixedList<Row> rows;
        for (int i = 0; i < m_rows.count; ++i) {
            Row row = m_rows.items[i].row;
            row.rules = row.rules | m_rules;
            row.firstOfMember = FirstOfMember(i);
            for (int bit = 0; bit < valid.count; ++bit) {
                if (valid.items[bit].tag != row.tag) continue;
                row.bit = row.mayBeMarked ? kNoIndex : static_cast<uint8_t>(bit);
                row.bitVersions = valid.items[bit].versions;
                row.mayBeMarked = true;
            }
            rows.Add(row);
        }
        return rows;
    }

    constexpr FixedList<uint8_t> ChildRows() const {
        FixedList<uint8_t> children;
        for (const FxTagEntry& entry : m_childOrder) children.Add(FirstOfMember(RowIndexOf(entry.tag)));
        for (int i = 0; i < m_rows.count && !m_hasChildOrder && !(m_rules & kNotAChild); ++i) {
            const Row& row = m_rows.items[i].row;
            const bool holdsAggregates = row.kind == Row::kChild || row.kind == Row::kList;
            if (holdsAggregates && FirstOfMember(i) == i && !row.Has(kNotAChild)) children.Add(FirstOfMember(i));
        }
        return children;
    }

private:
    constexpr int RowIndexOf(FxTagID tag) const {
        for (int i = 0; i < m_rows.count; ++i) {
            if (m_rows.items[i].row.tag == tag) return i;
        }
        return -1;
    }

    constexpr uint8_t FirstOfMember(int index) const {
        uint8_t first = 0;
        while (m_rows.items[first].member != m_rows.items[index].member) ++first;
        return first;
    }

    constexpr FxTagEntry EntryOf(FxTagEntry entry) const { return entry; }
    constexpr FxTagEntry EntryOf(FxTagID tag) const {
        const int row = RowIndexOf(tag);
        return {tag, row < 0 ? uint16_t{FXVERSIONS_ALL} : m_rows.items[row].versions};
    }
    constexpr FixedList<FxTagEntry> TableOf(auto... tags) const { return {{EntryOf(tags)...}, sizeof...(tags)}; }

    FixedList<DescribedRow> m_rows;
    FixedList<FxTagEntry> m_valid;
    FixedList<FxTagEntry> m_required;
    FixedList<FxTagEntry> m_childOrder;
    bool m_hasValid = false;
    bool m_hasRequired = false;
    bool m_hasChildOrder = false;
    Rules m_rules = kUsualRules;
};

/// Takes rows, and the descriptions of a base class's rows, in writing order.
constexpr Description Describe(const auto&... parts) {
    Description description;
    (description.Add(parts), ...);
    return description;
}

/// The tables of a description, cut to their sizes.
template <const Description& D>
class Tables {
    template <class T, int Count>
    struct Array {
        constexpr explicit Array(const FixedList<T>& list) {
            for (int i = 0; i < Count; ++i) items[i] = list.items[i];
        }
        constexpr Span<T> All() const { return {items, Count}; }
        constexpr FxArrayOfTags AsTable() const { return {items, Count}; }

        T items[Count > 0 ? Count : 1] = {};
    };

    static constexpr Array<FxTagEntry, D.Valid().count> kValid{D.Valid()};
    static constexpr Array<FxTagEntry, D.Required().count> kRequired{D.Required()};
    static constexpr Array<Row, D.Rows().count> kRows{D.Rows()};
    static constexpr Array<uint8_t, D.ChildRows().count> kChildren{D.ChildRows()};

public:
    static constexpr FxSchema MakeSchema() {
        FxSchema schema;
        schema.rules = D.ClassRules();
        // The parser takes a null table to allow every tag, so only an empty required table is null.
        schema.valid = kValid.AsTable();
        if (kRequired.All().count > 0) schema.required = kRequired.AsTable();
        schema.rows = kRows.All();
        schema.children = kChildren.All();
        for (int i = schema.valid.count - 1; i >= 0; --i) schema.validIndex.Prepend(kValid.items[i].tag, i);
        for (int i = schema.rows.count - 1; i >= 0; --i) {
            const Row& row = kRows.items[i];
            if (row.Has(kNotRead)) continue;
            schema.rowIndex.Prepend(row.tag, i);
            if (row.kind != Row::kElement) schema.takesAggregates = true;
        }
        return schema;
    }
};

template <const Description& D>
inline constexpr FxSchema kSchema = Tables<D>::MakeSchema();

}  // namespace fx
