#include "cvfxsd32/framework/internal/end_tag_index.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/memory.h"
#include "platform/entropy.h"

namespace fx {

EndTagIndex::EndTagIndex(std::string_view text) : m_text(text), m_seed(UnpredictableBits()) {}

EndTagIndex::~EndTagIndex() { Release(m_slots); }

bool EndTagIndex::Add(std::string_view name) {
    if (m_used * 2 >= m_capacity && !Grow()) return false;
    const uint32_t hash = Hash(name);
    Slot& slot = SlotOf(name, hash);
    if (slot.start == 0) ++m_used;
    slot = {hash, static_cast<uint32_t>(name.data() - m_text.data()), static_cast<uint32_t>(name.size())};
    return true;
}

bool EndTagIndex::HasLater(std::string_view name) const {
    return m_slots && m_text.data() + SlotOf(name, Hash(name)).start > name.data();
}

uint32_t EndTagIndex::Hash(std::string_view name) const {
    constexpr uint64_t kSpread = 0x9E37'79B9'7F4A'7C15;
    uint64_t hash = m_seed;
    for (char c : name) {
        hash = (hash ^ static_cast<uint8_t>(ascii::ToUpper(c))) * kSpread;
        hash ^= hash >> 32;
    }
    return static_cast<uint32_t>(hash);
}

EndTagIndex::Slot& EndTagIndex::SlotOf(std::string_view name, uint32_t hash) const {
    for (size_t i = hash;; ++i) {
        Slot& slot = m_slots[i & (m_capacity - 1)];
        if (slot.start == 0 || (slot.hash == hash && ascii::EqualsIgnoringCase(NameIn(slot), name))) return slot;
    }
}

bool EndTagIndex::Grow() {
    constexpr size_t kFirstCapacity = 256;
    const size_t capacity = std::max(kFirstCapacity, m_capacity * 2);
    Slot* slots = static_cast<Slot*>(Allocate(capacity * sizeof(Slot)));
    if (!slots) return false;
    std::uninitialized_default_construct_n(slots, capacity);

    const std::span old(std::exchange(m_slots, slots), std::exchange(m_capacity, capacity));
    for (const Slot& slot : old) {
        if (slot.start != 0) SlotOf(NameIn(slot), slot.hash) = slot;
    }
    Release(old.data());
    return true;
}

}  // namespace fx
