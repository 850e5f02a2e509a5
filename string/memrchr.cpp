// memrchr: the last of n bytes equal to the low byte of c, scanning down.
#include <string.h>

extern "C" void *memrchr(const void *s, int c, size_t n)
{
    auto *p = static_cast<const unsigned char *>(s);
    const auto ch = static_cast<unsigned char>(c);
    while (n) {
        --n;
        if (p[n] == ch)
            return const_cast<unsigned char *>(p + n);
    }
    return nullptr;
}
