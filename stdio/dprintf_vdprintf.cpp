// dprintf(), vdprintf(): the stream front-ends on a descriptor.  A stream is
// its descriptor plus one, so they are vfprintf on that handle, with all its
// handling of long results and write errors.
#include <stdio.h>

extern "C" {

int vdprintf(int fd, const char *format, va_list ap) { return vfprintf(fdopen(fd, "w"), format, ap); }

int dprintf(int fd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(fdopen(fd, "w"), format, ap);
    va_end(ap);
    return n;
}

} // extern "C"
