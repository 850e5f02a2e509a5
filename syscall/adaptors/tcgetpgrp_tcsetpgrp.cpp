// tcgetpgrp(), tcsetpgrp(): the terminal's foreground process group, which
// the kernel reads and writes through a pointer.
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

extern "C" pid_t tcgetpgrp(int fd)
{
    pid_t group;
    return ioctl(fd, TIOCGPGRP, &group) < 0 ? -1 : group;
}

extern "C" int tcsetpgrp(int fd, pid_t group) { return ioctl(fd, TIOCSPGRP, &group); }
