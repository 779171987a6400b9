#pragma once

#include <string_view>

namespace fx {

/// The longest name between "&" and ";".
inline constexpr size_t kLongestEntityName = 4;

/// `FxUtility::GetMacroChar` for a name without terminator.
char EntityCharacter(std::string_view name);

}  // namespace fx
