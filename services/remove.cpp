// remove: a file by unlink, an empty directory by rmdir.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

extern "C" int remove(const char *path)
{
    // Only EISDIR means "this is a directory"; any other failure of unlink
    // is the answer.
    const int result = unlink(path);
    if (result != 0 && errno == EISDIR)
        return rmdir(path);
    return result;
}
