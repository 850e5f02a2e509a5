// What the formatted-output front-ends return for an engine length.
#ifndef TARN_STDIO_FORMAT_RESULT_H
#define TARN_STDIO_FORMAT_RESULT_H

#include <errno.h>
#include <stdint.h>

namespace tarn {

// A result longer than INT_MAX characters has no count to return: -1 with
// EOVERFLOW (what the output holds by then is the front-end's to say).
inline int format_result(uint64_t length)
{
    if (length > 0x7fffffff) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<int>(length);
}

} // namespace tarn

#endif
