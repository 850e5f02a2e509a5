/* Helpers of the stream and adaptor tests: per-process file names, a
 * caught signal installed with the raw kernel call, and a way for a child
 * to wait until its parent is blocked in the kernel before it interrupts it.
 * Only kernel stubs are used here, so the helpers do not lean on what is
 * being tested. */
#ifndef TARN_TESTS_SUPPORT_INTERRUPT_H
#define TARN_TESTS_SUPPORT_INTERRUPT_H

#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

/* "stem-PID" in the test's working directory: the two images' runs of one
 * test share that directory and may run at once. */
static inline void support_name(char *out, const char *stem)
{
    char digits[12];
    int n = 0;
    for (unsigned v = (unsigned)getpid(); v || !n; v /= 10)
        digits[n++] = (char)('0' + v % 10);
    while (*stem)
        *out++ = *stem++;
    *out++ = '-';
    while (n)
        *out++ = digits[--n];
    *out = 0;
}

static inline void support_nap_ms(long ms)
{
    struct timespec t = {ms / 1000, ms % 1000 * 1000000};
    while (nanosleep(&t, &t) < 0)
        ;
}

/* The kernel's i386 record of rt_sigaction. */
struct support_sigaction {
    void *handler;
    unsigned long flags;
    void *restorer;
    unsigned long mask[2];
};
#define SUPPORT_SA_SIGINFO 0x4
#define SUPPORT_SA_RESTORER 0x04000000

void test_sigreturn(void);

static volatile int support_caught __attribute__((unused));

/* The kernel passes a handler's arguments on the stack. */
static inline void __attribute__((regparm(0))) support_on_signal(int sig, void *info, void *context)
{
    (void)sig;
    (void)info;
    (void)context;
    support_caught++;
}

/* Installs the counting handler without SA_RESTART, so that a blocked call
 * the signal interrupts fails with EINTR instead of being restarted. */
static inline int support_catch(int sig)
{
    struct support_sigaction action = {
        (void *)support_on_signal, SUPPORT_SA_SIGINFO | SUPPORT_SA_RESTORER,
        (void *)test_sigreturn, {0, 0}};
    return sys_rt_sigaction(sig, &action, 0, 8);
}

/* The state letter of /proc/PID/stat ('R', 'S', ...), or 0. */
static inline char support_state(pid_t pid)
{
    char path[32] = "/proc/", buf[512];
    char *p = path + 6;
    char digits[12];
    int n = 0;
    for (unsigned v = (unsigned)pid; v || !n; v /= 10)
        digits[n++] = (char)('0' + v % 10);
    while (n)
        *p++ = digits[--n];
    const char *tail = "/stat";
    while ((*p++ = *tail++))
        ;
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return 0;
    int len = (int)read(fd, buf, sizeof buf - 1);
    close(fd);
    /* "pid (name) S ...": the name may hold anything, so look for the last ')'. */
    int close_paren = -1;
    for (int i = 0; i < len; i++)
        if (buf[i] == ')')
            close_paren = i;
    return close_paren >= 0 && close_paren + 2 < len ? buf[close_paren + 2] : 0;
}

/* Waits (at most about five seconds) until pid sleeps in the kernel and
 * still does 20 ms later, so that a passing wait on something else is not
 * taken for the blocking call.  Returns 1 when it does. */
static inline int support_wait_blocked(pid_t pid)
{
    for (int i = 0; i < 2500; i++) {
        if (support_state(pid) == 'S') {
            support_nap_ms(20);
            if (support_state(pid) == 'S')
                return 1;
        }
        support_nap_ms(2);
    }
    return 0;
}

#endif
