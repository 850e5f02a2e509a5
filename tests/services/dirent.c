/* Directory streams and remove, on a scratch directory of 500 entries:
 * more than one buffer of records, so readdir refills several times; and
 * streams over descriptors, their descriptor, and reading them again. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"

#define ENTRIES 500
#define PREFIX "entry-with-a-rather-long-name-"

/* The stream block: descriptor, bytes left, next record, then the buffer of
 * 4140 bytes that readdir's records must lie in. */
#define DIR_BUFFER_OFFSET 12
#define DIR_BUFFER_SIZE 4140

static char scratch[64];

static void path_of(char *out, size_t size, const char *name)
{
    snprintf(out, size, "%s/%s", scratch, name);
}

/* This program's own file, an ordinary one. */
static const char *program;

static void opendir_failures(void)
{
    /* The block opendir would use is freed again when the open fails: the
     * first-fit heap hands the same address to the next request. */
    void *probe = malloc(DIR_BUFFER_OFFSET + DIR_BUFFER_SIZE);
    free(probe);
    errno = 0;
    CHECK(opendir(program) == NULL);
    CHECK_EQ(errno, ENOTDIR);
    CHECK(opendir("/nonexistent-tarn-dir") == NULL);
    CHECK_EQ(errno, ENOENT);
    void *again = malloc(DIR_BUFFER_OFFSET + DIR_BUFFER_SIZE);
    CHECK(again == probe);
    free(again);
}

static void read_many(void)
{
    static unsigned char seen[ENTRIES];
    char path[128], name[64];
    for (int i = 0; i < ENTRIES; i++) {
        /* Long names make fewer records fit in one buffer. */
        snprintf(name, sizeof name, PREFIX "%03d", i);
        path_of(path, sizeof path, name);
        int fd = open(path, O_WRONLY | O_CREAT, 0600);
        if (!CHECK(fd >= 0))
            return;
        close(fd);
    }

    DIR *dir = opendir(scratch);
    if (!CHECK(dir != NULL))
        return;
    /* Close-on-exec: a program this one execs inherits no stream. */
    CHECK_EQ(fcntl(*(int *)dir, F_GETFD), FD_CLOEXEC);
    const char *buffer = (const char *)dir + DIR_BUFFER_OFFSET;
    int dots = 0, others = 0, outside = 0, refills = 0;
    const char *last = NULL;
    struct dirent *entry;
    while ((entry = readdir(dir)) != NULL) {
        const char *at = (const char *)entry;
        if (at < buffer || at + entry->d_reclen > buffer + DIR_BUFFER_SIZE)
            outside++;
        if (at <= last)
            refills++;
        last = at;
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
            dots++;
            CHECK_EQ(entry->d_type, DT_DIR);
            continue;
        }
        int i = atoi(entry->d_name + strlen(PREFIX));
        if (strncmp(entry->d_name, PREFIX, strlen(PREFIX)) == 0 && i >= 0 && i < ENTRIES
            && seen[i] == 0 && entry->d_type == DT_REG)
            seen[i] = 1;
        else
            others++;
    }
    CHECK_EQ(dots, 2);
    CHECK_EQ(others, 0);
    CHECK_EQ(outside, 0);
    CHECK(refills >= 3);    /* 502 records of 56 bytes: at least four buffers */
    int missing = 0;
    for (int i = 0; i < ENTRIES; i++)
        missing += !seen[i];
    CHECK_EQ(missing, 0);

    /* After the end: null again, and errno as it was. */
    errno = EDOM;
    CHECK(readdir(dir) == NULL);
    CHECK(readdir(dir) == NULL);
    CHECK_EQ(errno, EDOM);

    int fd = *(int *)dir;
    CHECK_EQ(closedir(dir), 0);
    CHECK_EQ(fcntl(fd, F_GETFD), -1);

    for (int i = 0; i < ENTRIES; i++) {
        snprintf(name, sizeof name, PREFIX "%03d", i);
        path_of(path, sizeof path, name);
        unlink(path);
    }
}

/* A failing getdents64 (the descriptor closed under the stream) ends the
 * stream with its errno; closedir reports the failed close and still frees
 * the block. */
static void failures_inside(void)
{
    DIR *dir = opendir(scratch);
    if (!CHECK(dir != NULL))
        return;
    close(*(int *)dir);
    errno = 0;
    CHECK(readdir(dir) == NULL);
    CHECK_EQ(errno, EBADF);
    CHECK_EQ(closedir(dir), -1);
    CHECK_EQ(errno, EBADF);
    void *again = malloc(DIR_BUFFER_OFFSET + DIR_BUFFER_SIZE);
    CHECK(again == (void *)dir);
    free(again);
}

/* The entries a stream has left, counting "." and "..". */
static int count_entries(DIR *dir)
{
    int n = 0;
    while (readdir(dir))
        n++;
    return n;
}

static void over_descriptors(void)
{
    char path[128];
    static const char *const names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 3; i++) {
        path_of(path, sizeof path, names[i]);
        close(open(path, O_WRONLY | O_CREAT, 0600));
    }
    int fd = open(scratch, O_RDONLY | O_DIRECTORY);
    DIR *dir = fdopendir(fd);
    if (!CHECK(dir != NULL))
        return;
    CHECK_EQ(dirfd(dir), fd);
    CHECK(readdir(dir) && readdir(dir));
    /* Back to the start from the middle of a buffer: all five again, not
     * the rest of the buffer; and a file made since is seen. */
    rewinddir(dir);
    CHECK_EQ(count_entries(dir), 5);
    path_of(path, sizeof path, names[3]);
    close(open(path, O_WRONLY | O_CREAT, 0600));
    rewinddir(dir);
    CHECK_EQ(count_entries(dir), 6);
    /* The stream owns the descriptor. */
    CHECK_EQ(closedir(dir), 0);
    CHECK_EQ(fcntl(fd, F_GETFD), -1);

    /* Reading starts where the descriptor stands: past the end, nothing. */
    fd = open(scratch, O_RDONLY | O_DIRECTORY);
    char records[4096];
    while (getdents64(fd, records, sizeof records) > 0)
        ;
    dir = fdopendir(fd);
    CHECK(dir != NULL && readdir(dir) == NULL);
    closedir(dir);

    /* Not a directory: refused, and the descriptor stays the caller's. */
    path_of(path, sizeof path, names[0]);
    fd = open(path, O_RDONLY);
    errno = 0;
    CHECK(fdopendir(fd) == NULL && errno == ENOTDIR);
    CHECK_EQ(close(fd), 0);
    errno = 0;
    CHECK(fdopendir(fd) == NULL && errno == EBADF);
    errno = 0;
    CHECK(fdopendir(-1) == NULL && errno == EBADF);
    for (int i = 0; i < 4; i++) {
        path_of(path, sizeof path, names[i]);
        unlink(path);
    }
}

static void removing(void)
{
    char file[128], sub[128], inner[128];
    path_of(file, sizeof file, "file");
    path_of(sub, sizeof sub, "sub");
    path_of(inner, sizeof inner, "sub/inner");
    struct stat st;

    close(open(file, O_WRONLY | O_CREAT, 0600));
    CHECK_EQ(remove(file), 0);
    CHECK_EQ(stat(file, &st), -1);

    /* A non-empty directory: rmdir's ENOTEMPTY. */
    CHECK_EQ(mkdir(sub, 0700), 0);
    close(open(inner, O_WRONLY | O_CREAT, 0600));
    errno = 0;
    CHECK_EQ(remove(sub), -1);
    CHECK_EQ(errno, ENOTEMPTY);
    /* unlink's own failures come back unchanged. */
    errno = 0;
    char below_file[160];
    snprintf(below_file, sizeof below_file, "%s/x", inner);
    CHECK_EQ(remove(below_file), -1);
    CHECK_EQ(errno, ENOTDIR);
    errno = 0;
    CHECK_EQ(remove(file), -1);
    CHECK_EQ(errno, ENOENT);

    CHECK_EQ(remove(inner), 0);
    CHECK_EQ(remove(sub), 0);    /* empty now: unlink says EISDIR, rmdir does it */
    CHECK_EQ(stat(sub, &st), -1);
}

int main(int argc, char **argv)
{
    (void)argc;
    program = argv[0];
    snprintf(scratch, sizeof scratch, "/tmp/tarn-dirent-%d", (int)getpid());
    if (!CHECK(mkdir(scratch, 0700) == 0))
        return check_done();
    opendir_failures();
    read_many();
    failures_inside();
    over_descriptors();
    removing();
    CHECK_EQ(remove(scratch), 0);
    return check_done();
}
