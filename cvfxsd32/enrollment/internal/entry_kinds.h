// For a list whose entries are of several classes, one for each tag.
#pragma once

#include "cvfxsd32/framework/internal/engine.h"

namespace fx {

/// The class that the schema gives to an entry with this tag, or null.
inline const FxClass* EntryClass(const FxSchema& schema, FxTagID tag) {
    const Row* row = Engine::FindRow(schema, tag);
    return row ? row->childClass : nullptr;
}

/// Whether the schema has a class for the tag of every entry.
inline bool HoldsOnlyKnownKinds(const FxSchema& schema, const FxDynamicArrayDataObj& list) {
    for (uint16_t i = 0; i < list.Entries(); ++i) {
        const FxDataObj* entry = list.Get(i);
        if (entry && !EntryClass(schema, entry->GetType())) return false;
    }
    return true;
}

}  // namespace fx
