// tcgetsid(): the session of a controlling terminal, read through a pointer.
#include <sys/ioctl.h>
#include <termios.h>

extern "C" pid_t tcgetsid(int fd)
{
    pid_t session;
    return ioctl(fd, TIOCGSID, &session) < 0 ? -1 : session;
}
