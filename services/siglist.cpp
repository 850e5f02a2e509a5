// Descriptions and short names (without the SIG prefix) of the classic
// signals 1 to 31.  The real-time signals 32 to 64, and 0, have no entry:
// strsignal numbers those.  Both tables have NSIG entries, so that a loop
// from 1 to NSIG - 1 reads no further than the table.
#include <signal.h>

extern "C" {

const char *const sys_siglist[NSIG] = {
    /*  0           */ nullptr,
    /*  1 SIGHUP    */ "Hangup",
    /*  2 SIGINT    */ "Interrupt",
    /*  3 SIGQUIT   */ "Quit",
    /*  4 SIGILL    */ "Illegal instruction",
    /*  5 SIGTRAP   */ "Trace/breakpoint trap",
    /*  6 SIGABRT   */ "Aborted",
    /*  7 SIGBUS    */ "Bus error",
    /*  8 SIGFPE    */ "Floating point exception",
    /*  9 SIGKILL   */ "Killed",
    /* 10 SIGUSR1   */ "User signal 1",
    /* 11 SIGSEGV   */ "Segment violation",
    /* 12 SIGUSR2   */ "User signal 2",
    /* 13 SIGPIPE   */ "Broken pipe",
    /* 14 SIGALRM   */ "Alarm clock",
    /* 15 SIGTERM   */ "Terminated",
    /* 16 SIGSTKFLT */ "Stack fault",
    /* 17 SIGCHLD   */ "Child exited",
    /* 18 SIGCONT   */ "Continue",
    /* 19 SIGSTOP   */ "Stopped (signal)",
    /* 20 SIGTSTP   */ "Stopped",
    /* 21 SIGTTIN   */ "Stopped (tty input)",
    /* 22 SIGTTOU   */ "Stopped (tty output)",
    /* 23 SIGURG    */ "Urgent I/O condition",
    /* 24 SIGXCPU   */ "CPU time limit exceeded",
    /* 25 SIGXFSZ   */ "File size limit exceeded",
    /* 26 SIGVTALRM */ "Virtual timer expired",
    /* 27 SIGPROF   */ "Profiling timer expired",
    /* 28 SIGWINCH  */ "Window size changed",
    /* 29 SIGIO     */ "I/O possible",
    /* 30 SIGPWR    */ "Power failure",
    /* 31 SIGSYS    */ "Bad system call",
};

const char *const sys_sigabbrev[NSIG] = {
    /*  0 */ nullptr,
    /*  1 */ "HUP",
    /*  2 */ "INT",
    /*  3 */ "QUIT",
    /*  4 */ "ILL",
    /*  5 */ "TRAP",
    /*  6 */ "ABRT",
    /*  7 */ "BUS",
    /*  8 */ "FPE",
    /*  9 */ "KILL",
    /* 10 */ "USR1",
    /* 11 */ "SEGV",
    /* 12 */ "USR2",
    /* 13 */ "PIPE",
    /* 14 */ "ALRM",
    /* 15 */ "TERM",
    /* 16 */ "STKFLT",
    /* 17 */ "CHLD",
    /* 18 */ "CONT",
    /* 19 */ "STOP",
    /* 20 */ "TSTP",
    /* 21 */ "TTIN",
    /* 22 */ "TTOU",
    /* 23 */ "URG",
    /* 24 */ "XCPU",
    /* 25 */ "XFSZ",
    /* 26 */ "VTALRM",
    /* 27 */ "PROF",
    /* 28 */ "WINCH",
    /* 29 */ "IO",
    /* 30 */ "PWR",
    /* 31 */ "SYS",
};

}
