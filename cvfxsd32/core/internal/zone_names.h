#pragma once

#include <string_view>

namespace fx {

/// The most characters of a zone name that a reader takes.
inline constexpr size_t kReadZoneNameLength = 3;

/// Whether a zone name reads back as itself from the text that the writer makes of it. A date is written unescaped,
/// and a reader takes at most three characters of a name, up to the closing bracket.
constexpr bool IsReadableZoneName(std::string_view name) {
    return name.size() <= kReadZoneNameLength && name.find_first_of("<>&]") == name.npos;
}

}  // namespace fx
