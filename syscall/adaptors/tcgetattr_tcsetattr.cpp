// tcgetattr(), tcsetattr(): TCGETS and TCSETS on the kernel's own termios
// record, which <termios.h> declares as it is.
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>

extern "C" int tcgetattr(int fd, struct termios *attributes) { return ioctl(fd, TCGETS, attributes); }

extern "C" int tcsetattr(int fd, int action, const struct termios *attributes)
{
    // TCSANOW, TCSADRAIN and TCSAFLUSH are TCSETS, TCSETSW and TCSETSF.
    if (static_cast<unsigned>(action) > TCSAFLUSH) {
        errno = EINVAL;
        return -1;
    }
    return ioctl(fd, TCSETS + action, attributes);
}
