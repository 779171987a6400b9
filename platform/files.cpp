#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Util {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// A file that was there before keeps its mode until it is given another. One of the user's own that takes none lies on
// a medium without modes, such as a memory stick. A device is left as it is.
bool MakePrivate(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0) return false;
    return !S_ISREG(status.st_mode) || fchmod(descriptor, kOwnerOnly) == 0 || status.st_uid == geteuid();
}

}  // namespace

std::FILE* _CVfopen(const char* path, const char* mode, const char*, int) {
    const bool writes = mode[0] == 'w';
    const int descriptor = open(path, O_CLOEXEC | (writes ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY), kOwnerOnly);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = !writes || MakePrivate(descriptor) ? fdopen(descriptor, mode) : nullptr;
    if (stream) {
        std::setvbuf(stream, nullptr, _IONBF, 0);  // a stream's own buffer would never be wiped
    } else {
        close(descriptor);
    }
    return stream;
}

int _CV_stat(const char* path, struct stat* status, const char*, int) { return stat(path, status); }

int _CVunlink(const char* path, const char*, int) { return unlink(path); }

}  // namespace Util
