// fgetc(), getchar(): one read of one byte, or the byte ungetc pushed back.
// EOF stands for end of file and error alike; feof and ferror tell them
// apart.  getc and the *_unlocked names are the same functions: there are
// no locks.
#include <stdio.h>

extern "C" int fgetc(FILE *stream)
{
    unsigned char c;
    return fread_bytes(&c, 1, stream) == 1 ? c : EOF;
}

extern "C" int getchar(void)
{
    return fgetc(stdin);
}

extern "C" int getc(FILE *stream) __attribute__((alias("fgetc")));
extern "C" int getc_unlocked(FILE *stream) __attribute__((alias("fgetc")));
extern "C" int fgetc_unlocked(FILE *stream) __attribute__((alias("fgetc")));
extern "C" int getchar_unlocked(void) __attribute__((alias("getchar")));
