/* vfork on the kernel: the child runs in the parent's memory, and the
 * parent waits, until the child calls execve or _exit.  (The emulator
 * carries vfork out as fork, so none of this shows there.) */
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "check.h"

static volatile int shared;

int main(void)
{
    /* The child's write is in the parent's memory when vfork returns there,
     * although the child paused before making it: the parent was held. */
    pid_t pid = vfork();
    if (pid == 0) {
        struct timespec pause = {0, 100 * 1000 * 1000};
        nanosleep(&pause, NULL);
        shared = 1;
        _exit(0);
    }
    CHECK(pid > 0);
    CHECK_EQ(shared, 1);
    int status = -1;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK_EQ(status, 0);

    /* Held until execve: the write before it shows, and the parent goes on
     * while the new program still runs. */
    pid = vfork();
    if (pid == 0) {
        shared = 2;
        execl("/bin/sleep", "sleep", "30", (char *)NULL);
        _exit(127);
    }
    CHECK(pid > 0);
    CHECK_EQ(shared, 2);
    CHECK_EQ(waitpid(pid, &status, WNOHANG), 0);
    kill(pid, SIGKILL);
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    /* A child whose execve fails is still in the parent's memory. */
    pid = vfork();
    if (pid == 0) {
        execl("/no/such/program", "x", (char *)NULL);
        shared = 3;
        _exit(5);
    }
    CHECK_EQ(shared, 3);
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 5);
    return check_done();
}
