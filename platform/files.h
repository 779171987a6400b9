// File access. Every call names the source position it comes from, for surroundings that trace file use.
#pragma once

#include <sys/stat.h>

#include <cstdio>

namespace Util {

/// A stream, of mode "rb" or "wb", for the caller to close; null when the file cannot be opened. It opens only a
/// regular file, and never waits for the other end of a FIFO or a device. A file that this writes is private to the
/// user, since requests and replies hold passwords and account data: it writes only a regular file that belongs to
/// the user and has no other name, and not through a symbolic link. Such a file that others could open is not written
/// but removed, emptied and made anew under its name, since they read on through what they opened whatever its mode is
/// later; it gives null when something else takes that name meanwhile.
std::FILE* _CVfopen(const char* path, const char* mode, const char* sourceFile = __builtin_FILE(),
                    int line = __builtin_LINE());

/// 0, with `status` filled, when the file exists.
int _CV_stat(const char* path, struct stat* status, const char* sourceFile = __builtin_FILE(),
             int line = __builtin_LINE());

/// 0, with `status` filled, for an open stream: the facts of the file that was opened, whatever its path names now.
int _CV_fstat(std::FILE* stream, struct stat* status, const char* sourceFile = __builtin_FILE(),
              int line = __builtin_LINE());

/// 0 when the file was deleted.
int _CVunlink(const char* path, const char* sourceFile = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace Util
