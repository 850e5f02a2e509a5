// cfgetospeed(), cfsetospeed() and their input twins.  The kernel record
// keeps one speed, a B constant in c_cflag, for both directions.
#include <errno.h>
#include <termios.h>

extern "C" {

speed_t cfgetospeed(const struct termios *t) { return t->c_cflag & CBAUD; }
speed_t cfgetispeed(const struct termios *t) { return t->c_cflag & CBAUD; }

int cfsetospeed(struct termios *t, speed_t speed)
{
    // A plain number such as 9600 is not a B constant.
    if (speed & ~CBAUD) {
        errno = EINVAL;
        return -1;
    }
    t->c_cflag = (t->c_cflag & ~CBAUD) | speed;
    return 0;
}

// An input speed of 0 means "the same as the output speed": nothing to do.
int cfsetispeed(struct termios *t, speed_t speed) { return speed == 0 ? 0 : cfsetospeed(t, speed); }

} // extern "C"
