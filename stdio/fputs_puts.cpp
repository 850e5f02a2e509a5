// fputs(), puts().  A write that fails, or stops short after some bytes went
// out, is EOF (errno from the kernel); success is the bytes written for fputs
// and 1, the newline, for puts.
#include <stdio.h>

extern "C" int fputs(const char *s, FILE *stream)
{
    size_t length = 0;
    while (s[length])
        ++length;
    return fwrite_bytes(s, length, stream) == length ? static_cast<int>(length) : EOF;
}

// The line and its newline are two writes.
extern "C" int puts(const char *s)
{
    if (fputs(s, stdout) < 0 || fwrite_bytes("\n", 1, stdout) != 1)
        return EOF;
    return 1;
}

// There are no locks to leave out.
extern "C" int fputs_unlocked(const char *s, FILE *stream) __attribute__((alias("fputs")));
