#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Util {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// What was opened is looked at, not the path, which may name another file by now. It was opened without waiting, as
// the opening of a FIFO waits for its other end, and a regular file is read and written as usual from here on.
bool IsRegularFile(int descriptor, struct stat& status) {
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// A file with a second name could be any file of the user's, and one of another user's is read by that user, so
// neither is cut or written. The mode given to `open` is only for a new file. One of the user's own that takes no mode
// lies on a medium without modes, such as a memory stick.
bool IsPrivateFile(int descriptor, const struct stat& status) {
    if (status.st_uid != geteuid() || status.st_nlink != 1) return false;
    fchmod(descriptor, kOwnerOnly);
    return ftruncate(descriptor, 0) == 0;
}

}  // namespace

std::FILE* _CVfopen(const char* path, const char* mode, const char*, int) {
    const bool writes = mode[0] == 'w';
    const int flags = writes ? O_WRONLY | O_CREAT | O_NOFOLLOW : O_RDONLY;
    const int descriptor = open(path, O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags, kOwnerOnly);
    if (descriptor < 0) return nullptr;
    struct stat status;
    const bool isOpen = IsRegularFile(descriptor, status) && (!writes || IsPrivateFile(descriptor, status));
    std::FILE* stream = isOpen ? fdopen(descriptor, mode) : nullptr;
    if (stream) {
        std::setvbuf(stream, nullptr, _IONBF, 0);  // a stream's own buffer would never be wiped
    } else {
        close(descriptor);
    }
    return stream;
}

int _CV_stat(const char* path, struct stat* status, const char*, int) { return stat(path, status); }

int _CV_fstat(std::FILE* stream, struct stat* status, const char*, int) { return fstat(fileno(stream), status); }

int _CVunlink(const char* path, const char*, int) { return unlink(path); }

}  // namespace Util
