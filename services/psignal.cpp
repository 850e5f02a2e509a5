// psignal: "s: description of the signal" on standard error.
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>

extern "C" void psignal(int sig, const char *s)
{
    // Unlike perror's, a null or empty prefix is left out with its colon.
    // A failed write must not disturb errno, which the caller may report next.
    const int saved = errno;
    const bool prefix = s && *s;
    fprintf(stderr, "%s%s%s\n", prefix ? s : "", prefix ? ": " : "", strsignal(sig));
    errno = saved;
}
