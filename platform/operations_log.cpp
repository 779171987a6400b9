#include "platform/operations_log.h"

#include <cstdarg>
#include <cstdio>

namespace Util {

Ops::MessageFunctor::MessageFunctor(Ops&, Level, EventType, const char* sourceFile, int line, const char* function,
                                    const char*)
    : m_sourceFile(sourceFile), m_line(line), m_function(function) {}

void Ops::MessageFunctor::operator()(const char* format, ...) const {
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "CVFXSD32: %s:%d: %s: %s\n", m_sourceFile, m_line, m_function, message);
}

Ops& GetOps() {
    static Ops log;
    return log;
}

}  // namespace Util
