/*
 * Indexes warning records by the object they name, so that one object's records can pass to
 * another without searching the whole list. A request first catches up with the list, then unhooks
 * the object's chain and adds each record under the heir. Links hold positions, so the table is
 * rebuilt once the last indexed record is no longer at its place.
 */
#include "cvfxsd32/framework/internal/warning_index.h"

#include <bit>
#include <memory>

namespace fx {

bool WarningIndex::Reassign(const FxDataObj* object, FxDataObj* heir) {
    if (!CatchUp()) return false;

    uint16_t& first = FirstOf(object);
    uint16_t position = first;
    if (position != kNone) first = m_links[position].nextOfBucket;
    while (position != kNone) {
        // Read before `Add`, which overwrites this link when it hooks the record into the heir's
        // chain.
        const uint16_t next = m_links[position].nextOfObject;
        FxParseException* record = m_records.Get(position);
        if (record && record->object == object) {
            record->object = heir;
            Add(position, heir);
        }
        position = next;
    }
    return true;
}

bool WarningIndex::CatchUp() {
    const uint16_t count = m_records.Entries();
    if (!m_links || count > m_capacity || m_records.Get(m_indexed - 1) != m_lastIndexed) {
        // Five records get 8 links, so three more fit before the next rebuild.
        const uint32_t capacity = std::bit_ceil(uint32_t{count});
        Link* links = static_cast<Link*>(Allocate(capacity * sizeof(Link)));
        if (!links) return false;
        std::uninitialized_default_construct_n(links, capacity);
        Release(std::exchange(m_links, links));
        m_capacity = capacity;
        m_indexed = 0;
    }
    for (; m_indexed < count; ++m_indexed) {
        m_lastIndexed = m_records.Get(m_indexed);
        if (m_lastIndexed) Add(m_indexed, m_lastIndexed->object);
    }
    return true;
}

void WarningIndex::Add(uint16_t position, const FxDataObj* object) {
    if (!object) return;
    uint16_t& first = FirstOf(object);
    Link& link = m_links[position];
    link.object = object;
    // The newest record goes first: adding 7 where 3 was first gives 7 the bucket successor of 3,
    // and 3 becomes its `nextOfObject`.
    link.nextOfBucket = first != kNone ? m_links[first].nextOfBucket : kNone;
    link.nextOfObject = std::exchange(first, position);
}

uint16_t& WarningIndex::FirstOf(const FxDataObj* object) {
    constexpr uint64_t kSpread = 0x9E37'79B9'7F4A'7C15;
    const uint64_t hash = reinterpret_cast<uintptr_t>(object) * kSpread >> 48;
    uint16_t* first = &m_links[hash & (m_capacity - 1)].bucket;
    while (*first != kNone && m_links[*first].object != object) first = &m_links[*first].nextOfBucket;
    return *first;
}

}  // namespace fx
