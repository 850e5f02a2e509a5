// memmove: copies byte by byte in the direction that reads every source byte
// before the copy can overwrite it: forward when dst lies below src, backward
// otherwise (dst == src included, where either way leaves the data as it is).
#include <string.h>

extern "C" void *memmove(void *dst, const void *src, size_t n)
{
    auto *d = static_cast<unsigned char *>(dst);
    auto *s = static_cast<const unsigned char *>(src);
    if (reinterpret_cast<__UINTPTR_TYPE__>(d) < reinterpret_cast<__UINTPTR_TYPE__>(s)) {
        for (size_t i = 0; i < n; ++i)
            d[i] = s[i];
    } else {
        while (n) {
            --n;
            d[n] = s[n];
        }
    }
    return dst;
}
