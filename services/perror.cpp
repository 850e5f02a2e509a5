// perror: "s: text of errno" on standard error.
#include <errno.h>
#include <stdio.h>
#include <string.h>

extern "C" void perror(const char *s)
{
    // The prefix is printed as given, a null one as the formatter prints a
    // null string.  A failed write is ignored and must not disturb errno:
    // the caller may still be looking at the number it just reported.
    int saved = errno;
    fprintf(stderr, "%s: %s\n", s, strerror(saved));
    errno = saved;
}
