// ptsname: the path of a master's slave, in a buffer the next call reuses.
#include <stdio.h>
#include <stdlib.h>
#include <sys/ioctl.h>

// "/dev/pts/4294967295" is 19 characters: room to spare.
static char ptsname_buffer[32];

extern "C" char *ptsname(int fd)
{
    unsigned number;
    if (ioctl(fd, TIOCGPTN, &number) != 0)
        return nullptr;
    snprintf(ptsname_buffer, sizeof ptsname_buffer, "/dev/pts/%u", number);
    return ptsname_buffer;
}
