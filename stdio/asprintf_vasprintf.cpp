// The allocating front-ends: measure, allocate exactly once, format again.
// The list is walked twice; on i386 it is a plain pointer, so the second
// walk starts where the first did.
#include <stdio.h>
#include <stdlib.h>

extern "C" {

int vasprintf(char **strp, const char *format, va_list ap)
{
    // A result longer than INT_MAX is refused before anything is allocated
    // (vsnprintf has set EOVERFLOW).
    *strp = nullptr;
    int n = vsnprintf(nullptr, 0, format, ap);
    if (n < 0)
        return -1;
    size_t size = static_cast<size_t>(n) + 1;
    char *p = static_cast<char *>(malloc(size));
    *strp = p;
    if (p == nullptr)
        return -1;
    return vsnprintf(p, size, format, ap);
}

int asprintf(char **strp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vasprintf(strp, format, ap);
    va_end(ap);
    return n;
}

} // extern "C"
