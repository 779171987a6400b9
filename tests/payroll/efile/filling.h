// Filling an e-file object as a host does, which has no setters to call.
#pragma once

#include <string>

#include "cvfxsd32/framework/tag_dictionary.h"
#include "tests/support/aggregates.h"

namespace test {

inline const FxTagDictionaryEntry& EntryOf(std::string_view name) {
    FxTagID id = FXTAG_NONE;
    const FxTagDictionary& dictionary = *FxTagDictionary::TheFxTagDictionary();
    return *dictionary.GetTagID(name.data(), static_cast<uint16_t>(name.size()), &id, FXCASE_SENSITIVE);
}

inline FxParseStatus Give(FxDataObj& object, std::string_view name, std::string_view text) {
    return object.HandleTagElement(&EntryOf(name), FxString(text));
}

/// What the object writes between its own tags.
inline std::string ContentOf(const FxDataObj& object) {
    const std::string text = Written(object);
    const size_t start = text.find('\n') + 1;
    return text.substr(start, text.rfind("</") - start);
}

}  // namespace test
