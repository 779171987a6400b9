#pragma once

namespace Util {

/// The process-wide log of programming errors. It writes one line a message to the standard error stream.
class Ops {
public:
    enum Level { kErrorLevel = 5 };
    enum EventType { kMisuseEvent = 5 };

    /// Records messages about one place in the source.
    class MessageFunctor {
    public:
        MessageFunctor(Ops& log, Level level, EventType event, const char* sourceFile, int line, const char* function,
                       const char* signature);

        [[gnu::format(printf, 2, 3)]] void operator()(const char* format, ...) const;

    private:
        const char* m_sourceFile;
        int m_line;
        const char* m_function;
    };
};

Ops& GetOps();

}  // namespace Util
