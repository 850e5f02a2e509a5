/* Waiting for descriptors with select.  An fd_set holds 1024 descriptors
 * as 32 words, descriptor n at bit n % 32 of word n / 32: the kernel's
 * own bitmap. */
#ifndef _TARN_SYS_SELECT_H
#define _TARN_SYS_SELECT_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/time.h>
#include <bits/sigset.h>

#define FD_SETSIZE 1024

typedef struct {
	unsigned long fds_bits[FD_SETSIZE / 32];
} fd_set;

#define FD_SET(fd, set) \
	((void)((set)->fds_bits[(unsigned)(fd) / 32] |= 1UL << ((unsigned)(fd) % 32)))
#define FD_CLR(fd, set) \
	((void)((set)->fds_bits[(unsigned)(fd) / 32] &= ~(1UL << ((unsigned)(fd) % 32))))
#define FD_ISSET(fd, set) \
	(((set)->fds_bits[(unsigned)(fd) / 32] >> ((unsigned)(fd) % 32)) & 1)
#define FD_ZERO(set) \
	do { \
		unsigned int __fd_word; \
		for (__fd_word = 0; __fd_word < FD_SETSIZE / 32; __fd_word++) \
			(set)->fds_bits[__fd_word] = 0; \
	} while (0)

__TARN_BEGIN_DECLS

/* The timeout is in seconds and microseconds, and the kernel writes the
 * time left back into it. */
int select(int nfds, fd_set *readset, fd_set *writeset, fd_set *exceptset,
	   struct timeval *timeout);
/* The timeout record itself (not a copy) goes to the kernel. */
int pselect(int nfds, fd_set *readset, fd_set *writeset, fd_set *exceptset,
	    const struct timespec *timeout, const sigset_t *sigmask);

__TARN_END_DECLS

#endif
