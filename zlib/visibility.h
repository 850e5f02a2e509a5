/* Included first in every zlib source.  The library is compiled with
 * hidden visibility; what <zlib.h> declares (through ZEXTERN) is zlib's
 * interface and is exported.  Everything else stays inside the image,
 * including the functions zlib's private headers declare with ZEXTERN but
 * <zlib.h> does not offer programs here (the *64 variants: off_t is
 * already 64-bit), so ZEXTERN is plain extern again after <zlib.h>. */
#define ZEXTERN extern __attribute__((visibility("default")))
#include <zlib.h>
#undef ZEXTERN
#define ZEXTERN extern
