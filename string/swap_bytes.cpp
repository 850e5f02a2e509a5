// swap_bytes: exchanges two n-byte regions a byte at a time from the front
// (qsort's element swap).
#include <string.h>

extern "C" void swap_bytes(void *a, void *b, size_t n)
{
    auto *x = static_cast<unsigned char *>(a);
    auto *y = static_cast<unsigned char *>(b);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}
