// fputs(), puts().  fputs reports the bytes it wrote, never EOF: a short
// count is how a failed write shows.
#include <stdio.h>

extern "C" int fputs(const char *s, FILE *stream)
{
    size_t length = 0;
    while (s[length])
        ++length;
    return static_cast<int>(fwrite_bytes(s, length, stream));
}

// The line and its newline are two writes; the result is the newline's
// count: 1 when it was written, 0 when not.
extern "C" int puts(const char *s)
{
    if (fputs(s, stdout) < 0)
        return -1;
    return static_cast<int>(fwrite_bytes("\n", 1, stdout));
}
