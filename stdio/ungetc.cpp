// ungetc(): one byte of push-back, which the next read of the stream returns
// before asking the kernel.  A second byte, EOF, or a descriptor past the
// state table is refused with EOF.  Pushing back clears the end-of-file
// indicator: there is a byte to read again.
#include <stdio.h>

#include "internal/stream_state.h"

extern "C" int ungetc(int c, FILE *stream)
{
    tarn::stream_state *state = tarn::state_of(stream);
    if (c == EOF || !state || (state->flags & tarn::STREAM_PUSHED))
        return EOF;
    state->pushed_byte = static_cast<unsigned char>(c);
    state->flags = (state->flags & ~tarn::STREAM_EOF) | tarn::STREAM_PUSHED;
    return state->pushed_byte;
}
