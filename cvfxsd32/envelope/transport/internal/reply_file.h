#pragma once

#include <cstdint>
#include <cstdio>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/envelope/transport/net_access.h"

namespace fx {

/// The regular file that a path names as it is opened, for loading into a buffer. Anything else, such as a FIFO, is
/// not opened, and not waited for.
class ReplyFile {
public:
    explicit ReplyFile(const char* path);
    ~ReplyFile();
    ReplyFile(const ReplyFile&) = delete;
    ReplyFile& operator=(const ReplyFile&) = delete;

    bool IsOpen() const { return m_stream != nullptr; }
    /// The size of the file that was opened, though the path may name another by now.
    uint64_t Size() const { return m_size; }

    /// Makes the file the buffer's data, with the cursor at its start.
    FxNetStatus Replace(FxBuffer& buffer);
    /// Writes the file at the buffer's cursor.
    bool AppendTo(FxBuffer& buffer);

private:
    std::FILE* m_stream = nullptr;
    uint64_t m_size = 0;
};

/// 0 for a file that is missing, is not a regular file, or that no buffer could hold. The path is only looked at, and
/// the file that `AppendReply` opens later may be another.
uint32_t SizeOfReply(const char* path);

/// Writes the file at the buffer's cursor, after which the buffer must hold `expectedSize` bytes, and at least one.
FxNetStatus AppendReply(const char* path, uint32_t expectedSize, FxBuffer* buffer);

}  // namespace fx
