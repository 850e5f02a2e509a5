/* File adaptors: lseek past 4 GiB, statfs records, getcwd, creat,
 * open_cloexec, openat and umount. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "check.h"
#include "child.h"
#include "interrupt.h"

#define PROC_SUPER_MAGIC 0x9fa0
#define TMPFS_MAGIC 0x01021994

static char path[64], dir[64];

static const struct seek_case {
    off_t offset;
    int whence;
    off_t result; /* -1: fails with EINVAL */
} seek_cases[] = {
    {5LL << 30, SEEK_SET, 5LL << 30},
    {(6LL << 30) + 3, SEEK_SET, (6LL << 30) + 3}, /* low word with its top bit set */
    {-(1LL << 32), SEEK_CUR, (2LL << 30) + 3},    /* a negative high word */
    {0, SEEK_END, (5LL << 30) + 1},               /* the file's size: one byte at 5 GiB */
    {-((5LL << 30) + 1), SEEK_END, 0},
    {(1LL << 40) + 0x80000001LL, SEEK_SET, (1LL << 40) + 0x80000001LL},
    {-1, SEEK_SET, -1},
};

static void seeking(void)
{
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    CHECK_EQ(lseek(fd, 5LL << 30, SEEK_SET), 5LL << 30);
    CHECK_EQ(write(fd, "x", 1), 1);
    for (unsigned i = 0; i < sizeof seek_cases / sizeof seek_cases[0]; i++) {
        const struct seek_case *c = &seek_cases[i];
        errno = 0;
        off_t r = lseek(fd, c->offset, c->whence);
        if (!CHECK_EQ(r, c->result) || !CHECK_EQ(errno, c->result == -1 ? EINVAL : 0)) {
            check_put("  in lseek row ");
            check_put_number(i);
            check_put("\n");
        }
    }
    /* The byte landed where the offset said. */
    char c = 0;
    CHECK_EQ(pread(fd, &c, 1, 5LL << 30), 1);
    CHECK_EQ(c, 'x');
    errno = 0;
    CHECK_EQ(lseek(-1, 0, SEEK_SET), -1);
    CHECK_EQ(errno, EBADF);
    ftruncate(fd, 0);
    close(fd);
}

/* The record is the kernel's 84 bytes, filled field by field. */
static void file_systems(void)
{
    CHECK_EQ(sizeof(struct statfs), 84);
    union {
        struct statfs s;
        unsigned char bytes[100];
    } r;
    for (int i = 0; i < 100; i++)
        r.bytes[i] = 0xa5;
    CHECK_EQ(statfs("/proc", &r.s), 0);
    CHECK_EQ(r.s.f_type, PROC_SUPER_MAGIC);
    int beyond = 1;
    for (int i = 84; i < 100; i++)
        beyond &= r.bytes[i] == 0xa5;
    CHECK(beyond);

    /* tmpfs: the page as block size, 255-byte names, sane counts. */
    struct statfs shm;
    CHECK_EQ(statfs("/dev/shm", &shm), 0);
    CHECK_EQ(shm.f_type, TMPFS_MAGIC);
    CHECK_EQ(shm.f_bsize, 4096);
    CHECK_EQ(shm.f_frsize, 4096);
    CHECK_EQ(shm.f_namelen, 255);
    CHECK(shm.f_blocks > 0 && shm.f_bfree <= shm.f_blocks && shm.f_bavail <= shm.f_bfree);
    CHECK(shm.f_files > 0 && shm.f_ffree <= shm.f_files);

    /* statfs and fstatfs of one file system agree. */
    struct statfs by_path, by_fd;
    int fd = open(".", O_RDONLY);
    CHECK_EQ(statfs(".", &by_path), 0);
    CHECK_EQ(fstatfs(fd, &by_fd), 0);
    close(fd);
    CHECK_EQ(by_fd.f_type, by_path.f_type);
    CHECK_EQ(by_fd.f_bsize, by_path.f_bsize);
    CHECK_EQ(by_fd.f_blocks, by_path.f_blocks);
    CHECK_EQ(by_fd.f_fsid.__val[0], by_path.f_fsid.__val[0]);
    CHECK_EQ(by_fd.f_fsid.__val[1], by_path.f_fsid.__val[1]);

    errno = 0;
    CHECK_EQ(statfs("/nonexistent-tarn", &by_path), -1);
    CHECK_EQ(errno, ENOENT);
    errno = 0;
    CHECK_EQ(fstatfs(-1, &by_fd), -1);
    CHECK_EQ(errno, EBADF);
}

static void current_directory(void)
{
    char buf[4096];
    struct stat here, named;
    CHECK(getcwd(buf, sizeof buf) == buf);
    CHECK_EQ(buf[0], '/');
    CHECK_EQ(stat(".", &here), 0);
    CHECK_EQ(stat(buf, &named), 0);
    CHECK(here.st_ino == named.st_ino && here.st_dev == named.st_dev);

    int back = open(".", O_RDONLY);
    chdir("/");
    CHECK(getcwd(buf, 2) == buf);
    CHECK(buf[0] == '/' && buf[1] == 0);
    errno = 0;
    CHECK(getcwd(buf, 1) == NULL);
    CHECK_EQ(errno, ERANGE);
    fchdir(back);
    close(back);

    /* No allocation for a null buffer: the kernel's error. */
    errno = 0;
    CHECK(getcwd(NULL, 4096) == NULL);
    CHECK_EQ(errno, EFAULT);

    /* A working directory outside the root (chroot without chdir) has no
     * path: the kernel's "(unreachable)/..." is not handed on as one. */
    char root[64];
    support_name(root, "cwd-root");
    CHECK_EQ(mkdir(root, 0700), 0);
    pid_t child = fork();
    if (child == 0) {
        if (chroot(root) != 0)
            _exit(3);
        memset(buf, 'x', sizeof buf);
        errno = 0;
        _exit(getcwd(buf, sizeof buf) == NULL && errno == ENOENT ? 0 : 1);
    }
    check_child_status(child, 3, "no chroot without root");
    CHECK_EQ(rmdir(root), 0);
}

static int read_refused(int fd)
{
    char c;
    errno = 0;
    return read(fd, &c, 1) == -1 && errno == EBADF;
}

static void opening(void)
{
    struct stat st;
    umask(0);

#ifndef __TARN_A4__
    /* creat: write-only, created with the mode, an existing file emptied. */
    unlink(path);
    int fd = creat(path, 0604);
    CHECK(fd >= 0);
    CHECK_EQ(fstat(fd, &st), 0);
    CHECK_EQ(st.st_mode & 07777, 0604);
    CHECK_EQ(write(fd, "data", 4), 4);
    CHECK(read_refused(fd));
    close(fd);
    fd = creat(path, 0600);
    CHECK_EQ(fstat(fd, &st), 0);
    CHECK_EQ(st.st_size, 0);
    CHECK_EQ(st.st_mode & 07777, 0604); /* the mode applies to new files only */
    close(fd);
#endif

    /* open_cloexec: the open's flags and mode, then the close-on-exec mark. */
    unlink(path);
    int ofd = open_cloexec(path, O_WRONLY | O_CREAT | O_EXCL, 0640);
    CHECK(ofd >= 0);
    CHECK_EQ(fcntl(ofd, F_GETFD), FD_CLOEXEC);
    CHECK_EQ(fstat(ofd, &st), 0);
    CHECK_EQ(st.st_mode & 07777, 0640);
    CHECK(read_refused(ofd));
    close(ofd);
    errno = 0;
    CHECK_EQ(open_cloexec(path, O_WRONLY | O_CREAT | O_EXCL, 0640), -1);
    CHECK_EQ(errno, EEXIST);
    ofd = open_cloexec(path, O_RDONLY, 0);
    CHECK_EQ(fcntl(ofd, F_GETFD), FD_CLOEXEC);
    close(ofd);
    unlink(path);

    /* openat: relative to the directory descriptor, the mode from the
     * variadic argument. */
    mkdir(dir, 0700);
    int dfd = open(dir, O_RDONLY | O_DIRECTORY);
    int afd = openat(dfd, "inner", O_WRONLY | O_CREAT | O_TRUNC, 0611);
    CHECK(afd >= 0);
    CHECK_EQ(write(afd, "z", 1), 1);
    close(afd);
    CHECK_EQ(fstatat(dfd, "inner", &st, 0), 0);
    CHECK_EQ(st.st_mode & 07777, 0611);
    CHECK_EQ(st.st_size, 1);
    afd = openat(dfd, "inner", O_RDONLY);
    char c = 0;
    CHECK_EQ(read(afd, &c, 1), 1);
    CHECK_EQ(c, 'z');
    close(afd);
    errno = 0;
    CHECK_EQ(openat(dfd, "missing", O_RDONLY), -1);
    CHECK_EQ(errno, ENOENT);
    unlinkat(dfd, "inner", 0);
    close(dfd);
}

static void unmounting(void)
{
    errno = 0;
    CHECK_EQ(umount("/nonexistent-tarn"), -1);
    CHECK_EQ(errno, ENOENT);
    errno = 0;
    CHECK_EQ(umount(dir), -1); /* not a mount point */
    CHECK_EQ(errno, EINVAL);

    /* Where mounting is allowed, umount takes a mounted tmpfs away. */
    if (mount("tarn-test", dir, "tmpfs", 0, "size=64k") == 0) {
        struct statfs s;
        CHECK_EQ(statfs(dir, &s), 0);
        CHECK_EQ(s.f_type, TMPFS_MAGIC);
        CHECK_EQ(s.f_blocks * s.f_bsize, 65536);
        CHECK_EQ(umount(dir), 0);
        /* The folder may itself be on a tmpfs (a machine booted from an
         * initramfs), but not on this 64 KiB one. */
        CHECK_EQ(statfs(dir, &s), 0);
        CHECK(s.f_type != TMPFS_MAGIC || s.f_blocks * s.f_bsize != 65536);
    }
    rmdir(dir);
}

int main(void)
{
    support_name(path, "files");
    support_name(dir, "dir");
    seeking();
    file_systems();
    current_directory();
    opening();
    unmounting();
    unlink(path);
    return check_done();
}
