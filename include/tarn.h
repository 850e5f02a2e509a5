/* The library's own extensions that no standard header carries. */
#ifndef _TARN_TARN_H
#define _TARN_TARN_H

#include <bits/cdefs.h>

__TARN_BEGIN_DECLS

/* Set at start-up from the auxiliary vector: the page size (0 when the kernel
 * gave none) and the index of its highest set bit. */
extern unsigned long page_size;
extern unsigned long page_shift;

__TARN_END_DECLS

#endif
