// open_cloexec(): open, then mark the descriptor close-on-exec.  The mark is
// best effort: the descriptor is returned whether fcntl succeeded or not.
#include <fcntl.h>

extern "C" int open_cloexec(const char *path, int flags, mode_t mode)
{
    const int fd = open(path, flags, static_cast<unsigned>(mode));
    if (fd >= 0)
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}
