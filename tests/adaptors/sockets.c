/* Socket and waiting adaptors: send/recv with their flags, pselect/ppoll
 * with the signal-set size and the caller's own timeout record, and
 * bindresvport's choice of port. */
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "check.h"
#include "interrupt.h"

static void send_and_receive(void)
{
    int s[2];
    char buf[8];
    CHECK_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
    CHECK_EQ(send(s[0], "hello", 5, 0), 5);
    CHECK_EQ(recv(s[1], buf, sizeof buf, MSG_PEEK), 5); /* peeked: still there */
    CHECK_EQ(recv(s[1], buf, 2, 0), 2);
    CHECK(buf[0] == 'h' && buf[1] == 'e');
    CHECK_EQ(recv(s[1], buf, sizeof buf, 0), 3);
    CHECK(buf[0] == 'l' && buf[2] == 'o');
    errno = 0;
    CHECK_EQ(recv(s[1], buf, sizeof buf, MSG_DONTWAIT), -1);
    CHECK_EQ(errno, EAGAIN);
    /* MSG_NOSIGNAL reaches the kernel: no SIGPIPE ends the test here. */
    close(s[1]);
    errno = 0;
    CHECK_EQ(send(s[0], "x", 1, MSG_NOSIGNAL), -1);
    CHECK_EQ(errno, EPIPE);
    close(s[0]);
}

static const sigset_t no_signals = {{0, 0}};

static void waiting_with_masks(void)
{
    int p[2];
    pipe(p);
    fd_set readable;
    struct pollfd pfd = {p[0], POLLIN, 0};

    /* Nothing to read yet; a mask is passed with its size 8, which the
     * kernel would refuse were it anything else. */
    struct timespec zero = {0, 0};
    FD_ZERO(&readable);
    FD_SET(p[0], &readable);
    CHECK_EQ(pselect(p[0] + 1, &readable, NULL, NULL, &zero, &no_signals), 0);
    CHECK_EQ(ppoll(&pfd, 1, &zero, &no_signals), 0);
    CHECK_EQ(ppoll(&pfd, 1, &zero, NULL), 0);

    /* Readable at once: the kernel writes the time left into the caller's
     * own record, which a copy would hide. */
    write(p[1], "x", 1);
    struct timespec t = {5, 0};
    FD_ZERO(&readable);
    FD_SET(p[0], &readable);
    CHECK_EQ(pselect(p[0] + 1, &readable, NULL, NULL, &t, NULL), 1);
    CHECK(FD_ISSET(p[0], &readable));
    CHECK(t.tv_sec == 4 && t.tv_nsec > 0);
    t.tv_sec = 5;
    t.tv_nsec = 0;
    CHECK_EQ(ppoll(&pfd, 1, &t, &no_signals), 1);
    CHECK_EQ(pfd.revents, POLLIN);
    CHECK(t.tv_sec == 4 && t.tv_nsec > 0);

    /* The mask is applied for the wait: a pending SIGUSR1, blocked
     * otherwise, is let through and ends the wait with EINTR. */
    char c;
    CHECK_EQ(read(p[0], &c, 1), 1);
    pfd.revents = 0;
    CHECK_EQ(support_catch(SIGUSR1), 0);
    sigset_t usr1 = {{1u << (SIGUSR1 - 1), 0}};
    CHECK_EQ(sys_rt_sigprocmask(0 /* SIG_BLOCK */, &usr1, NULL, 8), 0);
    kill(getpid(), SIGUSR1);
    support_caught = 0;
    t.tv_sec = 5;
    FD_ZERO(&readable);
    FD_SET(p[0], &readable);
    errno = 0;
    CHECK_EQ(pselect(p[0] + 1, &readable, NULL, NULL, &t, &no_signals), -1);
    CHECK_EQ(errno, EINTR);
    CHECK_EQ(support_caught, 1);
    kill(getpid(), SIGUSR1);
    t.tv_sec = 5;
    errno = 0;
    CHECK_EQ(ppoll(&pfd, 1, &t, &no_signals), -1);
    CHECK_EQ(errno, EINTR);
    CHECK_EQ(support_caught, 2);
    CHECK_EQ(sys_rt_sigprocmask(1 /* SIG_UNBLOCK */, &usr1, NULL, 8), 0);
    close(p[0]);
    close(p[1]);
}

/* The two images' runs of this test may overlap: one binds UDP ports, the
 * other TCP ports, which are separate spaces. */
#ifdef __TARN_A4__
#define PORT_TYPE SOCK_STREAM
#else
#define PORT_TYPE SOCK_DGRAM
#endif

extern unsigned short next_reserved_port;

static int port_of(int fd, in_addr_t *address)
{
    struct sockaddr_in a;
    socklen_t length = sizeof a;
    getsockname(fd, (struct sockaddr *)&a, &length);
    if (address)
        *address = ntohl(a.sin_addr.s_addr);
    return ntohs(a.sin_port);
}

/* Whether some other socket holds the port: a bind to it fails. */
static int busy(int port, in_addr_t address)
{
    int fd = socket(AF_INET, PORT_TYPE, 0);
    struct sockaddr_in a = {AF_INET, htons(port), {htonl(address)}, {0}};
    errno = 0;
    int r = bind(fd, (struct sockaddr *)&a, sizeof a);
    close(fd);
    return r == -1 && errno == EADDRINUSE;
}

/* The ports tried before `to`, starting at `from` and wrapping from 1023 to
 * 768, were all busy. */
static int skipped_busy(int from, int to, in_addr_t address)
{
    for (int port = from; port != to; port = port == 1023 ? 768 : port + 1)
        if (!busy(port, address))
            return 0;
    return 1;
}

static void reserved_ports(void)
{
    /* Only AF_INET records: refused before any bind. */
    int s0 = socket(AF_INET, PORT_TYPE, 0);
    struct sockaddr_in six = {10, 0, {0}, {0}};
    errno = 0;
    CHECK_EQ(bindresvport(s0, &six), -1);
    CHECK_EQ(errno, EPFNOSUPPORT);
    CHECK_EQ(port_of(s0, NULL), 0);
    CHECK_EQ(next_reserved_port, 0);

    /* The first call starts at 768 + pid mod 256 and takes the first free
     * port from there, on any address. */
    int start = 768 + getpid() % 256;
    int s1 = socket(AF_INET, PORT_TYPE, 0);
    CHECK_EQ(bindresvport(s1, NULL), 0);
    in_addr_t address = 1;
    int p1 = port_of(s1, &address);
    CHECK(p1 >= 768 && p1 <= 1023);
    CHECK_EQ(address, INADDR_ANY);
    CHECK_EQ(next_reserved_port, p1);
    CHECK(skipped_busy(start, p1, INADDR_ANY));

    /* The next call starts at the port just bound, now busy. */
    int s2 = socket(AF_INET, PORT_TYPE, 0);
    CHECK_EQ(bindresvport(s2, NULL), 0);
    int p2 = port_of(s2, NULL);
    CHECK(p2 >= 768 && p2 <= 1023 && p2 != p1);
    CHECK_EQ(next_reserved_port, p2);
    CHECK(skipped_busy(p1, p2, INADDR_ANY));

    /* The caller's record gets the port; after 1023 comes 768. */
    int blocker = socket(AF_INET, PORT_TYPE, 0);
    struct sockaddr_in top = {AF_INET, htons(1023), {0}, {0}};
    bind(blocker, (struct sockaddr *)&top, sizeof top); /* if it fails, 1023 is busy anyway */
    next_reserved_port = 1023;
    int s3 = socket(AF_INET, PORT_TYPE, 0);
    struct sockaddr_in loopback = {AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {0}};
    CHECK_EQ(bindresvport(s3, &loopback), 0);
    int p3 = port_of(s3, &address);
    CHECK(p3 >= 768 && p3 < 1023);
    CHECK_EQ(ntohs(loopback.sin_port), p3);
    CHECK_EQ(address, INADDR_LOOPBACK);
    CHECK(skipped_busy(1023, p3, INADDR_LOOPBACK));

    /* A socket that cannot be bound at all: 256 failures, the last error. */
    errno = 0;
    CHECK_EQ(bindresvport(s1, NULL), -1);
    CHECK_EQ(errno, EINVAL);
    CHECK_EQ(port_of(s1, NULL), p1);

    close(s0);
    close(s1);
    close(s2);
    close(s3);
    close(blocker);
}

int main(void)
{
    send_and_receive();
    waiting_with_masks();
    reserved_ports();
    return check_done();
}
