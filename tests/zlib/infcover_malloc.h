/* Forced into zlib's test/infcover.c: the test takes a null result of
 * malloc(0) for a failure (its inflate cases with no output space ask for
 * zero bytes), while tarn's malloc(0) gives null by design.  Asking for at
 * least one byte keeps the test about inflate. */
#include <stdlib.h>

static inline void *infcover_malloc(size_t size)
{
    return malloc(size ? size : 1);
}
#define malloc(size) infcover_malloc(size)
