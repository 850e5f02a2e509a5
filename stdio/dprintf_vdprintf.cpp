// dprintf(), vdprintf(): the stream front-ends on a descriptor.  A stream is
// its descriptor plus one, so they are vfprintf on that handle, with all its
// handling of long results and write errors (a failure sets the error
// indicator of a stream on that descriptor, as any write there does).
#include <stdio.h>

#include "internal/stream_state.h"

extern "C" {

int vdprintf(int fd, const char *format, va_list ap) { return vfprintf(tarn::stream_of(fd), format, ap); }

int dprintf(int fd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(tarn::stream_of(fd), format, ap);
    va_end(ap);
    return n;
}

} // extern "C"
