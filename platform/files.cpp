#include "platform/files.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Util {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kNotOwnersModes = S_IRWXG | S_IRWXO;

int Closed(int descriptor) {
    close(descriptor);
    return -1;
}

// What was opened is looked at, not the path, which may name another file by now. It was opened without waiting, as
// the opening of a FIFO waits for its other end, and a regular file is read and written as usual from here on.
bool IsRegularFile(int descriptor, struct stat& status) {
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// The folder that holds `path`, open only to name files in it, so that all that is done to the file's name is done in
// one folder whatever the path names meanwhile; `name` is then the file's name in it.
int OpenFolderOf(const char* path, const char*& name) {
    const char* slash = std::strrchr(path, '/');
    name = slash ? slash + 1 : path;
    char folder[PATH_MAX] = ".";
    if (slash) {
        const size_t length = slash == path ? 1 : slash - path;
        if (length >= sizeof folder) {
            errno = ENAMETOOLONG;
            return -1;
        }
        std::memcpy(folder, path, length);
        folder[length] = '\0';
    }
    return open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Another user who opened the file while its mode let them reads on through what they opened whatever its mode is
// now, so the file that was looked at is removed, then emptied of what an earlier program left, and a new one is made
// under its name. The name is removed only while it still names that file, which stays open until then so that no
// other file can take its number. Whatever is put in its place before the new file is made keeps that from being made.
int Renew(int folder, const char* name, int descriptor, const struct stat& status) {
    struct stat named;
    const bool isRemoved = fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == status.st_dev &&
                           named.st_ino == status.st_ino && unlinkat(folder, name, 0) == 0;
    if (isRemoved) ftruncate(descriptor, 0);
    close(descriptor);
    if (!isRemoved) return -1;
    const int flags = O_CLOEXEC | O_NOCTTY | O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    const int renewed = openat(folder, name, flags, kOwnerOnly);
    if (renewed >= 0) fchmod(renewed, kOwnerOnly);
    return renewed;
}

// A file with a second name could be any file of the user's, and one of another user's is read by that user, so
// neither is cut or written. One that no other user could open is written in place, and any other is made anew. The
// mode given to `openat` is only for a new file. One of the user's own that takes no mode lies on a medium without
// modes, such as a memory stick, whose files are made anew each time if they show modes for others.
int OpenPrivatelyIn(int folder, const char* name) {
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_WRONLY | O_CREAT | O_NOFOLLOW;
    const int descriptor = openat(folder, name, flags, kOwnerOnly);
    if (descriptor < 0) return -1;
    struct stat status;
    if (!IsRegularFile(descriptor, status) || status.st_uid != geteuid() || status.st_nlink != 1) {
        return Closed(descriptor);
    }
    if ((status.st_mode & kNotOwnersModes) != 0) return Renew(folder, name, descriptor, status);
    fchmod(descriptor, kOwnerOnly);
    return ftruncate(descriptor, 0) == 0 ? descriptor : Closed(descriptor);
}

int OpenPrivately(const char* path) {
    const char* name;
    const int folder = OpenFolderOf(path, name);
    if (folder < 0) return -1;
    const int descriptor = OpenPrivatelyIn(folder, name);
    close(folder);
    return descriptor;
}

}  // namespace

std::FILE* _CVfopen(const char* path, const char* mode, const char*, int) {
    const bool writes = mode[0] == 'w';
    const int descriptor = writes ? OpenPrivately(path) : open(path, O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_RDONLY);
    if (descriptor < 0) return nullptr;
    struct stat status;
    std::FILE* stream = writes || IsRegularFile(descriptor, status) ? fdopen(descriptor, mode) : nullptr;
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
