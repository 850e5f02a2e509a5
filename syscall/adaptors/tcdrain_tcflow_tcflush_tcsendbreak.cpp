// tcdrain(), tcflow(), tcflush(), tcsendbreak(): the kernel's terminal line
// requests, which take an integer as ioctl's argument.
#include <sys/ioctl.h>
#include <termios.h>

// TCSBRK with a non-zero argument sends no break: it only waits for the
// output to drain.
extern "C" int tcdrain(int fd) { return ioctl(fd, TCSBRK, 1); }

extern "C" int tcflow(int fd, int action) { return ioctl(fd, TCXONC, action); }

extern "C" int tcflush(int fd, int queue) { return ioctl(fd, TCFLSH, queue); }

// A break of the standard quarter second or so: the length asked for is the
// implementation's to choose when not 0, and this one has one length.
extern "C" int tcsendbreak(int fd, int duration)
{
    (void)duration;
    return ioctl(fd, TCSBRK, 0);
}
