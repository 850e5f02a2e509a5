/* The exec family and its path search, run on host programs (an i386
 * program cannot be exec'd under emulation): scripts in scratch folders
 * print which folder they came from and the name the kernel was given ($0),
 * so the candidates the search built show in their output. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

#define TOOL "tarn-tool"
#define SHOW_ENV "tarn-show-env"

enum how { VP, VPE, LP, LPE, V, L, LE, LE_NULL_FIRST };

struct exec_case {
    int line;
    enum how how;
    const char *path; /* PATH for the call; NULL: unset */
    const char *file;
    const char *want; /* the child's whole output */
};

static char *env_t[] = {"TARN_T=1", NULL};
static char *env_other[] = {"TARN_OTHER=1", NULL};

static const struct exec_case cases[] = {
    /* the default path is /bin and /usr/bin: not the current directory */
    {__LINE__, VP, NULL, TOOL, "fail 2\n"},
    {__LINE__, VP, NULL, "env", "TARN_V=now\n"},
    /* an empty name names no program, wherever the path leads */
    {__LINE__, VP, "d1", "", "fail 2\n"},
    {__LINE__, VP, ":d1", "", "fail 2\n"},
    {__LINE__, LP, "d1", "", "fail 2\n"},
    {__LINE__, VPE, NULL, "", "fail 2\n"},
    {__LINE__, VP, "d1/:d2", TOOL, "d1 d1/tarn-tool x\n"}, /* no doubled slash */
    {__LINE__, VP, "d1//", TOOL, "d1 d1//tarn-tool x\n"},
    {__LINE__, VP, "empty:d2", TOOL, "d2 d2/tarn-tool x\n"},
    /* empty elements: the current directory, first, in the middle or last */
    {__LINE__, VP, ":d1", TOOL, "cwd tarn-tool x\n"},
    {__LINE__, VP, "empty::d1", TOOL, "cwd tarn-tool x\n"},
    {__LINE__, VP, "empty:", TOOL, "cwd tarn-tool x\n"},
    {__LINE__, VP, "", TOOL, "cwd tarn-tool x\n"},
    {__LINE__, VP, "empty", TOOL, "fail 2\n"},
    /* a name with a slash is run as it stands */
    {__LINE__, VP, "d1", "d2/" TOOL, "d2 d2/tarn-tool x\n"},
    {__LINE__, VP, "d1", "./" TOOL, "cwd ./tarn-tool x\n"},
    /* a program found but not runnable ends the search; a refused one does not */
    {__LINE__, VP, "noexec:d1", TOOL, "fail 8\n"},
    {__LINE__, VP, "noperm:d1", TOOL, "d1 d1/tarn-tool x\n"},
    /* the error of the last attempt, not the first */
    {__LINE__, VP, "noperm:empty", TOOL, "fail 2\n"},
    {__LINE__, VP, "empty:noperm", TOOL, "fail 13\n"},
    /* the environment: passed, or environ at the time of the call */
    {__LINE__, VPE, "empty:/usr/bin", "env", "TARN_T=1\n"},
    {__LINE__, VP, "/usr/bin", "env", "PATH=/usr/bin\nTARN_V=now\n"},
    {__LINE__, V, NULL, "/usr/bin/env", "TARN_V=now\n"},
    /* the list forms */
    {__LINE__, LP, "empty:d2", TOOL, "d2 d2/tarn-tool a b c d e f g h i j\n"},
    {__LINE__, LPE, "/usr/bin", "env", "TARN_T=1\n"},
    {__LINE__, L, NULL, "/bin/echo", "a b c d e f g h i j\n"},
    {__LINE__, LE, NULL, "/usr/bin/env", "TARN_T=1\n"},
    /* a null first argument is an empty list; the environment is the next
     * slot (a script: the kernel gives its interpreter a first argument, which
     * a program that goes by its name, such as busybox's env, would lack) */
    {__LINE__, LE_NULL_FIRST, NULL, "./" SHOW_ENV, "T=1 OTHER=unset\n"},
};

/* Runs in the child, with stdout on the pipe.  Its environment is PATH (when
 * the case sets one) and TARN_V, in that order. */
static void exec_case(const struct exec_case *c)
{
    static char *argv_x[] = {TOOL, "x", NULL};
    static char *argv_env[] = {"env", NULL};
    clearenv();
    if (c->path)
        setenv("PATH", c->path, 1);
    setenv("TARN_V", "now", 1);
    switch (c->how) {
    case VP:
        execvp(c->file, strcmp(c->file, "env") == 0 ? argv_env : argv_x);
        break;
    case VPE:
        execvpe(c->file, argv_env, env_t);
        break;
    case LP:
        execlp(c->file, TOOL, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", (char *)NULL);
        break;
    case LPE:
        execlpe(c->file, "env", (char *)NULL, env_t);
        break;
    case V:
        execv(c->file, argv_env);
        break;
    case L:
        execl(c->file, "echo", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", (char *)NULL);
        break;
    case LE:
        execle(c->file, "env", (char *)NULL, env_t);
        break;
    case LE_NULL_FIRST:
        execle(c->file, (char *)NULL, env_t, (char *)NULL, env_other);
        break;
    }
    printf("fail %d\n", errno);
}

static char output[8192];

/* The output of fn(arg) run in a child with stdout on a pipe. */
static const char *run(void (*fn)(const void *), const void *arg)
{
    int fds[2];
    output[0] = 0;
    if (!CHECK_EQ(pipe(fds), 0))
        return output;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        fn(arg);
        _exit(1);
    }
    close(fds[1]);
    size_t n = 0;
    ssize_t got;
    while (n < sizeof output - 1 && (got = read(fds[0], output + n, sizeof output - 1 - n)) > 0)
        n += (size_t)got;
    output[n] = 0;
    close(fds[0]);
    int status;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    return output;
}

static void run_case(const void *arg)
{
    exec_case(arg);
}

static void expect(int line, const char *got, const char *want, size_t length)
{
    if (!CHECK(strncmp(got, want, length) == 0)) {
        printf("  case at line %d: got \"%s\", want \"%.*s\"\n", line, got, (int)length, want);
    }
}

/* Candidates of more than 4095 characters are skipped, not cut: slashes
 * make a long element that still names d1. */
static char long_path[8200];

static void run_long(const void *arg)
{
    (void)arg;
    static char *argv_x[] = {TOOL, "x", NULL};
    clearenv();
    setenv("PATH", long_path, 1);
    execvp(TOOL, argv_x);
    printf("fail %d\n", errno);
}

static void long_elements(void)
{
    /* "d1", then slashes, then the name: exactly 4095 characters */
    size_t slashes = 4095 - 2 - strlen(TOOL);
    strcpy(long_path, "d1");
    memset(long_path + 2, '/', slashes);
    long_path[2 + slashes] = 0;
    expect(__LINE__, run(run_long, NULL), "d1 d1//", 7);

    strcat(long_path, "/"); /* 4096: skipped, the search goes on */
    strcat(long_path, ":d2");
    expect(__LINE__, run(run_long, NULL), "d2 d2/tarn-tool x\n", 100);

    long_path[2 + slashes + 1] = 0; /* nothing left to try: ENOENT */
    expect(__LINE__, run(run_long, NULL), "fail 2\n", 100);
}

static void write_file(const char *path, const char *text, int mode)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CHECK(fd >= 0);
    CHECK_EQ(write(fd, text, strlen(text)), (long)strlen(text));
    close(fd);
    CHECK_EQ(chmod(path, (mode_t)mode), 0);
}

static const char *const dirs[] = {"d1", "d2", "noexec", "noperm", "empty"};
static const char *const files[] = {TOOL, "d1/" TOOL, "d2/" TOOL, "noexec/" TOOL, "noperm/" TOOL, SHOW_ENV};

int main(void)
{
    char scratch[64];
    snprintf(scratch, sizeof scratch, "exec-%d", (int)getpid());
    CHECK_EQ(mkdir(scratch, 0755), 0);
    CHECK_EQ(chdir(scratch), 0);
    for (int i = 0; i < 5; i++)
        CHECK_EQ(mkdir(dirs[i], 0755), 0);
    write_file(TOOL, "#!/bin/sh\necho cwd \"$0\" \"$@\"\n", 0755);
    write_file("d1/" TOOL, "#!/bin/sh\necho d1 \"$0\" \"$@\"\n", 0755);
    write_file("d2/" TOOL, "#!/bin/sh\necho d2 \"$0\" \"$@\"\n", 0755);
    write_file("noexec/" TOOL, "echo noexec\n", 0755); /* no interpreter line */
    write_file("noperm/" TOOL, "#!/bin/sh\necho noperm\n", 0644);
    write_file(SHOW_ENV, "#!/bin/sh\necho \"T=${TARN_T-unset} OTHER=${TARN_OTHER-unset}\"\n", 0755);

    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++)
        expect(cases[i].line, run(run_case, &cases[i]), cases[i].want, strlen(cases[i].want) + 1);
    long_elements();

    for (unsigned i = 0; i < sizeof files / sizeof files[0]; i++)
        unlink(files[i]);
    for (int i = 0; i < 5; i++)
        rmdir(dirs[i]);
    chdir("..");
    CHECK_EQ(rmdir(scratch), 0);
    return check_done();
}
