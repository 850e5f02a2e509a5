/* Waiting for descriptors with poll. */
#ifndef _TARN_POLL_H
#define _TARN_POLL_H

#include <bits/cdefs.h>
#include <bits/time.h>
#include <bits/sigset.h>

/* Bits for events and revents; POLLERR, POLLHUP and POLLNVAL are reported in revents even when
   events does not ask for them. */
#define POLLIN     0x0001
#define POLLPRI    0x0002
#define POLLOUT    0x0004
#define POLLERR    0x0008
#define POLLHUP    0x0010
#define POLLNVAL   0x0020
#define POLLRDNORM 0x0040
#define POLLRDBAND 0x0080
#define POLLWRNORM 0x0100
#define POLLWRBAND 0x0200
#define POLLMSG    0x0400
#define POLLRDHUP  0x2000

typedef unsigned long nfds_t;

/* One entry per descriptor: the caller sets fd and events, and poll fills revents; an entry with a
   negative fd is skipped and its revents set to 0. */
struct pollfd {
	int fd;
	short events;
	short revents;
};

__TARN_BEGIN_DECLS

int poll(struct pollfd *fds, nfds_t count, int timeout_ms);
/* A null timeout waits without limit; sigmask, when not null, is the signal mask for the length of
   the wait only. */
int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout,
	  const sigset_t *sigmask);

__TARN_END_DECLS

#endif
