// From a name to its built-in entry, through a hash table that the compiler fills.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "cvfxsd32/framework/tag_dictionary.h"

namespace fx {

/// The length and both ends of a name. Up to `kWholeLength` characters, that is all of it.
struct TagKey {
    static constexpr size_t kWholeLength = 2 * sizeof(uint64_t);

    template <class Word>
    static constexpr TagKey OfEnds(std::string_view name) {
        std::array<char, sizeof(Word)> head{};
        std::array<char, sizeof(Word)> tail{};
        std::copy_n(name.data(), sizeof(Word), head.data());
        std::copy_n(name.data() + name.size() - sizeof(Word), sizeof(Word), tail.data());
        return {std::bit_cast<Word>(head), std::bit_cast<Word>(tail), name.size()};
    }

    static constexpr TagKey Of(std::string_view name) {
        if (name.size() >= sizeof(uint64_t)) return OfEnds<uint64_t>(name);
        if (name.size() >= sizeof(uint32_t)) return OfEnds<uint32_t>(name);
        if (name.size() >= sizeof(uint16_t)) return OfEnds<uint16_t>(name);
        return name.empty() ? TagKey{0, 0, 0} : OfEnds<uint8_t>(name);
    }

    constexpr bool operator==(const TagKey&) const = default;

    uint64_t head;
    uint64_t tail;
    size_t length;
};

/// Open addressing, less than a fifth full.
struct TagHashTable {
    static constexpr int kSlotBits = 13;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;

    static constexpr size_t FirstSlot(const TagKey& key) {
        return ((key.head + key.length) * 0x9E37'79B9'7F4A'7C15 ^ key.tail * 0xC2B2'AE3D'27D4'EB4F) >> (64 - kSlotBits);
    }
    static constexpr size_t NextSlot(size_t slot) { return (slot + 1) % kSlots; }

    uint16_t idInSlot[kSlots];
    TagKey keyOfId[kTagIdLimit];
};
extern const TagHashTable kTagHashTable;

/// `FXTAG_NONE` for an unknown or empty name.
[[gnu::always_inline]] inline FxTagID FindTag(std::string_view name) {
    const TagKey key = TagKey::Of(name);
    for (size_t slot = TagHashTable::FirstSlot(key);; slot = TagHashTable::NextSlot(slot)) {
        const auto tag = static_cast<FxTagID>(kTagHashTable.idInSlot[slot]);
        if (tag == FXTAG_NONE) return tag;
        if (kTagHashTable.keyOfId[tag] == key && (key.length <= TagKey::kWholeLength || TagName(tag) == name))
            return tag;
    }
}

FxTagID FindTagIgnoringCase(std::string_view name);

}  // namespace fx
