// What a stream keeps besides its descriptor: the end-of-file and error
// indicators and one byte of push-back, for descriptors 0 to 1023 only.
// They live in one static table indexed by descriptor (2 KiB, never
// allocated); a stream on a higher descriptor keeps no indicator and takes
// no push-back.  The indicators are only reported: reads always ask the
// kernel, whatever they say.
#ifndef TARN_INTERNAL_STREAM_STATE_H
#define TARN_INTERNAL_STREAM_STATE_H

#include <stdio.h>

namespace tarn {

constexpr unsigned STREAM_STATES = 1024;

constexpr unsigned char STREAM_EOF = 1;
constexpr unsigned char STREAM_ERROR = 2;
constexpr unsigned char STREAM_PUSHED = 4; // pushed_byte holds a byte for the next read

struct stream_state {
    unsigned char flags;
    unsigned char pushed_byte;
};

extern stream_state stream_states[STREAM_STATES];

// A handle is its descriptor plus one.
inline int descriptor_of(FILE *stream) { return static_cast<int>(reinterpret_cast<unsigned long>(stream)) - 1; }
inline FILE *stream_of(int fd) { return reinterpret_cast<FILE *>(static_cast<unsigned long>(fd + 1)); }

// The stream's state, or null for a handle whose descriptor has none (the
// null handle included: its descriptor -1 wraps past the table).
inline stream_state *state_of(FILE *stream)
{
    unsigned long index = reinterpret_cast<unsigned long>(stream) - 1;
    return index < STREAM_STATES ? &stream_states[index] : nullptr;
}

// Forgets what the descriptor's earlier stream left: indicators and
// push-back.  For the functions that open a stream or close one.
inline void reset_state(FILE *stream)
{
    if (stream_state *state = state_of(stream))
        state->flags = 0;
}

} // namespace tarn

#endif
