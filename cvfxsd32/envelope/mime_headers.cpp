#include "cvfxsd32/envelope/mime_headers.h"

#include <algorithm>
#include <memory>

#include "cvfxsd32/core/internal/ascii.h"

FxDynamicArrayMIMEHeader& FxDynamicArrayMIMEHeader::operator=(const FxDynamicArrayMIMEHeader& other) {
    FxTypedArray::operator=(other);
    m_indexed = 0;
    for (uint16_t i = 0; i < Entries(); ++i) {
        if (Get(i) && (Get(i)->name != other.Get(i)->name || Get(i)->value != other.Get(i)->value)) DeleteFrom(i);
    }
    return *this;
}

bool FxDynamicArrayMIMEHeader::Put(const FxString& name, const FxString& value) {
    if (!IndexAll()) return false;
    const uint16_t* place = PlaceOf(name.View());
    const bool isKnown = place != m_byName + m_indexed && Get(*place)->name.strcmpi(name);
    if (!isKnown && Entries() == kMaxEntries) return false;

    std::unique_ptr<FxMIMEHeader> header(fx::NewElement<FxMIMEHeader>());
    if (!header || !header->name.Assign(name.View()) || !header->value.Assign(value.View())) return false;
    if (!isKnown) return SetNew(Entries(), header.release());
    *Get(*place) = *header;
    return Get(*place)->value == value;
}

bool FxDynamicArrayMIMEHeader::IndexAll() {
    if (Entries() > m_room) {
        auto* block = static_cast<uint16_t*>(fx::Allocate(2 * Entries() * sizeof(uint16_t)));
        if (!block) return false;
        std::copy_n(m_byName, m_indexed, block);
        fx::Release(std::exchange(m_byName, block));
        m_room = 2 * Entries();
    }
    for (; m_indexed < Entries(); ++m_indexed) {
        uint16_t* place = PlaceOf(Get(m_indexed)->name.View());
        std::copy_backward(place, m_byName + m_indexed, m_byName + m_indexed + 1);
        *place = m_indexed;
    }
    return true;
}

uint16_t* FxDynamicArrayMIMEHeader::PlaceOf(std::string_view name) const {
    return std::partition_point(m_byName, m_byName + m_indexed, [&](uint16_t position) {
        const std::string_view held = Get(position)->name.View();
        if (held.size() != name.size()) return held.size() < name.size();
        const auto upper = [](char c) { return fx::ascii::ToUpper(c); };
        return std::ranges::lexicographical_compare(held, name, {}, upper, upper);
    });
}
