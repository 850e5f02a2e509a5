/* Start-up: the real initial stack from the kernel, then synthetic stacks
 * handed to start_application in child processes to reach the cases the
 * kernel never produces (no page size, argc 0, repeated or missing entries). */
#include <sys/wait.h>
#include <tarn.h>
#include <unistd.h>

#include "check.h"

void start_application(unsigned long *initial_stack);

/* What the synthetic main expects to receive. */
static struct {
    int argc;
    unsigned long *argv, *envp;
    unsigned long page_size, page_shift;
} expect;

/* Exit status: 0 when everything matched, else the number of the first mismatch. */
static int synthetic_main(int argc, char **argv, char **envp)
{
    if (argc != expect.argc)
        return 1;
    if ((unsigned long *)argv != expect.argv)
        return 2;
    if ((unsigned long *)envp != expect.envp)
        return 3;
    if (environ != envp)
        return 4;
    if (page_size != expect.page_size)
        return 5;
    if (page_shift != expect.page_shift)
        return 6;
    return 0;
}

/* Runs start_application on STACK in a child; returns its exit status. */
static int run_synthetic(unsigned long *stack)
{
    pid_t pid = fork();
    if (pid == 0)
        start_application(stack);
    int status = -1;
    if (pid < 0 || wait4(pid, &status, 0, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + (status & 0x7f);
}

#define AT_PHDR 3
#define AT_PAGESZ 6
#define AT_ENTRY 9

static void synthetic_cases(void)
{
    unsigned long entry = (unsigned long)synthetic_main;
    static char a0[] = "prog", a1[] = "x", e0[] = "A=1";

    /* Two arguments, one variable, 64 KiB pages, an unrelated entry skipped. */
    unsigned long s1[] = {2, (unsigned long)a0, (unsigned long)a1, 0, (unsigned long)e0, 0,
                          AT_PHDR, 1234, AT_PAGESZ, 65536, AT_ENTRY, entry, 0, 0};
    expect.argc = 2, expect.argv = s1 + 1, expect.envp = s1 + 4;
    expect.page_size = 65536, expect.page_shift = 16;
    CHECK_EQ(run_synthetic(s1), 0);

    /* argc 0, empty environment, no page size: envp is two words up and points
     * at the null; the vector follows it. */
    unsigned long s2[] = {0, 0, 0, AT_ENTRY, entry, 0, 0};
    expect.argc = 0, expect.argv = s2 + 1, expect.envp = s2 + 2;
    expect.page_size = 0, expect.page_shift = 0;
    CHECK_EQ(run_synthetic(s2), 0);

    /* A repeated entry: the last occurrence counts; page_shift of a size that is
     * no power of two is its highest bit. */
    unsigned long s3[] = {1, (unsigned long)a0, 0, 0, AT_PAGESZ, 4096, AT_ENTRY, 16,
                          AT_PAGESZ, 12288, AT_ENTRY, entry, 0, 0};
    expect.argc = 1, expect.argv = s3 + 1, expect.envp = s3 + 3;
    expect.page_size = 12288, expect.page_shift = 13;
    CHECK_EQ(run_synthetic(s3), 0);

    /* No entry point: the process ends with status 127 instead of jumping to 0. */
    unsigned long s4[] = {1, (unsigned long)a0, 0, 0, AT_PAGESZ, 4096, 0, 0};
    CHECK_EQ(run_synthetic(s4), 127);
}

int main(int argc, char **argv, char **envp)
{
    /* The real stack: run as "startup one two 'three four'" with TARN_MARK=yes. */
    CHECK_EQ(argc, 4);
    CHECK(check_same_string(argv[1], "one") && check_same_string(argv[2], "two") &&
          check_same_string(argv[3], "three four"));
    CHECK(argv[argc] == 0);
    CHECK(envp == argv + argc + 1);
    CHECK(environ == envp);
    int marked = 0;
    char **p = envp;
    for (; *p; p++)
        marked |= check_same_string(*p, "TARN_MARK=yes");
    CHECK(marked);

    CHECK_EQ(page_size, 4096);
    CHECK_EQ(page_shift, 12);

    /* The auxiliary vector after the environment names us as the entry point. */
    unsigned long *aux = (unsigned long *)(p + 1), entry = 0;
    for (; aux[0]; aux += 2)
        if (aux[0] == AT_ENTRY)
            entry = aux[1];
    CHECK(entry == (unsigned long)main);

    synthetic_cases();
    return check_done();
}
