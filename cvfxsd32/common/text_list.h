// The accessors of a repeated text element.
#pragma once

#include "cvfxsd32/framework/members.h"

/// `Append<Name>(text)`, `Set<Name>(index, text)`, `Get<Name>(index)`, `GetNum<Name>()` and `DeleteAll<Name>()`.
///
/// An over-long text is stored whole, with a warning. Set refuses an index above the count. Both store nothing and give
/// 0 when the holder cannot mark the tag, as one of version 0 cannot, and `FXSET_EMPTY` for an empty text, which would
/// be an entry that cannot be written. Get gives an empty string beyond the count. DeleteAll leaves the mark.
#define FX_TEXT_LIST_OPERATIONS(Name, tag, list)                                                       \
    uint16_t Append##Name(const FxString& text) { return fx::AppendListText(*this, tag, list, text); } \
    uint16_t Set##Name(uint16_t index, const FxString& text) {                                         \
        return fx::SetListText(*this, tag, list, index, text);                                         \
    }                                                                                                  \
    FxString Get##Name(uint16_t index) const { return fx::GetListText(list, index); }                  \
    uint16_t GetNum##Name() const { return list.Entries(); }                                           \
    void DeleteAll##Name() { list.DeleteAll(); }                                                       \
    static_assert(true)

namespace fx {

FX_API uint16_t AppendListText(FxDataObj& holder, FxTagID tag, FxDynamicArrayStringLen& list, const FxString& text);
FX_API uint16_t SetListText(FxDataObj& holder, FxTagID tag, FxDynamicArrayStringLen& list, uint16_t index,
                            const FxString& text);
inline FxString GetListText(const FxDynamicArrayString& list, uint16_t index) {
    return list.Get(index) ? *list.Get(index) : FxString();
}

}  // namespace fx
