// dirfd, rewinddir: the stream's descriptor, and reading it from the start.
#include <unistd.h>

#include "internal/dir_stream.h"

extern "C" int dirfd(DIR *dir) { return dir->fd; }

extern "C" void rewinddir(DIR *dir)
{
    // The records still buffered belong to the old position: drop them, so
    // the next readdir asks the kernel from the first entry.
    lseek(dir->fd, 0, SEEK_SET);
    dir->bytes_left = 0;
}
