// opendir: open a directory and give it a stream block.
#include <fcntl.h>
#include <stdlib.h>

#include "internal/dir_stream.h"

extern "C" DIR *opendir(const char *name)
{
    auto *dir = static_cast<DIR *>(malloc(sizeof(DIR)));
    if (!dir)
        return nullptr;
    // O_DIRECTORY makes the kernel refuse anything else (ENOTDIR).  The
    // descriptor is the stream's own: a program this process execs should
    // not inherit it.
    dir->fd = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir->fd < 0) {
        free(dir);
        return nullptr;
    }
    dir->bytes_left = 0;
    return dir;
}
