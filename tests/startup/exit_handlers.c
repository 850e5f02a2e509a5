/* exit() runs the handler list newest first with (status, arg); a handler
 * registered while exit runs is not run.  The records are built by hand here,
 * from the library's internal header; the list head is reached through the
 * full symbol map. */
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"
#include "internal/exit_handler.h"

static int pipe_out;

/* Writes its tag, and '!' if the status is not the one exit() got. */
static void record(int status, void *arg)
{
    write(pipe_out, arg, 1);
    if (status != 7)
        write(pipe_out, "!", 1);
}

static void late(int status, void *arg)
{
    (void)status, (void)arg;
    write(pipe_out, "L", 1);
}

static struct exit_handler late_node = {late, 0, 0};

/* Registers another handler at the head while exit() walks: it must not run. */
static void registers_more(int status, void *arg)
{
    record(status, arg);
    late_node.next = exit_handler_list;
    exit_handler_list = &late_node;
}

int main(void)
{
    int fds[2];
    CHECK_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        pipe_out = fds[1];
        static struct exit_handler a = {record, "A", 0}, b = {record, "B", &a},
                                   b_again = {record, "B", &b}, c = {registers_more, "C", &b_again};
        exit_handler_list = &c; /* registered A, B, B again, C */
        exit(7);
    }
    close(fds[1]);
    char got[16];
    int n = 0, r;
    while (n < (int)sizeof got && (r = read(fds[0], got + n, sizeof got - n)) > 0)
        n += r;
    int status = 0;
    CHECK_EQ(wait4(pid, &status, 0, 0), pid);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    CHECK_EQ(n, 4);
    CHECK(n == 4 && got[0] == 'C' && got[1] == 'B' && got[2] == 'B' && got[3] == 'A');
    return check_done();
}
