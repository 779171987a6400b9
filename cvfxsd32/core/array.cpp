/*
 * Keeps a growing block of untyped pointers with its count and capacity, on which the typed arrays
 * build. Storing goes through AllocatedTo, which enlarges the block as needed, so a slot exists
 * before a pointer is put there. The buffer array also owns its elements and deletes them.
 */
#include "cvfxsd32/core/array.h"

#include <algorithm>

uint16_t FxDynamicArray::OkToAlloc(uint16_t) const { return 1; }

// Fills any gap with nulls: with 2 entries, index 5 gives 6 entries, of which 2 to 5 are null.
uint16_t FxDynamicArray::AllocatedTo(uint16_t index) {
    if (index >= kMaxEntries) return 0;
    while (index >= m_allocated) {
        if (!Reallocate()) return 0;
    }
    while (m_entries <= index) m_items[m_entries++] = nullptr;
    return 1;
}

// Closes the gap but does not delete the element, so an owner must take the pointer first.
uint16_t FxDynamicArray::UnSet(uint16_t index) {
    if (index >= m_entries) return 0;
    std::copy(m_items + index + 1, m_items + m_entries, m_items + index);
    --m_entries;
    return 1;
}

uint16_t FxDynamicArray::Reallocate() {
    if (m_allocated == kMaxEntries) return 0;
    // Growth at least doubles the block: 8 slots with an increment of 5 become 16. The sum is an
    // int, so it cannot wrap before the cap applies.
    const int step = m_items ? std::max(m_increment, m_allocated) : std::max<int>(m_initial, 1);
    const int slots = std::min<int>(m_allocated + step, kMaxEntries);
    auto* block = static_cast<void**>(fx::Allocate(slots * sizeof(void*)));
    if (!block) return 0;
    std::copy_n(m_items, m_entries, block);
    // The old block goes last, so a failed allocation leaves the array as it was.
    fx::Release(std::exchange(m_items, block));
    m_allocated = static_cast<uint16_t>(slots);
    return 1;
}

void FxDynamicArray::ReleaseBlock() {
    fx::Release(std::exchange(m_items, nullptr));
    m_allocated = 0;
    m_entries = 0;
}

uint16_t FxDynamicArrayStringLen::Set(uint16_t index, FxString* text) {
    if (!FxDynamicArrayString::Set(index, text)) return 0;
    text->SetSpecLength(m_specLength);
    return 1;
}

uint16_t FxDynamicArrayStringLen::SetCopyVal(FxDataObjFactory* factory, uint16_t index, const FxString& text) {
    return SetCopy(factory, index, &text);
}

FxDynamicArrayBuffer::~FxDynamicArrayBuffer() {
    for (uint16_t i = 0; i < Entries(); ++i) delete Get(i);
}

// On 0 the buffer still belongs to the caller; on 1 the array owns it.
uint16_t FxDynamicArrayBuffer::Set(uint16_t index, FxBuffer* buffer) {
    if (!buffer || !AllocatedTo(index)) return 0;
    auto* replaced = static_cast<FxBuffer*>(Exchange(index, buffer));
    // Storing the pointer that is already in the slot must not delete it.
    if (replaced != buffer) delete replaced;
    return 1;
}
