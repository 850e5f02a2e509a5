/* Scatter and gather input and output. */
#ifndef _TARN_SYS_UIO_H
#define _TARN_SYS_UIO_H

#include <bits/cdefs.h>
#include <bits/types.h>

#define UIO_MAXIOV 1024

/* One buffer of iov_len bytes at iov_base; readv and writev fill or drain the entries in array
   order. */
struct iovec {
	void *iov_base;
	size_t iov_len;
};

__TARN_BEGIN_DECLS

ssize_t readv(int fd, const struct iovec *vector, int count);
ssize_t writev(int fd, const struct iovec *vector, int count);

__TARN_END_DECLS

#endif
