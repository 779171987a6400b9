#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Util {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Only a regular file of the user's own with no other name is written: a link could name any file of the user's, a
// file of another user's is read by that user, and the opening of a FIFO waits for its reader. Nothing is cut or
// written before that is known. The mode given to `open` is only for a new file. One of the user's own that takes no
// mode lies on a medium without modes, such as a memory stick.
bool IsPrivateRegularFile(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if (status.st_uid != geteuid() || status.st_nlink != 1) return false;
    fchmod(descriptor, kOwnerOnly);
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0 && ftruncate(descriptor, 0) == 0;
}

}  // namespace

std::FILE* _CVfopen(const char* path, const char* mode, const char*, int) {
    const bool writes = mode[0] == 'w';
    const int flags = writes ? O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK : O_RDONLY;
    const int descriptor = open(path, O_CLOEXEC | flags, kOwnerOnly);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = !writes || IsPrivateRegularFile(descriptor) ? fdopen(descriptor, mode) : nullptr;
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
