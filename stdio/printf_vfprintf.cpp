// The stream front-ends.  A result is formatted into a buffer on the stack and
// written with one fwrite_bytes, which carries on after short and interrupted
// writes.  A result too long for the buffer is formatted again into a heap
// block of its exact size, still one write; should that allocation fail, the
// result is written window by window through the stack buffer, the format
// walked again for each window.  Nothing of the result is dropped.
//
// The result is the length written, or -1 when it could not all be written
// (errno from the kernel; some of it may have gone out) or when it is longer
// than INT_MAX (EOVERFLOW; nothing is written).
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "format_engine.h"
#include "format_result.h"

namespace {

constexpr uint32_t STACK_BUFFER = 32768;

size_t write_result(FILE *stream, char *buffer, uint32_t length, const char *format, va_list ap,
                    int error)
{
    if (char *whole = static_cast<char *>(malloc(length))) {
        tarn::format_window(whole, length, 0, format, tarn::arg_list(ap), error);
        size_t written = fwrite_bytes(whole, length, stream);
        free(whole);
        return written;
    }
    // The call succeeds without the block: the failed allocation is no
    // error of the caller's.
    errno = error;

    // The first window is already in the buffer.
    size_t written = fwrite_bytes(buffer, STACK_BUFFER, stream);
    if (written != STACK_BUFFER)
        return written;
    for (uint32_t done = STACK_BUFFER; done < length; done += STACK_BUFFER) {
        uint32_t n = length - done < STACK_BUFFER ? length - done : STACK_BUFFER;
        tarn::format_window(buffer, n, done, format, tarn::arg_list(ap), error);
        size_t w = fwrite_bytes(buffer, n, stream);
        written += w;
        if (w != n)
            break;
    }
    return written;
}

} // namespace

extern "C" {

int vfprintf(FILE *stream, const char *format, va_list ap)
{
    // %m is the text of errno as the caller left it, in every window.
    const int error = errno;
    char buffer[STACK_BUFFER];
    int length = tarn::format_result(
        tarn::format_window(buffer, STACK_BUFFER, 0, format, tarn::arg_list(ap), error));
    if (length < 0)
        return -1;
    uint32_t n = static_cast<uint32_t>(length);
    size_t written = n <= STACK_BUFFER ? fwrite_bytes(buffer, n, stream)
                                       : write_result(stream, buffer, n, format, ap, error);
    return written == n ? length : -1;
}

int vprintf(const char *format, va_list ap) { return vfprintf(stdout, format, ap); }

int fprintf(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(stream, format, ap);
    va_end(ap);
    return n;
}

int printf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(stdout, format, ap);
    va_end(ap);
    return n;
}

} // extern "C"
