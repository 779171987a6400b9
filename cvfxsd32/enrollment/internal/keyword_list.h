// Repeated keyword elements, such as the days on which an institution processes nothing.
#pragma once

#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/framework/parse_logger.h"

namespace fx {

/// Stores the value at any index and marks the holder's tag. A holder that cannot mark the tag stores nothing; a value
/// that the list refuses is logged.
template <Keyword E>
uint16_t StoreKeyword(FxDataObj& holder, FxTagID tag, FxKeywordList<E>& list, uint16_t index, E value) {
    if (!holder.IsValidTag(tag)) return FXSET_REFUSED;
    if (list.SetVal(index, static_cast<uint16_t>(value))) return holder.SetTag(tag);
    Warn(FXPW_NULLPOINTER, tag, &holder);
    return FXSET_REFUSED;
}

/// False, after the conversion's warning and one that names the holder, when the text is no keyword.
template <Keyword E>
bool ReadKeyword(FxDataObj& holder, FxTagID tag, const FxString& text, E& value) {
    if (FxDataConversion::StringToKeyword(text, value)) return true;
    Warn(FXPW_BADFORMAT, tag, &holder, text.View());
    return false;
}

template <Keyword E>
uint16_t StoreKeyword(FxDataObj& holder, FxTagID tag, FxKeywordList<E>& list, uint16_t index, const FxString& text) {
    E value{};
    return ReadKeyword(holder, tag, text, value) ? StoreKeyword(holder, tag, list, index, value)
                                                 : uint16_t{FXSET_REFUSED};
}

/// The row of a keyword list to which each element that is read adds a value.
template <auto Member>
constexpr RowBuilder<Member> Keywords(FxTagID tag) {
    auto described = ValueRowOf<Member>(tag).template WrittenBy<nullptr>();
    described.row.set = [](FxDataObj& holder, FxTagID element, const FxString& text) {
        auto& list = access::Of<Member>(holder);
        return StoreKeyword(holder, element, list, list.Entries(), text);
    };
    return described;
}

/// Writes one element for each day, and skips holes.
inline FxBuildStatus BuildDayOfWeekList(const FxDynamicArrayDayOfWeek& days, FxBuilder& builder, FxTagID tag) {
    return WriteValue<&FxBuilder::AddTagFxDayOfWeek>(builder, Row{.tag = tag}, days);
}

/// The row of PROCDAYSOFF.
template <auto Member>
constexpr RowBuilder<Member> DaysOff() {
    auto described = Keywords<Member>(FXTAG_PROCDAYSOFF);
    described.row.write = [](const FxDataObj& holder, FxBuilder& builder, const Row& row) {
        return BuildDayOfWeekList(access::ValueOf<Member>(holder), builder, row.tag);
    };
    return described;
}

}  // namespace fx
