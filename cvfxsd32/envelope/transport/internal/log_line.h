#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "cvfxsd32/envelope/transport/net_access.h"

namespace fx {

/// Passes a line, cut to 1,023 characters, to the log of the access object, if there is one.
template <uint16_t Level = FxNetAccess::kLogOrdinary>
[[gnu::format(printf, 2, 3)]] void LogLine(FxNetAccess* access, const char* format, ...) {
    if (!access) return;
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    access->LogMessage(line, Level, nullptr);
}

}  // namespace fx
