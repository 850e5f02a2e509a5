// grantpt: devpts already gives the slave to the master's owner with the
// right mode, so there is nothing to grant; only the descriptor is checked.
#include <errno.h>
#include <stdlib.h>
#include <sys/ioctl.h>

extern "C" int grantpt(int fd)
{
    unsigned number;
    if (ioctl(fd, TIOCGPTN, &number) == 0)
        return 0;
    // A descriptor that is open but no master is an invalid argument here;
    // EBADF and the like stay as the kernel said.
    if (errno == ENOTTY)
        errno = EINVAL;
    return -1;
}
