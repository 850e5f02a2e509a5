/* sysconf(_SC_ARG_MAX) is what execve takes for arguments and environment
 * together: a quarter of the stack limit, at least 128 KiB, at most 6 MiB
 * (three quarters of the kernel's default 8 MiB stack).
 *
 *   arg_max [KIB WANT]...
 *
 * Each pair sets the stack limit to KIB KiB and expects WANT.  The emulator
 * ignores a program's own stack limit, so arg_max.sh runs this program
 * under a shell's ulimit too, with one pair naming the limit it was given:
 * the pair then only checks the answer.  Whatever the limit, an exec of
 * nearly the space reported succeeds. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

/* An exec of /bin/true with an empty environment and arguments filling all
 * but 64 KiB of space, in strings of 64 KiB (the kernel takes at most 128
 * KiB in one): its exit status, or 3 for E2BIG. */
static int exec_filling(long space)
{
    pid_t child = fork();
    if (child == 0) {
        enum { PIECE = 64 * 1024 };
        long count = space / PIECE - 1;
        char **argv = malloc((size_t)(count + 2) * sizeof *argv);
        char *piece = malloc(PIECE);
        if (!argv || !piece)
            _exit(2);
        memset(piece, 'a', PIECE - 1);
        piece[PIECE - 1] = 0;
        argv[0] = "true";
        for (long k = 1; k <= count; k++)
            argv[k] = piece;
        argv[count + 1] = NULL;
        char *env[] = {NULL};
        execve("/bin/true", argv, env);
        _exit(errno == E2BIG ? 3 : 4);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + status;
}

int main(int argc, char **argv)
{
    struct rlimit saved, rl;
    if (!CHECK(getrlimit(RLIMIT_STACK, &saved) == 0))
        return check_done();
    for (int i = 1; i + 1 < argc; i += 2) {
        rlim_t stack = strtoul(argv[i], NULL, 10);
        long want = strtol(argv[i + 1], NULL, 10);
        stack = stack == 0 ? RLIM_INFINITY : stack * 1024;
        if (stack != saved.rlim_cur) {
            if (stack > saved.rlim_max)
                continue;
            rl.rlim_cur = stack;
            rl.rlim_max = saved.rlim_max;
            /* The emulator answers success but keeps its own limit. */
            if (!CHECK(setrlimit(RLIMIT_STACK, &rl) == 0) || getrlimit(RLIMIT_STACK, &rl) != 0 ||
                rl.rlim_cur != stack)
                continue;
        }
        long space = sysconf(_SC_ARG_MAX);
        if (!CHECK_EQ(space, want) | !CHECK_EQ(exec_filling(space), 0))
            check_put(argv[i]), check_put(" KiB of stack\n");
        setrlimit(RLIMIT_STACK, &saved);
    }
    return check_done();
}
