/* atexit and on_exit: handlers run newest first when exit() is called, one
 * registered twice runs twice, on_exit's handler gets the status and its
 * argument, and a handler registered while exit() runs is not run. */
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static int pipe_out;

static void put(const char *s)
{
    write(pipe_out, s, 1);
}

static void a(void) { put("A"); }
static void b(void) { put("B"); }
static void late(void) { put("L"); }

/* Writes its argument's letter, and '!' if the status is not exit's. */
static void with_status(int status, void *arg)
{
    put(arg);
    if (status != 7)
        put("!");
}

static void registers_more(void)
{
    put("R");
    if (atexit(late) != 0)
        put("?");
}

int main(void)
{
    int fds[2];
    CHECK_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        pipe_out = fds[1];
        if (atexit(a) || atexit(b) || on_exit(with_status, "S") || atexit(b) || atexit(registers_more))
            _exit(100);
        exit(7);
    }
    close(fds[1]);
    char got[16];
    int n = 0, r;
    while (n < (int)sizeof got && (r = (int)read(fds[0], got + n, sizeof got - n)) > 0)
        n += r;
    int status = 0;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    CHECK_EQ(n, 5);
    CHECK(n == 5 && got[0] == 'R' && got[1] == 'B' && got[2] == 'S' && got[3] == 'B' && got[4] == 'A');
    return check_done();
}
