#pragma once

#include <string_view>

#include "cvfxsd32/core/internal/ascii.h"

namespace fx {

inline constexpr std::string_view kCDataStart = "<![CDATA[";
inline constexpr std::string_view kCDataEnd = "]]>";

/// The text without its opening marker and, if it has one, its closing marker.
constexpr std::string_view WithoutCDataMarkers(std::string_view text) {
    if (!text.starts_with(kCDataStart)) return text;
    text.remove_prefix(kCDataStart.size());
    if (text.ends_with(kCDataEnd)) text.remove_suffix(kCDataEnd.size());
    return text;
}

/// Whether a reader would end a CDATA section inside this content: at "]]>", with any white space between the three.
constexpr bool EndsCDataSection(std::string_view content) {
    int brackets = 0;
    for (const char c : content) {
        if (c == '>' && brackets >= 2) return true;
        if (!ascii::IsWhiteSpace(c)) brackets = c == ']' ? brackets + 1 : 0;
    }
    return false;
}

/// Whether the text is one CDATA section as the writer spells it: the opening marker, content that does not end the
/// section early, the closing marker, and nothing after it.
constexpr bool IsCDataSection(std::string_view text) {
    constexpr size_t kMarkers = kCDataStart.size() + kCDataEnd.size();
    return text.size() >= kMarkers && text.starts_with(kCDataStart) && text.ends_with(kCDataEnd) &&
           !EndsCDataSection(text.substr(kCDataStart.size(), text.size() - kMarkers));
}

/// The length that an element's limit measures: a text flagged as CDATA counts its content, not its markers.
constexpr size_t LengthWithinLimit(std::string_view text, bool isCData) {
    return isCData ? WithoutCDataMarkers(text).size() : text.size();
}

}  // namespace fx
