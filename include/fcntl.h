/* Opening files and controlling descriptors.  Every open carries
 * O_LARGEFILE, and fcntl reaches the kernel's 64-bit fcntl, so the lock
 * commands take the 64-bit struct flock below. */
#ifndef _TARN_FCNTL_H
#define _TARN_FCNTL_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/mode.h>
#include <bits/seek.h>

/* Open flags (octal, as the kernel writes them) */
#define O_ACCMODE   00000003
#define O_RDONLY    00000000
#define O_WRONLY    00000001
#define O_RDWR      00000002
#define O_CREAT     00000100
#define O_EXCL      00000200
#define O_NOCTTY    00000400
#define O_TRUNC     00001000
#define O_APPEND    00002000
#define O_NONBLOCK  00004000
#define O_NDELAY    O_NONBLOCK
#define O_DSYNC     00010000
#define O_ASYNC     00020000
#define FASYNC      O_ASYNC
#define O_DIRECT    00040000
#define O_LARGEFILE 00100000
#define O_DIRECTORY 00200000
#define O_NOFOLLOW  00400000
#define O_NOATIME   01000000
#define O_CLOEXEC   02000000
#define O_SYNC      04010000
#define O_RSYNC     O_SYNC
#define O_PATH      010000000
#define O_TMPFILE   020200000

/* fcntl commands */
#define F_DUPFD         0
#define F_GETFD         1
#define F_SETFD         2
#define F_GETFL         3
#define F_SETFL         4
/* The lock commands of the 64-bit call: off_t is 64-bit here. */
#define F_GETLK         12
#define F_SETLK         13
#define F_SETLKW        14
#define F_GETLK64       F_GETLK
#define F_SETLK64       F_SETLK
#define F_SETLKW64      F_SETLKW
#define F_SETOWN        8
#define F_GETOWN        9
#define F_SETSIG        10
#define F_GETSIG        11
#define F_OFD_GETLK     36
#define F_OFD_SETLK     37
#define F_OFD_SETLKW    38
#define F_SETLEASE      1024
#define F_GETLEASE      1025
#define F_NOTIFY        1026
#define F_DUPFD_CLOEXEC 1030
#define F_SETPIPE_SZ    1031
#define F_GETPIPE_SZ    1032

#define FD_CLOEXEC 1

/* Lock types */
#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2

/* The directory descriptor meaning "the current directory", and the
 * flags of the *at calls. */
#define AT_FDCWD            (-100)
#define AT_SYMLINK_NOFOLLOW 0x100
#define AT_REMOVEDIR        0x200
#define AT_EACCESS          0x200
#define AT_SYMLINK_FOLLOW   0x400
#define AT_NO_AUTOMOUNT     0x800
#define AT_EMPTY_PATH       0x1000

/* splice and tee */
#define SPLICE_F_MOVE     1
#define SPLICE_F_NONBLOCK 2
#define SPLICE_F_MORE     4
#define SPLICE_F_GIFT     8

/* sync_file_range */
#define SYNC_FILE_RANGE_WAIT_BEFORE 1
#define SYNC_FILE_RANGE_WRITE       2
#define SYNC_FILE_RANGE_WAIT_AFTER  4

/* The kernel's 64-bit lock record (24 bytes; long long is 4-byte aligned
 * inside records on i386). */
struct flock {
	short l_type;
	short l_whence;
	off_t l_start;
	off_t l_len;
	pid_t l_pid;
};

__TARN_BEGIN_DECLS

/* open, openat and fcntl are variadic: their arguments travel on the stack. */
int open(const char *path, int flags, ...);
int openat(int dirfd, const char *path, int flags, ...);
int fcntl(int fd, int command, ...);
/* Opens and then marks the descriptor close-on-exec; a failure of the
 * second step is not reported. */
int open_cloexec(const char *path, int flags, mode_t mode);
#ifndef __TARN_A4__
/* Not in the second image. */
int creat(const char *path, mode_t mode);
#endif

ssize_t splice(int fd_in, loff_t *offset_in, int fd_out, loff_t *offset_out,
	       size_t length, unsigned int flags);
ssize_t tee(int fd_in, int fd_out, size_t length, unsigned int flags);
int sync_file_range(int fd, off_t offset, off_t length, unsigned int flags);

__TARN_END_DECLS

#endif
