/* i386 programs exec i386 programs on the kernel (under the emulator the
 * kernel hands such a program back as one it cannot run).  The test runs
 * itself again with the argument "child": directly, by a path search, and
 * through the shell of system(); the child checks what it was given. */
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static int child(int argc, char **argv)
{
    const char *mark = getenv("TARN_EXEC_MARK");
    return argc == 3 && strcmp(argv[2], "second argument") == 0 && mark && strcmp(mark, "yes") == 0
               ? 42
               : 1;
}

static int status_of(pid_t pid)
{
    int status = -1;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    return status;
}

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "child") == 0)
        return child(argc, argv);
    const char *self = argv[0];
    CHECK(self[0] == '/');

    char *env[] = {"TARN_EXEC_MARK=yes", NULL};
    pid_t pid = fork();
    if (pid == 0) {
        execle(self, self, "child", "second argument", (char *)NULL, env);
        _exit(127);
    }
    CHECK_EQ(status_of(pid), 42 << 8);

    /* By name, along PATH. */
    static char dir[512], name[256];
    snprintf(dir, sizeof dir, "%s", self);
    snprintf(name, sizeof name, "%s", basename(dir));
    snprintf(dir, sizeof dir, "%s", self);
    CHECK_EQ(setenv("PATH", dirname(dir), 1), 0);
    CHECK_EQ(setenv("TARN_EXEC_MARK", "yes", 1), 0);
    pid = fork();
    if (pid == 0) {
        execlp(name, name, "child", "second argument", (char *)NULL);
        _exit(127);
    }
    CHECK_EQ(status_of(pid), 42 << 8);

    /* Through the shell. */
    char command[1024];
    snprintf(command, sizeof command, "'%s' child 'second argument'", self);
    setenv("PATH", "/usr/bin:/bin", 1);
    CHECK_EQ(system(command), 42 << 8);
    return check_done();
}
