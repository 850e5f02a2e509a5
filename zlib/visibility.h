/* Included first in every zlib source.  The library is compiled with
 * hidden visibility; what <zlib.h> declares (through ZEXTERN) is zlib's
 * interface and is exported, the rest of zlib stays inside the image. */
#define ZEXTERN extern __attribute__((visibility("default")))
