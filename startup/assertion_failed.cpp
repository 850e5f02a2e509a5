// assertion_failed(): what a failed assert() calls.  The line goes to
// standard output, then the process aborts.
#include <assert.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" void assertion_failed(const char *expression, const char *file, unsigned int line)
{
    printf("Assertion %s failed, file %s, line %u\n", expression, file, line);
    abort();
}
