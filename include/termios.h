/* Terminal attributes.  struct termios is the kernel's own record, which
 * TCGETS and TCSETS read and write directly; the functions are small
 * adaptors over ioctl. */
#ifndef _TARN_TERMIOS_H
#define _TARN_TERMIOS_H

#include <bits/cdefs.h>
#include <bits/types.h>

typedef unsigned char cc_t;
typedef unsigned int speed_t;
typedef unsigned int tcflag_t;

#define NCCS 19

struct termios {
	tcflag_t c_iflag;
	tcflag_t c_oflag;
	tcflag_t c_cflag;
	tcflag_t c_lflag;
	cc_t c_line;
	cc_t c_cc[NCCS];
};

/* Indexes of c_cc */
#define VINTR    0
#define VQUIT    1
#define VERASE   2
#define VKILL    3
#define VEOF     4
#define VTIME    5
#define VMIN     6
#define VSWTC    7
#define VSTART   8
#define VSTOP    9
#define VSUSP    10
#define VEOL     11
#define VREPRINT 12
#define VDISCARD 13
#define VWERASE  14
#define VLNEXT   15
#define VEOL2    16

/* c_iflag */
#define IGNBRK  0000001
#define BRKINT  0000002
#define IGNPAR  0000004
#define PARMRK  0000010
#define INPCK   0000020
#define ISTRIP  0000040
#define INLCR   0000100
#define IGNCR   0000200
#define ICRNL   0000400
#define IUCLC   0001000
#define IXON    0002000
#define IXANY   0004000
#define IXOFF   0010000
#define IMAXBEL 0020000
#define IUTF8   0040000

/* c_oflag */
#define OPOST  0000001
#define OLCUC  0000002
#define ONLCR  0000004
#define OCRNL  0000010
#define ONOCR  0000020
#define ONLRET 0000040
#define OFILL  0000100
#define OFDEL  0000200

/* c_cflag: the speed, then the line settings */
#define CBAUD    0010017
#define B0       0000000
#define B50      0000001
#define B75      0000002
#define B110     0000003
#define B134     0000004
#define B150     0000005
#define B200     0000006
#define B300     0000007
#define B600     0000010
#define B1200    0000011
#define B1800    0000012
#define B2400    0000013
#define B4800    0000014
#define B9600    0000015
#define B19200   0000016
#define B38400   0000017
#define CBAUDEX  0010000
#define B57600   0010001
#define B115200  0010002
#define B230400  0010003
#define B460800  0010004
#define B500000  0010005
#define B576000  0010006
#define B921600  0010007
#define B1000000 0010010
#define B1152000 0010011
#define B1500000 0010012
#define B2000000 0010013
#define B2500000 0010014
#define B3000000 0010015
#define B3500000 0010016
#define B4000000 0010017
#define CSIZE    0000060
#define CS5      0000000
#define CS6      0000020
#define CS7      0000040
#define CS8      0000060
#define CSTOPB   0000100
#define CREAD    0000200
#define PARENB   0000400
#define PARODD   0001000
#define HUPCL    0002000
#define CLOCAL   0004000
#define CRTSCTS  020000000000

/* c_lflag */
#define ISIG    0000001
#define ICANON  0000002
#define XCASE   0000004
#define ECHO    0000010
#define ECHOE   0000020
#define ECHOK   0000040
#define ECHONL  0000100
#define NOFLSH  0000200
#define TOSTOP  0000400
#define ECHOCTL 0001000
#define ECHOPRT 0002000
#define ECHOKE  0004000
#define FLUSHO  0010000
#define PENDIN  0040000
#define IEXTEN  0100000
#define EXTPROC 0200000

/* When tcsetattr's change takes effect */
#define TCSANOW   0
#define TCSADRAIN 1
#define TCSAFLUSH 2

/* tcflush's queues */
#define TCIFLUSH  0
#define TCOFLUSH  1
#define TCIOFLUSH 2

/* tcflow's actions: suspend or resume output, send STOP or START */
#define TCOOFF 0
#define TCOON  1
#define TCIOFF 2
#define TCION  3

__TARN_BEGIN_DECLS

int tcgetattr(int fd, struct termios *attributes);
/* TCSANOW, TCSADRAIN (after output drains) or TCSAFLUSH (also dropping
 * pending input); any other action fails with EINVAL. */
int tcsetattr(int fd, int action, const struct termios *attributes);
/* Raw input and output: no echo, no line editing, no signals from keys,
 * no translation, 8-bit characters, reads return after one byte. */
void cfmakeraw(struct termios *attributes);
/* One speed serves input and output: the B constants in c_cflag.  Setting
 * a value that is not one of them fails with EINVAL; an input speed of 0
 * means "as the output". */
speed_t cfgetospeed(const struct termios *attributes);
speed_t cfgetispeed(const struct termios *attributes);
int cfsetospeed(struct termios *attributes, speed_t speed);
int cfsetispeed(struct termios *attributes, speed_t speed);
/* Line control, each one ioctl: tcflush drops input not yet read, output
 * not yet sent, or both; tcdrain waits until the output has gone out;
 * tcflow suspends or resumes output or input; tcsendbreak sends a break of
 * the kernel's standard length whatever the duration. */
int tcflush(int fd, int queue);
int tcdrain(int fd);
int tcflow(int fd, int action);
int tcsendbreak(int fd, int duration);
/* The session of the terminal open on fd, when it is the caller's
 * controlling terminal (else -1 with ENOTTY). */
pid_t tcgetsid(int fd);
/* tcgetpgrp and tcsetpgrp, the terminal's foreground process group, are
 * declared in <unistd.h>, where programs look for them. */

__TARN_END_DECLS

#endif
