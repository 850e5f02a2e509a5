// memcmp: the first differing byte decides, by the difference of the two
// bytes taken as unsigned values.
#include <string.h>

extern "C" int memcmp(const void *a, const void *b, size_t n)
{
    auto *x = static_cast<const unsigned char *>(a);
    auto *y = static_cast<const unsigned char *>(b);
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i])
            return x[i] - y[i];
    return 0;
}
