// unlockpt: clear the slave's lock so that it can be opened.
#include <stdlib.h>
#include <sys/ioctl.h>

extern "C" int unlockpt(int fd)
{
    int lock = 0;
    return ioctl(fd, TIOCSPTLCK, &lock);
}
