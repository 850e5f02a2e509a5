// setvbuf(), setbuf(): streams are descriptors and keep no buffer, so every
// mode is already in force as far as it matters: each output is one write.
#include <errno.h>
#include <stdio.h>

extern "C" int setvbuf(FILE *stream, char *buffer, int mode, size_t size)
{
    (void)stream;
    (void)buffer;
    (void)size;
    if (mode != _IOFBF && mode != _IOLBF && mode != _IONBF) {
        errno = EINVAL;
        return -1;
    }
    return 0;
}

extern "C" void setbuf(FILE *stream, char *buffer)
{
    (void)stream;
    (void)buffer;
}
