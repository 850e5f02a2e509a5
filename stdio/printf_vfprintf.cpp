// The stream front-ends.  A result is formatted into a buffer on the stack and
// written with one fwrite_bytes, which carries on after short and interrupted
// writes.  A result too long for the buffer is formatted again into a heap
// block of its exact size, still one write; should that allocation fail, the
// result is written window by window through the stack buffer, the format
// walked again for each window.  Nothing of the result is dropped.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "format_engine.h"

namespace {

constexpr uint32_t STACK_BUFFER = 32768;

int write_result(FILE *stream, char *buffer, uint32_t length, const char *format, va_list ap)
{
    int saved_errno = errno;
    if (char *whole = static_cast<char *>(malloc(length))) {
        tarn::format_window(whole, length, 0, format, tarn::arg_list(ap));
        size_t written = fwrite_bytes(whole, length, stream);
        free(whole);
        return static_cast<int>(written);
    }
    // The call succeeds without the block: the failed allocation is no
    // error of the caller's.
    errno = saved_errno;

    // The first window is already in the buffer.
    size_t written = fwrite_bytes(buffer, STACK_BUFFER, stream);
    if (written != STACK_BUFFER)
        return static_cast<int>(written);
    for (uint32_t done = STACK_BUFFER; done < length; done += STACK_BUFFER) {
        uint32_t n = length - done < STACK_BUFFER ? length - done : STACK_BUFFER;
        tarn::format_window(buffer, n, done, format, tarn::arg_list(ap));
        size_t w = fwrite_bytes(buffer, n, stream);
        written += w;
        if (w != n)
            break;
    }
    return static_cast<int>(written);
}

} // namespace

extern "C" {

int vfprintf(FILE *stream, const char *format, va_list ap)
{
    char buffer[STACK_BUFFER];
    uint32_t length = tarn::format_window(buffer, STACK_BUFFER, 0, format, tarn::arg_list(ap));
    if (static_cast<int>(length) < 0) // 2^31 characters or more: no count to return
        return static_cast<int>(length);
    if (length <= STACK_BUFFER)
        return static_cast<int>(fwrite_bytes(buffer, length, stream));
    return write_result(stream, buffer, length, format, ap);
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
