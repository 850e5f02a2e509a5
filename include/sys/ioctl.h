/* Device control. */
#ifndef _TARN_SYS_IOCTL_H
#define _TARN_SYS_IOCTL_H

#include <bits/cdefs.h>

/* Terminal requests */
#define TCGETS     0x5401
#define TCSETS     0x5402
#define TCSETSW    0x5403
#define TCSETSF    0x5404
#define TCSBRK     0x5409
#define TCXONC     0x540a
#define TCFLSH     0x540b
#define TIOCEXCL   0x540c
#define TIOCNXCL   0x540d
#define TIOCSCTTY  0x540e
#define TIOCGPGRP  0x540f
#define TIOCSPGRP  0x5410
#define TIOCOUTQ   0x5411
#define TIOCSTI    0x5412
#define TIOCGWINSZ 0x5413
#define TIOCSWINSZ 0x5414
#define FIONREAD   0x541b
#define TIOCINQ    FIONREAD
#define FIONBIO    0x5421
#define TIOCNOTTY  0x5422
#define TIOCGSID   0x5429
#define FIONCLEX   0x5450
#define FIOCLEX    0x5451
#define FIOASYNC   0x5452
/* Pseudo-terminal masters: read the slave's number (an unsigned int),
 * set the slave's lock (an int, 0 unlocks). */
#define TIOCGPTN   0x80045430
#define TIOCSPTLCK 0x40045431

struct winsize {
	unsigned short ws_row;
	unsigned short ws_col;
	unsigned short ws_xpixel;
	unsigned short ws_ypixel;
};

__TARN_BEGIN_DECLS

/* Three fixed arguments, passed in registers: not variadic.  The macro
 * below lets the third be an integer or a pointer, or be left out (0): it
 * reaches the kernel as one 32-bit word either way. */
int ioctl(int fd, unsigned long request, void *argument);
#define __TARN_IOCTL(fd, request, argument, ...) \
	ioctl(fd, request, (void *)(unsigned long)(argument))
#define ioctl(...) __TARN_IOCTL(__VA_ARGS__, 0, 0)

__TARN_END_DECLS

#endif
