/*
 * Stores entries of repeated text elements: both functions check the tag and the text before they
 * touch the list, and mark the tag last, so a refused text leaves the mark as it was.
 */
#include "cvfxsd32/common/text_list.h"

#include "cvfxsd32/framework/parse_logger.h"

namespace fx {
namespace {

uint16_t RefusedByList(FxDataObj& holder, FxTagID tag) {
    Warn(FXPW_NULLPOINTER, tag, &holder);
    return FXSET_REFUSED;
}

}  // namespace

uint16_t AppendListText(FxDataObj& holder, FxTagID tag, FxDynamicArrayStringLen& list, const FxString& text) {
    if (!holder.IsValidTag(tag)) return FXSET_REFUSED;
    if (text.IsEmpty()) return FXSET_EMPTY;
    // The count is the first free index: with 2 entries, the text goes to index 2.
    const uint16_t index = list.Entries();
    if (!list.SetVal(index, text)) return RefusedByList(holder, tag);
    if (list.Get(index)->ExceedsSpecLength()) Warn(FXPW_TOOLONG, tag, &holder, text.View());
    return holder.SetTag(tag);
}

uint16_t SetListText(FxDataObj& holder, FxTagID tag, FxDynamicArrayStringLen& list, uint16_t index,
                     const FxString& text) {
    // An index equal to the count passes and so appends: with 3 entries, 3 is accepted and 4
    // refused.
    if (index > list.Entries() || !holder.IsValidTag(tag)) return FXSET_REFUSED;
    if (text.IsEmpty()) return FXSET_EMPTY;
    if (!list.SetCopyVal(FxDataObj::GetFactory(), index, text)) return RefusedByList(holder, tag);
    const FxString& stored = *list.Get(index);
    if (stored.ExceedsSpecLength()) Warn(FXPW_TOOLONG, FXTAG_NONE, nullptr, stored.View());
    return holder.SetTag(tag);
}

}  // namespace fx
