// memccpy: copies up to n bytes, stopping after the first one equal to the
// low byte of c; returns the place in dst just past that byte, or null.
#include <string.h>

extern "C" void *memccpy(void *dst, const void *src, int c, size_t n)
{
    auto *d = static_cast<unsigned char *>(dst);
    auto *s = static_cast<const unsigned char *>(src);
    const auto ch = static_cast<unsigned char>(c);
    for (; n; --n) {
        const unsigned char b = *s++;
        *d++ = b;
        if (b == ch)
            return d;
    }
    return nullptr;
}
