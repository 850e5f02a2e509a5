// fputc(), putchar(): one write of one byte.  putc and the *_unlocked names
// are the same functions: there are no locks.
#include <stdio.h>

extern "C" int fputc(int c, FILE *stream)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return fwrite_bytes(&byte, 1, stream) == 1 ? byte : EOF;
}

extern "C" int putchar(int c)
{
    return fputc(c, stdout);
}

extern "C" int putc(int c, FILE *stream) __attribute__((alias("fputc")));
extern "C" int putc_unlocked(int c, FILE *stream) __attribute__((alias("fputc")));
extern "C" int fputc_unlocked(int c, FILE *stream) __attribute__((alias("fputc")));
extern "C" int putchar_unlocked(int c) __attribute__((alias("putchar")));
