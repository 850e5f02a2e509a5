/* The identities used for file-system access checks. */
#ifndef _TARN_SYS_FSUID_H
#define _TARN_SYS_FSUID_H

#include <bits/cdefs.h>
#include <bits/types.h>

__TARN_BEGIN_DECLS

/* Each returns the previous identity. */
int setfsuid(uid_t uid);
int setfsgid(gid_t gid);

__TARN_END_DECLS

#endif
