// readdir: the next record of the stream's buffer, refilled when empty.
#include <unistd.h>

#include "internal/dir_stream.h"

extern "C" struct dirent *readdir(DIR *dir)
{
    if (dir->bytes_left == 0) {
        // 0 is the end, negative an error with errno set; either way the
        // next call asks the kernel again.
        const ssize_t got = getdents64(dir->fd, dir->buffer, sizeof dir->buffer);
        if (got <= 0)
            return nullptr;
        dir->bytes_left = got;
        dir->next_record = dir->buffer;
    }
    auto *entry = reinterpret_cast<struct dirent *>(dir->next_record);
    dir->next_record += entry->d_reclen;
    dir->bytes_left -= entry->d_reclen;
    return entry;
}
