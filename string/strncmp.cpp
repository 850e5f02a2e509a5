// strncmp: strcmp over at most n bytes.
#include <string.h>

extern "C" int strncmp(const char *s1, const char *s2, size_t n)
{
    auto *a = reinterpret_cast<const unsigned char *>(s1);
    auto *b = reinterpret_cast<const unsigned char *>(s2);
    for (size_t i = 0; i < n; ++i) {
        const unsigned x = a[i];
        if (x != b[i] || x == 0)
            return static_cast<int>(x) - b[i];
    }
    return 0;
}
