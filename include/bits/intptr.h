/* intptr_t on its own, for headers (such as <unistd.h>) that need it
 * without the whole of <stdint.h>. */
#ifndef _TARN_BITS_INTPTR_H
#define _TARN_BITS_INTPTR_H

typedef int intptr_t;

#endif
