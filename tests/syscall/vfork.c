/* After vfork the child calls several functions, each writing over the stack
 * slot where vfork's return address lay, then ends; the parent still returns
 * normally with the child's process id.  (Under emulation vfork acts as fork,
 * so the image test also checks the stub's instructions.) */
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static int __attribute__((noinline)) deep(int n)
{
    volatile char scribble[256];
    for (int i = 0; i < 256; i++)
        scribble[i] = (char)(i ^ n);
    return n ? deep(n - 1) + scribble[n] : getppid();
}

int main(void)
{
    pid_t parent = getpid();
    pid_t pid = vfork();
    if (pid == 0) {
        int ok = deep(8) > 0 && getppid() == parent;
        _exit(ok ? 42 : 1);
    }
    CHECK(pid > 0);
    CHECK(pid != parent);
    int status = 0;
    CHECK_EQ(wait4(pid, &status, 0, 0), pid);
    CHECK(WIFEXITED(status));
    CHECK_EQ(WEXITSTATUS(status), 42);
    return check_done();
}
