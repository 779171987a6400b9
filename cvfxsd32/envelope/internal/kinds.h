// One class serves every message set, one every wrapper and one every synchronisation aggregate. An object's type is
// its kind, and picks its table of valid tags.
#pragma once

#include <initializer_list>
#include <span>

#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

enum Direction { kRequest, kResponse };

/// The request and the response form of a tag.
struct TagPair {
    FxTagID in[2];
};
#define FX_PAIR(stem) (fx::TagPair{{FXTAG_##stem##RQ, FXTAG_##stem##RS}})

/// An entry of a kind's table.
struct KindTag : FxTagEntry {
    constexpr KindTag(FxTagID valid, uint16_t mask = FXVERSIONS_ALL) : FxTagEntry{valid, mask} {}
};
constexpr KindTag OnlyV1(FxTagID tag) { return {tag, FXVERSIONS_ONLY_V1}; }
constexpr KindTag FromV2(FxTagID tag) { return {tag, FXVERSIONS_FROM_V2}; }

class KindTable {
public:
    constexpr KindTable(std::initializer_list<KindTag> tags) : KindTable(KindTable(), tags) {}
    constexpr KindTable(const KindTable& first, std::initializer_list<KindTag> then) : KindTable(first) {
        for (const KindTag& tag : then) m_entries[m_count++] = tag;
    }

    constexpr FxArrayOfTags Tags() const { return {m_entries, m_count}; }

private:
    constexpr KindTable() = default;

    FxTagEntry m_entries[12] = {};
    uint16_t m_count = 0;
};

/// The row of a list of kinds whose `type` is the given one, or null.
template <class Kind, size_t Count>
const Kind* FindKind(const Kind (&kinds)[Count], FxTagID type) {
    for (const Kind& kind : kinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

/// What `GetArrayOfValidTags` answers for a kind, or for none.
template <class Kind>
uint16_t ValidTagsOf(const Kind* kind, FxArrayOfTags& tags) {
    tags = kind ? kind->table.Tags() : FxArrayOfTags();
    return kind != nullptr;
}

/// The rows of a list of wrappers or synchronisation objects, one for each tag.
template <auto List>
constexpr Description ListsOf(Direction direction, std::span<const TagPair> tags) {
    Description description;
    for (const TagPair& pair : tags) {
        auto described = Children<List>(pair.in[direction]);
        if (described.row.tag == FXTAG_MULTIINTERTRNRQ) described.row.childClass = kClassOf<FxMultiTransRq>;
        if (described.row.tag == FXTAG_MULTIINTERTRNRS) described.row.childClass = kClassOf<FxMultiTransRs>;
        description.Add(described);
    }
    return description;
}

/// Makes a list entry for a start tag, hands it to `store` and pushes it. An entry that `store` refuses is deleted,
/// unless a host's override has kept it all the same.
template <class Entry, class Store>
FxParseStatus PushEntry(FxDataObj& holder, const FxClass& kind, FxTagID tag, const FxDynamicArrayDataObj& list,
                        Store store) {
    auto* entry = static_cast<Entry*>(Engine::Make(kind));
    if (!entry) return FXPARSE_NOMEMORY;
    entry->SetType(tag);
    const uint16_t index = list.Entries();
    if (store(index, entry)) return holder.PushAndSetObject(entry, FXTAG_NONE);
    if (list.Get(index) != entry) delete entry;
    return FXPARSE_REFUSED;
}

/// The class of the wrapper with this tag.
template <class Wrapper>
const FxClass& WrapperClassFor(FxTagID tag) {
    const bool isMultiple = tag == FXTAG_MULTIINTERTRNRQ || tag == FXTAG_MULTIINTERTRNRS;
    using Multiple = std::conditional_t<std::is_same_v<Wrapper, FxTransRq>, FxMultiTransRq, FxMultiTransRs>;
    return isMultiple ? *kClassOf<Multiple> : *kClassOf<Wrapper>;
}

}  // namespace fx
