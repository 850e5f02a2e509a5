#include <stddef.h>
/* Round trip through zlib; returns the compressed size, 0 on failure. */
size_t round_trip(const char *text, char *copy, size_t copy_size);
