/* Group identities. */
#ifndef _TARN_GRP_H
#define _TARN_GRP_H

#include <bits/cdefs.h>
#include <bits/types.h>

__TARN_BEGIN_DECLS

/* Sets the supplementary groups: an array of count 32-bit ids. */
int setgroups(size_t count, const gid_t *list);

__TARN_END_DECLS

#endif
