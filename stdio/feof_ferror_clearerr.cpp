// feof(), ferror(), clearerr(): the indicators the reads and writes set.
// They report what happened and decide nothing: a read after end of file
// still asks the kernel.  A stream on a descriptor past the state table
// keeps no indicator and reports none.
#include <stdio.h>

#include "internal/stream_state.h"

namespace {

inline int indicator(FILE *stream, unsigned char bit)
{
    const tarn::stream_state *state = tarn::state_of(stream);
    return state ? state->flags & bit : 0;
}

} // namespace

extern "C" int feof(FILE *stream) { return indicator(stream, tarn::STREAM_EOF); }

extern "C" int ferror(FILE *stream) { return indicator(stream, tarn::STREAM_ERROR); }

// Both indicators; a pushed-back byte stays.
extern "C" void clearerr(FILE *stream)
{
    if (tarn::stream_state *state = tarn::state_of(stream))
        state->flags &= tarn::STREAM_PUSHED;
}

// There are no locks to leave out.
extern "C" int feof_unlocked(FILE *stream) __attribute__((alias("feof")));
extern "C" int ferror_unlocked(FILE *stream) __attribute__((alias("ferror")));
extern "C" void clearerr_unlocked(FILE *stream) __attribute__((alias("clearerr")));
