// isatty: ask for the terminal's settings, as tcgetattr does.  Every
// terminal answers that, whether or not it is this process's controlling
// terminal (an init reading /dev/console before it has one, a program handed
// a pty slave); files, sockets and closed descriptors do not.
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

extern "C" int isatty(int fd)
{
    // Callers test isatty between a failure and its report: keep errno.
    const int saved = errno;
    struct termios settings;
    const int result = ioctl(fd, TCGETS, &settings);
    errno = saved;
    return result == 0;
}
