/* Advisory locks on whole files. */
#ifndef _TARN_SYS_FILE_H
#define _TARN_SYS_FILE_H

#include <bits/cdefs.h>

#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4  /* or-ed in: fail with EWOULDBLOCK instead of waiting */
#define LOCK_UN 8

__TARN_BEGIN_DECLS

int flock(int fd, int operation);

__TARN_END_DECLS

#endif
