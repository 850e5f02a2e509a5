/* A read that a caught signal interrupts is repeated: fread_bytes carries
 * on, and errno is 0 afterwards (it was EINTR for a moment).
 *
 * The child writes the data in two parts.  It waits until the parent is
 * blocked on the empty pipe, writes the first part, waits until the parent
 * blocks again for the rest, interrupts it with SIGUSR1, waits for the
 * handler to have run and the read to be blocked once more, and only then
 * writes the rest. */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"
#include "interrupt.h"

static int data[2], handled[2];

static void __attribute__((regparm(0))) on_usr1(int sig, void *info, void *context)
{
    (void)sig;
    (void)info;
    (void)context;
    write(handled[1], "h", 1);
}

static int child(pid_t parent)
{
    char c;
    int queued = 1;
    if (!support_wait_blocked(parent))
        return 10;
    write(data[1], "abc", 3);
    /* The parent has taken the first part and waits for the rest. */
    for (int i = 0; i < 2500 && queued; i++) {
        ioctl(data[0], FIONREAD, &queued);
        support_nap_ms(2);
    }
    if (queued || !support_wait_blocked(parent))
        return 11;
    kill(parent, SIGUSR1);
    if (read(handled[0], &c, 1) != 1)
        return 12;
    if (!support_wait_blocked(parent))
        return 13;
    write(data[1], "def", 3);
    return 0;
}

int main(void)
{
    pipe(data);
    pipe(handled);
    struct support_sigaction action = {(void *)on_usr1, SUPPORT_SA_SIGINFO | SUPPORT_SA_RESTORER,
                                       (void *)test_sigreturn, {0, 0}};
    CHECK_EQ(sys_rt_sigaction(SIGUSR1, &action, 0, 8), 0);

    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0)
        _exit(child(parent));

    char buf[8] = {0};
    errno = 77; /* only the reset after an interruption makes this 0 */
    FILE *f = fdopen(data[0], "r");
    size_t n = fread_bytes(buf, 6, f);
    int after = errno;

    int status = -1;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK_EQ(status, 0); /* the child saw every step it waited for */
    CHECK_EQ(n, 6);
    CHECK(buf[0] == 'a' && buf[2] == 'c' && buf[3] == 'd' && buf[5] == 'f');
    CHECK_EQ(after, 0);
    CHECK(!ferror(f) && !feof(f)); /* an interruption is no error */
    return check_done();
}
