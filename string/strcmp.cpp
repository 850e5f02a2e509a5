// strcmp: the first differing byte decides, as an unsigned difference.
#include <string.h>

extern "C" int strcmp(const char *s1, const char *s2)
{
    auto *a = reinterpret_cast<const unsigned char *>(s1);
    auto *b = reinterpret_cast<const unsigned char *>(s2);
    for (;; ++a, ++b) {
        const unsigned x = *a;
        if (x != *b || x == 0)
            return static_cast<int>(x) - *b;
    }
}
