// strchr: the first byte equal to the low byte of c; the terminator takes
// part, so strchr(s, 0) finds the end of s.
#include <string.h>

extern "C" char *strchr(const char *s, int c)
{
    const auto ch = static_cast<char>(c);
    for (;; ++s) {
        if (*s == ch)
            return const_cast<char *>(s);
        if (!*s)
            return nullptr;
    }
}
