// strsignal: the table's description, or a numbered text for the rest.
#include <signal.h>
#include <stdio.h>
#include <string.h>

static char strsignal_buffer[64];

extern "C" char *strsignal(int sig)
{
    unsigned n = static_cast<unsigned>(sig);
    if (n <= 63 && sys_siglist[n])
        return const_cast<char *>(sys_siglist[n]);
    // Real-time signals are counted from the first of them (32).
    if (n >= 32 && n <= 63)
        snprintf(strsignal_buffer, sizeof strsignal_buffer, "Real-time signal %d", sig - 32);
    else
        snprintf(strsignal_buffer, sizeof strsignal_buffer, "Signal %d", sig);
    return strsignal_buffer;
}
