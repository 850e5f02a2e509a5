// isatty: ask for the terminal's foreground group.  Whatever the kernel will
// not answer that for (a file, a socket, someone else's terminal) counts as
// no terminal.
#include <errno.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" int isatty(int fd)
{
    // Callers test isatty between a failure and its report: keep errno.
    const int saved = errno;
    int group;
    const int result = ioctl(fd, TIOCGPGRP, &group);
    errno = saved;
    return result == 0;
}
