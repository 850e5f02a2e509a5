// memchr: the first of n bytes equal to the low byte of c.
#include <string.h>

extern "C" void *memchr(const void *s, int c, size_t n)
{
    auto *p = static_cast<const unsigned char *>(s);
    const auto ch = static_cast<unsigned char>(c);
    for (; n; --n, ++p)
        if (*p == ch)
            return const_cast<unsigned char *>(p);
    return nullptr;
}
