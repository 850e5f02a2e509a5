/* Copying between descriptors inside the kernel. */
#ifndef _TARN_SYS_SENDFILE_H
#define _TARN_SYS_SENDFILE_H

#include <bits/cdefs.h>
#include <bits/types.h>

__TARN_BEGIN_DECLS

/* A non-null offset is read from and advanced instead of the file offset
 * of in_fd.  The offset is 64-bit. */
ssize_t sendfile(int out_fd, int in_fd, off_t *offset, size_t count);

__TARN_END_DECLS

#endif
