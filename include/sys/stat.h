/* File status and modes.  struct stat is the kernel's i386 64-bit stat
 * record, filled in directly by the kernel's stat64 family of calls. */
#ifndef _TARN_SYS_STAT_H
#define _TARN_SYS_STAT_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/mode.h>
#include <bits/time.h>

#define S_ISREG(m)  (((m) & S_IFMT) == S_IFREG)
#define S_ISDIR(m)  (((m) & S_IFMT) == S_IFDIR)
#define S_ISCHR(m)  (((m) & S_IFMT) == S_IFCHR)
#define S_ISBLK(m)  (((m) & S_IFMT) == S_IFBLK)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
#define S_ISLNK(m)  (((m) & S_IFMT) == S_IFLNK)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)

/* 96 bytes.  long long members are 4-byte aligned inside records on i386,
 * so the padding below is all there is.  The first inode field is a
 * truncated 32-bit copy; st_ino at the end holds the whole number.  The
 * times are seconds and nanoseconds, 32 bits each. */
struct stat {
	dev_t st_dev;                   /*  0 */
	unsigned char __pad0[4];        /*  8 */
	unsigned long __st_ino;         /* 12 */
	unsigned int st_mode;           /* 16 */
	nlink_t st_nlink;               /* 20 */
	uid_t st_uid;                   /* 24 */
	gid_t st_gid;                   /* 28 */
	dev_t st_rdev;                  /* 32 */
	unsigned char __pad3[4];        /* 40 */
	off_t st_size;                  /* 44 */
	blksize_t st_blksize;           /* 52 */
	blkcnt_t st_blocks;             /* 56: in 512-byte units */
	struct timespec st_atim;        /* 64: last access */
	struct timespec st_mtim;        /* 72: last modification */
	struct timespec st_ctim;        /* 80: last status change */
	ino_t st_ino;                   /* 88 */
};

/* The older names of the same words. */
#define st_atime st_atim.tv_sec
#define st_mtime st_mtim.tv_sec
#define st_ctime st_ctim.tv_sec
#define st_atime_nsec st_atim.tv_nsec
#define st_mtime_nsec st_mtim.tv_nsec
#define st_ctime_nsec st_ctim.tv_nsec

__TARN_BEGIN_DECLS

int stat(const char *path, struct stat *record);
int lstat(const char *path, struct stat *record);
int fstat(int fd, struct stat *record);
int fstatat(int dirfd, const char *path, struct stat *record, int flags);

int chmod(const char *path, mode_t mode);
int fchmod(int fd, mode_t mode);
int fchmodat(int dirfd, const char *path, mode_t mode, int flags);
int mkdir(const char *path, mode_t mode);
int mkdirat(int dirfd, const char *path, mode_t mode);
/* The device number is the kernel's 32-bit encoding (see makedev in
 * <sys/types.h>); a 64-bit parameter would not reach the kernel's register. */
int mknod(const char *path, mode_t mode, unsigned int dev);
int mknodat(int dirfd, const char *path, mode_t mode, unsigned int dev);
mode_t umask(mode_t mask);

__TARN_END_DECLS

#endif
