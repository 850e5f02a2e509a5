// strerror: the table's text, or "error N" for numbers without one.
#include <stdio.h>
#include <string.h>

#include "internal/error_text.h"

// The prefix is there from the start; each call writes only the digits
// behind it.  "error 4294967295" is the longest text: 16 bytes and the zero.
static char strerror_buffer[32] = "error ";

const char *tarn::error_text(unsigned n, char *digits)
{
    if (n < static_cast<unsigned>(sys_nerr) && sys_errlist[n])
        return sys_errlist[n];
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    while (count)
        *digits++ = reversed[--count];
    *digits = 0;
    return nullptr;
}

extern "C" char *strerror(int errnum)
{
    // Negative numbers are taken as unsigned: they fall past the table and
    // are printed as such.
    const char *text = tarn::error_text(static_cast<unsigned>(errnum), strerror_buffer + 6);
    return const_cast<char *>(text ? text : strerror_buffer);
}
