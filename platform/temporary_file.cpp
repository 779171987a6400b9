#include "platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "cvfxsd32/core/internal/ascii.h"

namespace fx {

TemporaryFile::~TemporaryFile() {
    if (m_descriptor < 0) return;
    close(m_descriptor);
    unlink(m_path);
}

bool TemporaryFile::Create(std::string_view folder) {
    if (folder.empty()) folder = ascii::ViewOf(secure_getenv("TMPDIR"));
    if (folder.empty()) folder = "/tmp";

    uint64_t random[2];
    if (getentropy(random, sizeof random) != 0) return false;
    char name[40];
    std::snprintf(name, sizeof name, "/ofx-%016" PRIx64 "%016" PRIx64, random[0], random[1]);
    if (!m_path.Assign(folder) || !m_path.Append(name)) return false;

    m_descriptor = open(m_path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return m_descriptor >= 0;
}

bool TemporaryFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
        m_size += written;
    }
    return true;
}

bool TemporaryFile::Truncate() { return std::exchange(m_size, 0) == 0 || ftruncate(m_descriptor, 0) == 0; }

bool TemporaryFile::HandOver() { return close(std::exchange(m_descriptor, -1)) == 0; }

}  // namespace fx
