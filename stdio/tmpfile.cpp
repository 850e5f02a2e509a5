// tmpfile(): a new file in /tmp, open for reading and writing, whose name is
// gone at once, so the file goes when its last descriptor closes.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" FILE *tmpfile(void)
{
    char name[] = "/tmp/tmpfile-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        return nullptr;
    unlink(name);
    return fdopen(fd, "w+");
}
