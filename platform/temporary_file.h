#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/string.h"

namespace fx {

/// A new file that only its owner can read, under a name that nobody can guess. It is deleted with the object unless it
/// was handed over.
class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    /// An empty `folder` means TMPDIR, or else /tmp.
    bool Create(std::string_view folder);
    bool Append(std::string_view bytes);
    bool Truncate();
    uint64_t Size() const { return m_size; }

    /// Closes the file and leaves it on disk. False when what was written may not have reached it.
    bool HandOver();
    const char* Path() const { return m_path; }

private:
    FxString m_path;
    uint64_t m_size = 0;
    int m_descriptor = -1;
};

}  // namespace fx
