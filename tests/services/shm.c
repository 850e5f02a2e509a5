/* Shared memory objects: files in /dev/shm named by one path component. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"

int main(void)
{
    char name[64], slashed[72], path[96];
    snprintf(name, sizeof name, "tarn-shm-%d", (int)getpid());
    snprintf(slashed, sizeof slashed, "//%s", name);
    snprintf(path, sizeof path, "/dev/shm/%s", name);
    struct stat st;

    /* Missing, without O_CREAT. */
    errno = 0;
    CHECK_EQ(shm_open(name, O_RDWR, 0600), -1);
    CHECK_EQ(errno, ENOENT);
    errno = 0;
    CHECK_EQ(shm_unlink(name), -1);
    CHECK_EQ(errno, ENOENT);

    /* Created with the mode less the umask, close-on-exec. */
    umask(022);
    int fd = shm_open(name, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (!CHECK(fd >= 0))
        return check_done();
    CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
    CHECK(stat(path, &st) == 0 && (st.st_mode & 07777) == 0644 && S_ISREG(st.st_mode));
    /* Leading slashes name the same object: data written through one
     * descriptor shows through the mapping of the other. */
    CHECK_EQ(ftruncate(fd, 4096), 0);
    int same = shm_open(slashed, O_RDWR, 0);
    if (CHECK(same >= 0)) {
        char *map = mmap(NULL, 4096, PROT_READ, MAP_SHARED, same, 0);
        CHECK(map != MAP_FAILED);
        CHECK_EQ(pwrite(fd, "shared", 6, 100), 6);
        CHECK(map != MAP_FAILED && memcmp(map + 100, "shared", 6) == 0);
        close(same);
    }
    errno = 0;
    CHECK_EQ(shm_open(slashed, O_RDWR | O_CREAT | O_EXCL, 0600), -1);
    CHECK_EQ(errno, EEXIST);
    close(fd);
    CHECK_EQ(shm_unlink(slashed), 0);
    CHECK_EQ(stat(path, &st), -1);

    /* The empty name (or slashes alone) is the directory itself. */
    errno = 0;
    CHECK_EQ(shm_open("", O_RDWR, 0), -1);
    CHECK_EQ(errno, EISDIR);
    errno = 0;
    CHECK_EQ(shm_open("///", O_WRONLY, 0), -1);
    CHECK_EQ(errno, EISDIR);

    /* A name never reaches outside the directory. */
    static const char *const outside[] = { "../../etc/passwd", "a/b", "/dev/../x", ".", "..", "/..", "x/" };
    for (unsigned i = 0; i < sizeof outside / sizeof outside[0]; i++) {
        errno = 0;
        CHECK_EQ(shm_open(outside[i], O_RDONLY, 0), -1);
        CHECK_EQ(errno, EINVAL);
        errno = 0;
        CHECK_EQ(shm_unlink(outside[i]), -1);
        CHECK_EQ(errno, EINVAL);
    }
    /* Names that only start with dots are ordinary. */
    snprintf(name, sizeof name, "..tarn-shm-%d", (int)getpid());
    fd = shm_open(name, O_RDWR | O_CREAT | O_EXCL, 0600);
    CHECK(fd >= 0);
    close(fd);
    CHECK_EQ(shm_unlink(name), 0);

    /* 255 bytes reach the kernel (which finds nothing); 256 and a very long
     * name are refused before any path is built. */
    enum { HUGE_NAME = 1 << 20 };
    char *long_name = malloc(HUGE_NAME + 1);
    if (!CHECK(long_name != NULL))
        return check_done();
    memset(long_name, 'n', HUGE_NAME);
    static const int lengths[] = { 255, 256, HUGE_NAME };
    static const int errors[] = { ENOENT, ENAMETOOLONG, ENAMETOOLONG };
    for (unsigned i = 0; i < 3; i++) {
        long_name[lengths[i]] = 0;
        errno = 0;
        CHECK_EQ(shm_open(long_name, O_RDWR, 0), -1);
        CHECK_EQ(errno, errors[i]);
        errno = 0;
        CHECK_EQ(shm_unlink(long_name), -1);
        CHECK_EQ(errno, errors[i]);
        long_name[lengths[i]] = 'n';
    }
    free(long_name);
    return check_done();
}
