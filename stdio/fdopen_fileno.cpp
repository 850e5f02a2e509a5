// fdopen(), fileno(): a handle is its descriptor plus one.  fdopen starts a
// new stream on the descriptor: whatever an earlier one left (indicators,
// a pushed-back byte) is forgotten.  The mode is not looked at and the
// descriptor not checked; fdopen(-1) is the null handle.
#include <stdio.h>

#include "internal/stream_state.h"

extern "C" FILE *fdopen(int fd, const char *mode)
{
    (void)mode;
    FILE *stream = tarn::stream_of(fd);
    tarn::reset_state(stream);
    return stream;
}

extern "C" int fileno(FILE *stream)
{
    return tarn::descriptor_of(stream);
}

// There are no locks to leave out.
extern "C" int fileno_unlocked(FILE *stream) __attribute__((alias("fileno")));
