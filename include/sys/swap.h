/* Swap areas. */
#ifndef _TARN_SYS_SWAP_H
#define _TARN_SYS_SWAP_H

#include <bits/cdefs.h>

/* Flags of swapon: SWAP_FLAG_PREFER with a priority in the low bits. */
#define SWAP_FLAG_PREFER     0x8000
#define SWAP_FLAG_PRIO_MASK  0x7fff
#define SWAP_FLAG_PRIO_SHIFT 0
#define SWAP_FLAG_DISCARD    0x10000

__TARN_BEGIN_DECLS

int swapon(const char *path, int flags);
int swapoff(const char *path);

__TARN_END_DECLS

#endif
