#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/framework/parse_logger.h"

namespace fx {

/// Appends a parsed text, and reports one that the list or its holder refuses as badly formed.
inline uint16_t ReadListText(FxDataObj& holder, FxTagID tag, FxDynamicArrayStringLen& list, const FxString& text) {
    if (list.Entries() < FxDynamicArray::kMaxEntries && AppendListText(holder, tag, list, text)) return FXSET_OK;
    Warn(FXPW_BADFORMAT, tag, &holder, text.View());
    return FXSET_REFUSED;
}

}  // namespace fx
