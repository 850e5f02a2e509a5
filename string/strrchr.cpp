// strrchr: the last byte equal to the low byte of c; the terminator does not
// take part, so strrchr(s, 0) is null.
#include <string.h>

extern "C" char *strrchr(const char *s, int c)
{
    const auto ch = static_cast<char>(c);
    const char *found = nullptr;
    for (; *s; ++s)
        if (*s == ch)
            found = s;
    return const_cast<char *>(found);
}
