// closedir: close the descriptor and free the stream, whatever close said.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include "internal/dir_stream.h"

extern "C" int closedir(DIR *dir)
{
    const int result = close(dir->fd);
    free(dir);
    return result;
}
