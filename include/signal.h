/* Signals of the Linux i386 kernel: numbers, actions, masks and sets.
 * Every call is a thin wrapper over the kernel's real-time signal calls with
 * the set size 8; the library keeps no signal state of its own. */
#ifndef _TARN_SIGNAL_H
#define _TARN_SIGNAL_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/sigset.h>
#include <bits/time.h>

#define SIGHUP     1
#define SIGINT     2
#define SIGQUIT    3
#define SIGILL     4
#define SIGTRAP    5
#define SIGABRT    6
#define SIGIOT     SIGABRT
#define SIGBUS     7
#define SIGFPE     8
#define SIGKILL    9
#define SIGUSR1   10
#define SIGSEGV   11
#define SIGUSR2   12
#define SIGPIPE   13
#define SIGALRM   14
#define SIGTERM   15
#define SIGSTKFLT 16
#define SIGCHLD   17
#define SIGCLD    SIGCHLD
#define SIGCONT   18
#define SIGSTOP   19
#define SIGTSTP   20
#define SIGTTIN   21
#define SIGTTOU   22
#define SIGURG    23
#define SIGXCPU   24
#define SIGXFSZ   25
#define SIGVTALRM 26
#define SIGPROF   27
#define SIGWINCH  28
#define SIGIO     29
#define SIGPOLL   SIGIO
#define SIGPWR    30
#define SIGSYS    31

/* Real-time signals, the rest of the 64 */
#define SIGRTMIN  32
#define SIGRTMAX  64
/* One more than the highest signal number. */
#define NSIG      65
#define _NSIG     NSIG

typedef void (*sighandler_t)(int);
typedef int sig_atomic_t;

#define SIG_DFL ((sighandler_t)0)
#define SIG_IGN ((sighandler_t)1)
#define SIG_ERR ((sighandler_t)-1)

/* sigprocmask's how */
#define SIG_BLOCK   0
#define SIG_UNBLOCK 1
#define SIG_SETMASK 2

/* sa_flags, the kernel's values */
#define SA_NOCLDSTOP 0x00000001
#define SA_NOCLDWAIT 0x00000002
#define SA_SIGINFO   0x00000004
#define SA_RESTORER  0x04000000
#define SA_ONSTACK   0x08000000
#define SA_RESTART   0x10000000
#define SA_NODEFER   0x40000000
#define SA_RESETHAND 0x80000000
#define SA_NOMASK    SA_NODEFER
#define SA_ONESHOT   SA_RESETHAND

union sigval {
	int sival_int;
	void *sival_ptr;
};

/* The kernel's i386 siginfo record: 128 bytes, three words and a union
 * whose member depends on the signal and si_code. */
typedef struct {
	int si_signo;
	int si_errno;
	int si_code;
	union {
		int __pad[29];
		struct {		/* kill, sigqueue, real-time signals */
			pid_t __pid;
			uid_t __uid;
			union sigval __value;
		} __kill;
		struct {		/* POSIX timers */
			int __tid;
			int __overrun;
			union sigval __value;
		} __timer;
		struct {		/* SIGCHLD */
			pid_t __pid;
			uid_t __uid;
			int __status;
			clock_t __utime;
			clock_t __stime;
		} __child;
		struct {		/* SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP */
			void *__addr;
			short __addr_lsb;
		} __fault;
		struct {		/* SIGPOLL */
			long __band;
			int __fd;
		} __poll;
	} __fields;
} siginfo_t;

#define si_pid     __fields.__kill.__pid
#define si_uid     __fields.__kill.__uid
#define si_value   __fields.__kill.__value
#define si_int     __fields.__kill.__value.sival_int
#define si_ptr     __fields.__kill.__value.sival_ptr
#define si_timerid __fields.__timer.__tid
#define si_overrun __fields.__timer.__overrun
#define si_status  __fields.__child.__status
#define si_utime   __fields.__child.__utime
#define si_stime   __fields.__child.__stime
#define si_addr    __fields.__fault.__addr
#define si_addr_lsb __fields.__fault.__addr_lsb
#define si_band    __fields.__poll.__band
#define si_fd      __fields.__poll.__fd

/* si_code values for signals sent by a process or the kernel. */
#define SI_USER     0
#define SI_KERNEL   0x80
#define SI_QUEUE    (-1)
#define SI_TIMER    (-2)
#define SI_MESGQ    (-3)
#define SI_ASYNCIO  (-4)
#define SI_SIGIO    (-5)
#define SI_TKILL    (-6)
#define SI_DETHREAD (-7)
#define SI_ASYNCNL  (-60)
/* si_code of SIGILL */
#define ILL_ILLOPC 1
#define ILL_ILLOPN 2
#define ILL_ILLADR 3
#define ILL_ILLTRP 4
#define ILL_PRVOPC 5
#define ILL_PRVREG 6
#define ILL_COPROC 7
#define ILL_BADSTK 8
/* si_code of SIGFPE */
#define FPE_INTDIV 1
#define FPE_INTOVF 2
#define FPE_FLTDIV 3
#define FPE_FLTOVF 4
#define FPE_FLTUND 5
#define FPE_FLTRES 6
#define FPE_FLTINV 7
#define FPE_FLTSUB 8
/* si_code of SIGSEGV */
#define SEGV_MAPERR 1
#define SEGV_ACCERR 2
#define SEGV_BNDERR 3
#define SEGV_PKUERR 4
/* si_code of SIGBUS */
#define BUS_ADRALN    1
#define BUS_ADRERR    2
#define BUS_OBJERR    3
#define BUS_MCEERR_AR 4
#define BUS_MCEERR_AO 5
/* si_code of SIGTRAP */
#define TRAP_BRKPT  1
#define TRAP_TRACE  2
#define TRAP_BRANCH 3
#define TRAP_HWBKPT 4
/* si_code of SIGCHLD */
#define CLD_EXITED    1
#define CLD_KILLED    2
#define CLD_DUMPED    3
#define CLD_TRAPPED   4
#define CLD_STOPPED   5
#define CLD_CONTINUED 6
/* si_code of SIGPOLL */
#define POLL_IN  1
#define POLL_OUT 2
#define POLL_MSG 3
#define POLL_ERR 4
#define POLL_PRI 5
#define POLL_HUP 6

/* An alternate stack for handlers installed with SA_ONSTACK: the kernel's
 * i386 record and sizes.  A stack smaller than MINSIGSTKSZ is refused
 * (ENOMEM); SIGSTKSZ is enough for a handler of ordinary size. */
typedef struct {
	void *ss_sp;
	int ss_flags;
	size_t ss_size;
} stack_t;
#define SS_ONSTACK    1
#define SS_DISABLE    2
#define SS_AUTODISARM (1U << 31)
#define MINSIGSTKSZ   2048
#define SIGSTKSZ      8192

/* The kernel's i386 record of rt_sigaction, 20 bytes.  With SA_SIGINFO the
 * first word holds the three-argument handler.  A handler's arguments are
 * always on the stack; the kernel also puts them in EAX, EDX and ECX for
 * handlers compiled in the register convention, but the emulator that runs
 * i386 programs on other machines does so only for SA_SIGINFO handlers.  A
 * one-argument handler that reads its argument and must run there too is
 * best declared __attribute__((regparm(0))). */
struct sigaction {
	union {
		sighandler_t __handler;
		void (*__sigaction)(int, siginfo_t *, void *);
	} __sa_handler;
	unsigned long sa_flags;
	void (*sa_restorer)(void);
	sigset_t sa_mask;
};
#define sa_handler   __sa_handler.__handler
#define sa_sigaction __sa_handler.__sigaction

__TARN_BEGIN_DECLS

int kill(pid_t pid, int signal);
/* Sends to every process of the group pgrp (0: the caller's own group);
 * a negative pgrp is refused with EINVAL. */
int killpg(pid_t pgrp, int signal);
/* kill(getpid(), signal) */
int raise(int signal);

/* The action record goes to the kernel unchanged.  In tarn-a4, an action
 * without SA_RESTORER gets one of the library's return trampolines (the
 * caller's record is copied, not changed), and an old action whose restorer
 * is one of them reads back without SA_RESTORER. */
int sigaction(int signal, const struct sigaction *action, struct sigaction *old_action);
int sigprocmask(int how, const sigset_t *set, sigset_t *old_set);
int sigpending(sigset_t *set);
/* Always -1; errno is EINTR once a handler has run. */
int sigsuspend(const sigset_t *mask);
/* Takes a pending signal of set (which should be blocked), waiting for one
 * at most timeout (null: forever).  Returns its number and fills *info when
 * info is not null; -1 with EAGAIN when the time ran out. */
int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout);
int sigwaitinfo(const sigset_t *set, siginfo_t *info);
/* Takes a pending signal of set into *signal and returns 0, waiting as long
 * as it takes (handlers of other signals do not end the wait); an error
 * number (EINVAL) when the kernel refuses, errno untouched. */
int sigwait(const sigset_t *set, int *signal);
/* Sends signal with value, which a handler installed with SA_SIGINFO (or
 * sigwaitinfo) finds in si_value, with si_code SI_QUEUE. */
int sigqueue(pid_t pid, int signal, const union sigval value);
/* Sets the alternate stack (unless stack is null) and reads the one before
 * (unless old_stack is null); SS_ONSTACK in ss_flags while a handler runs on it. */
int sigaltstack(const stack_t *stack, stack_t *old_stack);

/* Writes "s: description" (just the description when s is null or empty)
 * and a newline to standard error, as strsignal describes signal; errno is
 * left as it was. */
void psignal(int signal, const char *s);

/* The simple installers return the previous handler, or SIG_ERR.
 * bsd_signal: the handler stays installed and interrupted calls restart.
 * sysv_signal: the handler is reset to SIG_DFL when it is delivered.
 * In both the signal is blocked while its handler runs.
 * signal is bsd_signal (the same function). */
sighandler_t bsd_signal(int signal, sighandler_t handler);
sighandler_t sysv_signal(int signal, sighandler_t handler);
sighandler_t signal(int signal, sighandler_t handler);

/* Sets hold signals 1 to 64.  The member operations refuse other numbers
 * with -1 and EINVAL. */
int sigemptyset(sigset_t *set);
int sigfillset(sigset_t *set);
int sigaddset(sigset_t *set, int signal);
int sigdelset(sigset_t *set, int signal);
/* 1 when signal is in set, 0 when not. */
int sigismember(const sigset_t *set, int signal);

/* Descriptions (as strsignal gives them) and names without the SIG prefix
 * of signals 1 to 31; the entries of 0 and the real-time signals are null.
 * One entry per number below NSIG, so the usual loop up to NSIG stays
 * inside; the last (64) is null too. */
extern const char *const sys_siglist[NSIG];
extern const char *const sys_sigabbrev[NSIG];

__TARN_END_DECLS

#endif
