// fdopendir: a directory stream over a descriptor the caller opened.
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "internal/dir_stream.h"

extern "C" DIR *fdopendir(int fd)
{
    // Refused now, not at the first readdir: fstat gives EBADF for a
    // descriptor that is not open.
    struct stat st;
    if (fstat(fd, &st) < 0)
        return nullptr;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return nullptr;
    }
    auto *dir = static_cast<DIR *>(malloc(sizeof(DIR)));
    if (!dir)
        return nullptr;
    dir->fd = fd;
    dir->bytes_left = 0;
    return dir;
}
