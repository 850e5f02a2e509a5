// getpt, posix_openpt: open a new pseudo-terminal master.
#include <fcntl.h>
#include <stdlib.h>

extern "C" int posix_openpt(int flags)
{
    return open("/dev/ptmx", flags);
}

extern "C" int getpt(void)
{
    // Not close-on-exec, and never the caller's controlling terminal.
    return posix_openpt(O_RDWR | O_NOCTTY);
}
