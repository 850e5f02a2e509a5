// strcmp: the first differing byte decides, as an unsigned difference.  No
// string is as long as the address space, so a limit of SIZE_MAX bytes
// never cuts a comparison short.
#include <string.h>

extern "C" int strcmp(const char *s1, const char *s2)
{
    return strncmp(s1, s2, ~size_t{0});
}
