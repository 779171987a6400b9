#pragma once

#include <string_view>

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

}  // namespace fx
