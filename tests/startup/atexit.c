/* atexit and on_exit: handlers run newest first when exit() is called, one
 * registered twice runs twice, on_exit's handler gets the status and its
 * argument, a handler registered while exit() runs is not run, and with no
 * memory left registering fails and changes nothing.  _Exit runs none. */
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

/* Takes every block the heap can get, largest first. */
static void exhaust_heap(void)
{
    for (unsigned long size = 1ul << 30; size >= 16; size /= 2)
        while (malloc(size))
            ;
}

/* Runs child() with its writes going to a pipe; returns what it wrote and
 * checks that it ended with status 7. */
static int run(void (*child)(void), char *got, int size)
{
    int fds[2];
    CHECK_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        pipe_out = fds[1];
        child();
        exit(7);
    }
    close(fds[1]);
    int n = 0, r;
    while (n < size && (r = (int)read(fds[0], got + n, size - n)) > 0)
        n += r;
    close(fds[0]);
    int status = 0;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    return n;
}

static void registers_all(void)
{
    if (atexit(a) || atexit(b) || on_exit(with_status, "S") || atexit(b) || atexit(registers_more))
        _exit(100);
}

/* With the heap used up, registering fails and leaves the list as it was. */
static void registers_without_memory(void)
{
    if (atexit(a))
        _exit(100);
    exhaust_heap();
    if (atexit(b) != -1 || on_exit(with_status, "S") != -1)
        put("X");
}

/* _Exit ends the process there and then: no handler runs. */
static void exits_at_once(void)
{
    if (atexit(a) || on_exit(with_status, "S"))
        _exit(100);
    _Exit(7);
}

int main(void)
{
    char got[16];
    int n = run(registers_all, got, sizeof got);
    CHECK_EQ(n, 5);
    CHECK(n == 5 && got[0] == 'R' && got[1] == 'B' && got[2] == 'S' && got[3] == 'B' && got[4] == 'A');

    n = run(registers_without_memory, got, sizeof got);
    CHECK_EQ(n, 1);
    CHECK(n == 1 && got[0] == 'A');

    CHECK_EQ(run(exits_at_once, got, sizeof got), 0);
    return check_done();
}
