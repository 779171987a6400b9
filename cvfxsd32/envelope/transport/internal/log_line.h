#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cvfxsd32/envelope/transport/net_access.h"

namespace fx {

inline constexpr size_t kLogLineSize = 1024;

/// A URL as the log may show it: without the password of "scheme://user:password@host".
struct LoggedUrl {
    explicit LoggedUrl(const char* url) {
        const std::string_view whole(url);
        const size_t slashes = whole.find("//");
        const size_t start = slashes == whole.npos ? 0 : slashes + 2;
        const size_t colon = whole.find(':', start);
        const size_t at = whole.rfind('@', whole.find_first_of("/?#", start));
        if (at != whole.npos && colon < at) {
            std::snprintf(text, sizeof text, "%.*s:***%s", static_cast<int>(colon), url, url + at);
        } else {
            std::snprintf(text, sizeof text, "%s", url);
        }
    }

    char text[kLogLineSize];
};

/// Passes a line, cut to 1,023 characters, to the log of the access object, if there is one.
template <uint16_t Level = FxNetAccess::kLogOrdinary>
[[gnu::format(printf, 2, 3)]] void LogLine(FxNetAccess* access, const char* format, ...) {
    if (!access) return;
    char line[kLogLineSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    access->LogMessage(line, Level, nullptr);
}

}  // namespace fx
