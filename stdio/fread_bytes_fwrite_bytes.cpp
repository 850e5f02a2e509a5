// fread_bytes(), fwrite_bytes(): move a whole count of bytes between a buffer
// and a descriptor, continuing short transfers.  These are the only places
// where stream data meets the kernel, so they keep the stream's indicators:
// end of file when a read meets it, error when a read or write fails.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

#include "internal/stream_state.h"

namespace tarn {
stream_state stream_states[STREAM_STATES];
}

namespace {

// One loop for both directions.  An interrupted call is not a failure: it is
// repeated, with errno put back to 0.  0 (end of file, or nothing more could
// be written) and any other error stop; a write that stops short is an error.
template <auto kernel_call, unsigned char at_zero, typename Byte>
inline size_t transfer(Byte *buf, size_t count, FILE *stream, size_t total)
{
    const int fd = tarn::descriptor_of(stream);
    while (count != 0) {
        const ssize_t moved = kernel_call(fd, buf, count);
        if (moved > 0) {
            buf += moved;
            count -= moved;
            total += moved;
        } else if (moved < 0 && errno == EINTR) {
            errno = 0;
        } else {
            if (tarn::stream_state *state = tarn::state_of(stream))
                state->flags |= moved == 0 ? at_zero : tarn::STREAM_ERROR;
            break;
        }
    }
    return total;
}

} // namespace

extern "C" size_t fread_bytes(void *buf, size_t count, FILE *stream)
{
    auto *at = static_cast<unsigned char *>(buf);
    size_t total = 0;
    // A byte pushed back by ungetc comes first.
    tarn::stream_state *state = tarn::state_of(stream);
    if (state && (state->flags & tarn::STREAM_PUSHED) && count != 0) {
        *at++ = state->pushed_byte;
        state->flags &= ~tarn::STREAM_PUSHED;
        --count;
        total = 1;
    }
    return transfer<read, tarn::STREAM_EOF>(at, count, stream, total);
}

extern "C" size_t fwrite_bytes(const void *buf, size_t count, FILE *stream)
{
    return transfer<write, tarn::STREAM_ERROR>(static_cast<const unsigned char *>(buf), count, stream, 0);
}
