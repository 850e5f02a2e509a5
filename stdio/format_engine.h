// The formatted-output engine shared by the printf family.
//
// It compiles for the host as well as into the library (no system calls, no
// assembly), so tests and fuzzers can drive it with hand-built argument lists.
#ifndef TARN_STDIO_FORMAT_ENGINE_H
#define TARN_STDIO_FORMAT_ENGINE_H

#include <stdint.h>

#include "arg_list.h"

namespace tarn {

// Formats `format` and returns the length of the complete result, which may
// exceed what an int holds.  Of that result, the characters at offsets
// skip .. skip + cap - 1
// are stored at buf[0 .. cap - 1]; nothing else is stored and no NUL is
// added.  skip = 0 gives the usual bounded output; a front-end that cannot
// hold the whole result at once formats it again window by window.
// `error` is what %m prints the text of: errno as the front-end's caller
// left it, read before anything else can change it.
uint64_t format_window(char *buf, uint32_t cap, uint32_t skip, const char *format, arg_list args,
                       int error);

// vsnprintf's contract: at most size - 1 characters and a NUL (nothing at
// all when size is 0, so buf may then be null); returns the full length.
inline uint64_t format_bounded(char *buf, uint32_t size, const char *format, arg_list args, int error)
{
    uint64_t n = format_window(buf, size, 0, format, args, error);
    if (n < size)
        buf[n] = 0;
    else if (size != 0)
        buf[size - 1] = 0;
    return n;
}

} // namespace tarn

#endif
