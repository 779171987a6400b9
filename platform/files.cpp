#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Util {

std::FILE* _CVfopen(const char* path, const char* mode, const char*, int) {
    const bool writes = mode[0] == 'w';
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int descriptor = open(path, O_CLOEXEC | (writes ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY), kOwnerOnly);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = fdopen(descriptor, mode);
    if (!stream) close(descriptor);
    return stream;
}

int _CV_stat(const char* path, struct stat* status, const char*, int) { return stat(path, status); }

int _CVunlink(const char* path, const char*, int) { return unlink(path); }

}  // namespace Util
