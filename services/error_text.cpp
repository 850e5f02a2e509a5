// The text of an error number: the table's entry, or the digits of the
// number for strerror, strerror_r and the formatting engine's %m to put
// behind "error ".
// Pure work (no kernel calls), so it also builds for the host.
#include "internal/error_text.h"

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
