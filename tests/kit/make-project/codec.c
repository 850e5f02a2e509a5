/*
 * Compresses a text, cut to 63 bytes and kept with its terminator, then inflates it into the
 * caller's buffer.
 */
#include <string.h>
#include <zlib.h>
#include "codec.h"

size_t round_trip(const char *text, char *copy, size_t copy_size)
{
    unsigned char packed[256];
    /* uncompress reads copy_len as the room in copy and overwrites it with the length written. */
    uLongf packed_size = sizeof packed, copy_len = copy_size;
    /* A local array and a string copy: what -fstack-protector-strong guards. */
    char scratch[64];
    strncpy(scratch, text, sizeof scratch - 1);
    scratch[sizeof scratch - 1] = 0;
    if (compress(packed, &packed_size, (const Bytef *)scratch, strlen(scratch) + 1) != Z_OK)
        return 0;
    if (uncompress((Bytef *)copy, &copy_len, packed, packed_size) != Z_OK)
        return 0;
    return packed_size;
}
