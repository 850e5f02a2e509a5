// creat(): open for writing, created and truncated.  The second image has
// no creat at all.
#include <fcntl.h>

#include "internal/variant.h"

#if TARN_HAS_CREAT
extern "C" int creat(const char *path, mode_t mode)
{
    return open(path, O_CREAT | O_WRONLY | O_TRUNC, static_cast<unsigned>(mode));
}
#endif
