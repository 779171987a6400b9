// The constant data that the compiler makes of the list of tags.
#include <algorithm>
#include <array>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/framework/internal/tag_lookup.h"
#include "cvfxsd32/framework/tag_dictionary.h"

namespace {

// A tag as the list spells it. The identifier has underscores where the written name has dots, and
// is empty for an unnamed id.
struct Spelling {
    FxTagID tag;
    std::string_view identifier;
};

// The tables below walk this list from front to back, so its order fixes the order of the names in
// `kNameText` and of the entries that hosts see.
constexpr Spelling kSpellings[] = {
#define FX_TAG(id, name) {FXTAG_##name, {#name, sizeof #name - 1}},
#define FX_UNNAMED_TAG(id) {static_cast<FxTagID>(id), {}},
#include "cvfxsd32/framework/tags.def"
#undef FX_TAG
#undef FX_UNNAMED_TAG
};
constexpr size_t kTagCount = std::size(kSpellings);

// Bounds the stack buffer in `FindTagIgnoringCase`.
constexpr size_t kLongestName = [] {
    size_t longest = 0;
    for (const Spelling& spelling : kSpellings) longest = std::max(longest, spelling.identifier.size());
    return longest;
}();

/// Every name with its dots and its terminator, one after the other.
constexpr auto kNameText = [] {
    // One byte more than each name, for its terminator; an unnamed id still takes that byte.
    // `STMTTRN` takes 8.
    constexpr size_t kSize = [] {
        size_t size = 0;
        for (const Spelling& spelling : kSpellings) size += spelling.identifier.size() + 1;
        return size;
    }();
    // The array starts out zeroed, so stepping over a byte after each name leaves a terminator
    // there.
    std::array<char, kSize> text{};
    char* out = text.data();
    for (const Spelling& spelling : kSpellings) {
        // `VELM_BID` becomes `VELM.BID`. The length stays the same, so the size of the identifier
        // also serves for the name.
        for (char c : spelling.identifier) *out++ = c == '_' ? '.' : c;
        ++out;
    }
    return text;
}();

}  // namespace

// Steps through `kNameText` exactly as it was filled, name and terminator at a time; a change to
// one walk must be made to the other.
constexpr fx::TagNames fx::kTagNames = [] {
    TagNames names{};
    const char* text = kNameText.data();
    for (const Spelling& spelling : kSpellings) {
        // An unnamed id gets an empty view whose `data()` points at its terminator. Ids that are
        // not in the list keep a null `data()`.
        names.byId[spelling.tag] = {text, spelling.identifier.size()};
        text += spelling.identifier.size() + 1;
    }
    return names;
}();

// Open addressing: a name whose slot is taken moves on with `NextSlot` until one is free. The
// table must therefore have more slots than names, or the search for a free one would not end.
constexpr fx::TagHashTable fx::kTagHashTable = [] {
    TagHashTable table{};
    for (const Spelling& spelling : kSpellings) {
        // Without this an empty name would get a slot of its own.
        if (spelling.identifier.empty()) continue;
        const TagKey key = table.keyOfId[spelling.tag] = TagKey::Of(kTagNames.byId[spelling.tag]);
        size_t slot = TagHashTable::FirstSlot(key);
        while (table.idInSlot[slot] != FXTAG_NONE) slot = TagHashTable::NextSlot(slot);
        // `FXTAG_NONE` marks a free slot, so no named tag may have the id 0.
        table.idInSlot[slot] = static_cast<uint16_t>(spelling.tag);
    }
    return table;
}();

FxTagID fx::FindTagIgnoringCase(std::string_view name) {
    // Must come before the copy, which would otherwise run past `upper`. Nothing is lost, as no
    // built-in name is longer.
    if (name.size() > kLongestName) return FXTAG_NONE;
    char upper[kLongestName];
    std::ranges::transform(name, upper, ascii::ToUpper);
    return FindTag({upper, name.size()});
}

const FxTagDictionaryEntry* GetFxTagDictionary() {
    static constexpr auto kEntries = [] {
        std::array<FxTagDictionaryEntry, kTagCount> entries{};
        std::ranges::transform(kSpellings, entries.begin(), [](const Spelling& spelling) {
            // The name points into `kNameText`, so an unnamed id gives an empty string and not
            // null.
            return FxTagDictionaryEntry{spelling.tag, fx::kTagNames.byId[spelling.tag].data()};
        });
        return entries;
    }();
    return kEntries.data();
}

// Counts the unnamed ids too, to match the length of the array above.
uint16_t NumberOfFxDictionaryEntry() { return kTagCount; }
