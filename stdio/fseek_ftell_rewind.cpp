// fseeko(), fseek(), ftello(), ftell(), rewind(): the stream's position is
// the descriptor's, less the byte ungetc pushed back, which the reader has
// yet to see.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <unistd.h>

#include "internal/stream_state.h"

namespace {

inline bool has_pushed(const tarn::stream_state *state)
{
    return state && (state->flags & tarn::STREAM_PUSHED);
}

} // namespace

// A move relative to the current position counts from the position ftello
// reports.  Success drops the pushed-back byte and the end-of-file
// indicator; the error indicator stays, so a failed write before the move
// is still reported after it.  (fseek and ftell call fseeko and ftello
// rather than each carrying a copy.)
extern "C" [[gnu::noinline]] int fseeko(FILE *stream, off_t offset, int whence)
{
    tarn::stream_state *state = tarn::state_of(stream);
    if (whence == SEEK_CUR && has_pushed(state))
        --offset;
    if (lseek(tarn::descriptor_of(stream), offset, whence) == -1)
        return -1;
    if (state)
        state->flags &= tarn::STREAM_ERROR;
    return 0;
}

extern "C" int fseek(FILE *stream, long offset, int whence)
{
    return fseeko(stream, offset, whence);
}

// A byte pushed back at offset 0 has no position before it: it counts 0.
extern "C" [[gnu::noinline]] off_t ftello(FILE *stream)
{
    off_t at = lseek(tarn::descriptor_of(stream), 0, SEEK_CUR);
    if (at > 0 && has_pushed(tarn::state_of(stream)))
        --at;
    return at;
}

// A position past LONG_MAX does not fit the result: -1 with EOVERFLOW
// rather than its low bits.
extern "C" long ftell(FILE *stream)
{
    off_t at = ftello(stream);
    if (at > LONG_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<long>(at);
}

// Back to the start with both indicators and the pushed-back byte gone,
// even where the descriptor cannot seek (a pipe): errno tells of that, and
// is left alone on success.
extern "C" void rewind(FILE *stream)
{
    (void)lseek(tarn::descriptor_of(stream), 0, SEEK_SET);
    tarn::reset_state(stream);
}
