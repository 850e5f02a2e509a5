/* Checks that must run in a child process of their own. */
#ifndef TARN_TESTS_SUPPORT_CHILD_H
#define TARN_TESTS_SUPPORT_CHILD_H

#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

/* Runs fn in a child process, which starts with the parent's memory as it
 * is (an empty heap, if the parent allocates nothing) and leaves the
 * parent's untouched.  The child's checks count here, and its normal end
 * is one more check. */
static inline void check_in_child(const char *name, void (*fn)(void))
{
    int fds[2], tally[2] = {0, 0}, status = -1;
    if (!CHECK_EQ(pipe(fds), 0))
        return;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        check_passed = check_failed = 0;
        fn();
        tally[0] = check_passed;
        tally[1] = check_failed;
        write(fds[1], tally, sizeof tally);
        _exit(0);
    }
    close(fds[1]);
    int n = read(fds[0], tally, sizeof tally);
    close(fds[0]);
    wait4(pid, &status, 0, 0);
    if (check_report(n == sizeof tally && WIFEXITED(status) && WEXITSTATUS(status) == 0, name,
                     __FILE__, __LINE__)) {
        check_passed += tally[0];
        check_failed += tally[1];
    }
}

/* Waits for a child that reports by its exit status: 0 passes, `skip`
 * means the check cannot run here (it says so with `why`), anything else
 * fails. */
static inline void check_child_status(pid_t pid, int skip, const char *why)
{
    int status = -1;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == skip) {
        check_put("skipped: ");
        check_put(why);
        check_put("\n");
    } else {
        CHECK_EQ(status, 0);
    }
}

#endif
