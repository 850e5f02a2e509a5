// fclose(), fflush().  Closing ends the stream: its indicators and a
// pushed-back byte go with it.  There is no buffer to flush.
#include <stdio.h>
#include <unistd.h>

#include "internal/stream_state.h"

extern "C" int fclose(FILE *stream)
{
    tarn::reset_state(stream);
    return close(tarn::descriptor_of(stream));
}

extern "C" int fflush(FILE *stream)
{
    (void)stream;
    return 0;
}

// There are no locks to leave out.
extern "C" int fflush_unlocked(FILE *stream) __attribute__((alias("fflush")));
