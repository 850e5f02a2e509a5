/* The signal tables and strsignal, with the rules of its buffer. */
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <string.h>

#include "check.h"

/* strsignal's buffer, an internal name of the full map. */
extern char strsignal_buffer[64];

static const struct {
    int number;
    const char *description, *abbreviation;
} signals[] = {
    { SIGHUP, "Hangup", "HUP" },
    { SIGTRAP, "Trace/breakpoint trap", "TRAP" },
    { SIGABRT, "Aborted", "ABRT" },
    { SIGFPE, "Floating point exception", "FPE" },
    { SIGSEGV, "Segment violation", "SEGV" },
    { SIGPIPE, "Broken pipe", "PIPE" },
    { SIGSTKFLT, "Stack fault", "STKFLT" },
    { SIGCHLD, "Child exited", "CHLD" },
    { SIGSTOP, "Stopped (signal)", "STOP" },
    { SIGTSTP, "Stopped", "TSTP" },
    { SIGTTOU, "Stopped (tty output)", "TTOU" },
    { SIGVTALRM, "Virtual timer expired", "VTALRM" },
    { SIGIO, "I/O possible", "IO" },
    { SIGPWR, "Power failure", "PWR" },
    { SIGSYS, "Bad system call", "SYS" },
};

/* Numbers without an entry: real-time signals count from 32, the rest are
 * printed signed. */
static const struct {
    int number;
    const char *text;
} numbered[] = {
    { 32, "Real-time signal 0" },
    { 34, "Real-time signal 2" },
    { 63, "Real-time signal 31" },
    { 0, "Signal 0" },
    { 64, "Signal 64" },
    { 65, "Signal 65" },
    { -1, "Signal -1" },
    { -32, "Signal -32" },
    { INT_MAX, "Signal 2147483647" },
    { INT_MIN, "Signal -2147483648" },
};

int main(void)
{
    for (unsigned i = 0; i < sizeof signals / sizeof signals[0]; i++) {
        int n = signals[i].number;
        check_strings(strsignal(n), signals[i].description, "strsignal", __FILE__, __LINE__);
        check_strings(sys_siglist[n], signals[i].description, "sys_siglist", __FILE__, __LINE__);
        check_strings(sys_sigabbrev[n], signals[i].abbreviation, "sys_sigabbrev", __FILE__, __LINE__);
    }

    /* 1 to 31 are filled and strsignal answers with the entry itself;
     * 0 and 32 to 64 are null in both tables, which the usual loop up to
     * NSIG reads whole. */
    CHECK_EQ(NSIG, 65);
    for (int n = 0; n < NSIG; n++) {
        int filled = n >= 1 && n <= 31;
        if (!check_report((sys_siglist[n] != NULL) == filled && (sys_sigabbrev[n] != NULL) == filled,
                          "entries 1 to 31 only are filled", __FILE__, __LINE__)) {
            check_put("  at ");
            check_put_number(n);
            check_put("\n");
        }
        if (filled)
            CHECK(strsignal(n) == sys_siglist[n]);
    }

    for (unsigned i = 0; i < sizeof numbered / sizeof numbered[0]; i++) {
        char *got = strsignal(numbered[i].number);
        CHECK(got == strsignal_buffer);
        check_strings(got, numbered[i].text, "strsignal, numbered", __FILE__, __LINE__);
    }

    /* One buffer, overwritten whole by the next numbered text and left alone
     * by a text from the table. */
    char *first = strsignal(INT_MIN);
    char *second = strsignal(40);
    CHECK(first == second);
    check_strings(first, "Real-time signal 8", "the buffer after two calls", __FILE__, __LINE__);
    strsignal(SIGKILL);
    check_strings(strsignal_buffer, "Real-time signal 8", "the buffer after a table text", __FILE__, __LINE__);

    errno = 4321;
    strsignal(SIGINT);
    strsignal(50);
    CHECK_EQ(errno, 4321);
    return check_done();
}
