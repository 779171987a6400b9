#pragma once

#include <algorithm>
#include <string_view>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/precision_integer.h"

namespace fx {

/// Whether a reader takes the whole of a number's text, whatever marks stand in it: it reads at most
/// `FxPrecisionInteger::kMaxDigits` digits, decimals and leading zeros among them. Only a longer text is counted.
inline bool HasReadableDigits(std::string_view text) {
    constexpr size_t kMaxDigits = FxPrecisionInteger::kMaxDigits;
    return text.size() <= kMaxDigits || static_cast<size_t>(std::ranges::count_if(text, ascii::IsDigit)) <= kMaxDigits;
}

}  // namespace fx
