/* Process, file and descriptor calls.  Most are direct kernel calls;
 * lseek, getcwd, sleep, usleep, gethostname, getdomainname, seteuid,
 * setegid, setpgrp and getpgrp reshape their arguments first. */
#ifndef _TARN_UNISTD_H
#define _TARN_UNISTD_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/intptr.h>
#include <bits/seek.h>

/* The edition of POSIX whose interfaces programs may look for here. */
#define _POSIX_VERSION 200809L
/* The c_cc value that turns a terminal's special character off. */
#define _POSIX_VDISABLE '\0'

#define STDIN_FILENO  0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2

/* Modes of access and faccessat. */
#define F_OK 0
#define X_OK 1
#define W_OK 2
#define R_OK 4

__TARN_BEGIN_DECLS

extern char **environ;

/* Processes */
__TARN_NORETURN void _exit(int status);
pid_t fork(void);
pid_t vfork(void);
pid_t getpid(void);
pid_t getppid(void);
int setpgid(pid_t pid, pid_t pgid);
pid_t getpgid(pid_t pid);
pid_t setpgrp(void);
pid_t getpgrp(void);
pid_t setsid(void);
pid_t getsid(pid_t pid);
/* The foreground process group of the terminal open on fd. */
pid_t tcgetpgrp(int fd);
int tcsetpgrp(int fd, pid_t group);
int execve(const char *path, char *const argv[], char *const envp[]);
/* The exec family returns only on failure, with -1.  The list forms end
 * their arguments with a null pointer (a null first argument is an empty
 * list); execle and execlpe take the environment from the argument after
 * it.  The p forms search PATH ("/bin:/usr/bin" when unset; an empty
 * element is the current directory) for a name without a slash and stop at
 * E2BIG, ENOEXEC, ENOMEM or ETXTBSY; otherwise errno is that of the last
 * attempt, or ENOENT when none was made (an empty name among them). */
int execv(const char *path, char *const argv[]);
int execvp(const char *file, char *const argv[]);
int execvpe(const char *file, char *const argv[], char *const envp[]);
int execl(const char *path, const char *arg, ...);
int execle(const char *path, const char *arg, ...);
int execlp(const char *file, const char *arg, ...);
int execlpe(const char *file, const char *arg, ...);
/* Changes to / (unless nochdir) and points descriptors 0-2 at /dev/null
 * (unless noclose), then forks: the caller ends with _exit(0) and the child
 * returns setsid()'s result.  -1 when a step before that fails. */
int daemon(int nochdir, int noclose);
/* Returns 0 on success, not the new nice value. */
int nice(int increment);
int pause(void);
unsigned int alarm(unsigned int seconds);
unsigned int sleep(unsigned int seconds);
/* Sleeps the whole time even across caught signals; reports no failure:
 * the result is always 0. */
int usleep(useconds_t microseconds);

/* Identities (all 32-bit) */
int setuid(uid_t uid);
int setgid(gid_t gid);
uid_t getuid(void);
gid_t getgid(void);
uid_t geteuid(void);
gid_t getegid(void);
int seteuid(uid_t uid);
int setegid(gid_t gid);
int setreuid(uid_t ruid, uid_t euid);
int setregid(gid_t rgid, gid_t egid);
int setresuid(uid_t ruid, uid_t euid, uid_t suid);
int getgroups(int size, gid_t list[]);

/* Names in the file system */
int access(const char *path, int mode);
int faccessat(int dirfd, const char *path, int mode, int flags);
int link(const char *old_path, const char *new_path);
int linkat(int old_dirfd, const char *old_path, int new_dirfd, const char *new_path, int flags);
int unlink(const char *path);
int unlinkat(int dirfd, const char *path, int flags);
int symlink(const char *target, const char *link_path);
int symlinkat(const char *target, int dirfd, const char *link_path);
ssize_t readlink(const char *path, char *buffer, size_t size);
ssize_t readlinkat(int dirfd, const char *path, char *buffer, size_t size);
int rmdir(const char *path);
int chdir(const char *path);
int fchdir(int fd);
char *getcwd(char *buffer, size_t size);
int chroot(const char *path);
int pivot_root(const char *new_root, const char *put_old);
int chown(const char *path, uid_t owner, gid_t group);
int fchown(int fd, uid_t owner, gid_t group);
int lchown(const char *path, uid_t owner, gid_t group);
int fchownat(int dirfd, const char *path, uid_t owner, gid_t group, int flags);

/* Descriptors */
ssize_t read(int fd, void *buffer, size_t count);
ssize_t write(int fd, const void *buffer, size_t count);
int close(int fd);
int dup(int fd);
int dup2(int fd, int new_fd);
int pipe(int fds[2]);
/* flags: O_CLOEXEC, O_NONBLOCK, O_DIRECT.  dup3 of a descriptor onto itself
 * fails with EINVAL. */
int pipe2(int fds[2], int flags);
int dup3(int fd, int new_fd, int flags);
off_t lseek(int fd, off_t offset, int whence);
ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
int ftruncate(int fd, off_t length);
int fsync(int fd);
int fdatasync(int fd);
void sync(void);
/* Fills the buffer with the kernel's 64-bit directory records. */
ssize_t getdents64(int fd, void *buffer, size_t size);
/* 1 when fd is a terminal (the caller's controlling terminal or any
 * other), else 0; errno is never changed. */
int isatty(int fd);

/* The system's names */
int gethostname(char *name, size_t length);
int sethostname(const char *name, size_t length);
int getdomainname(char *name, size_t length);
int setdomainname(const char *name, size_t length);

/* Configuration at run time.  sysconf knows the names below; any other
 * gives -1 with EINVAL.  A limit the system does not fix (an unlimited
 * resource limit) is -1 with errno untouched.  _SC_CHILD_MAX,
 * _SC_OPEN_MAX, _SC_STREAM_MAX (every descriptor can be a stream) and
 * _SC_SIGQUEUE_MAX are the soft resource limits; the processor counts come
 * from /sys, the memory pages from sysinfo. */
#define _SC_ARG_MAX           0
#define _SC_CHILD_MAX         1
#define _SC_CLK_TCK           2
#define _SC_NGROUPS_MAX       3
#define _SC_OPEN_MAX          4
#define _SC_STREAM_MAX        5
#define _SC_TZNAME_MAX        6
#define _SC_VERSION           29
#define _SC_PAGESIZE          30
#define _SC_PAGE_SIZE         _SC_PAGESIZE
#define _SC_RTSIG_MAX         31
#define _SC_SIGQUEUE_MAX      34
#define _SC_LINE_MAX          43
#define _SC_IOV_MAX           60
#define _SC_UIO_MAXIOV        _SC_IOV_MAX
#define _SC_GETGR_R_SIZE_MAX  69
#define _SC_GETPW_R_SIZE_MAX  70
#define _SC_LOGIN_NAME_MAX    71
#define _SC_TTY_NAME_MAX      72
#define _SC_NPROCESSORS_CONF  83
#define _SC_NPROCESSORS_ONLN  84
#define _SC_PHYS_PAGES        85
#define _SC_AVPHYS_PAGES      86
#define _SC_MONOTONIC_CLOCK   149
#define _SC_SYMLOOP_MAX       173
#define _SC_HOST_NAME_MAX     180
long sysconf(int name);
int getpagesize(void);

/* Limits of a file's file system, read with statfs: _PC_NAME_MAX from the
 * kernel's record, _PC_LINK_MAX from the kind of file system (127 for one
 * not known here), the transfer sizes from its block size; the rest are
 * the kernel's own.  -1 with errno untouched where there is no fixed
 * limit or no support (_PC_SYMLINK_MAX, _PC_SYNC_IO, ...); -1 with the
 * error of statfs, or EINVAL for an unknown name. */
#define _PC_LINK_MAX           0
#define _PC_MAX_CANON          1
#define _PC_MAX_INPUT          2
#define _PC_NAME_MAX           3
#define _PC_PATH_MAX           4
#define _PC_PIPE_BUF           5
#define _PC_CHOWN_RESTRICTED   6
#define _PC_NO_TRUNC           7
#define _PC_VDISABLE           8
#define _PC_SYNC_IO            9
#define _PC_ASYNC_IO           10
#define _PC_PRIO_IO            11
#define _PC_SOCK_MAXBUF        12
#define _PC_FILESIZEBITS       13
#define _PC_REC_INCR_XFER_SIZE 14
#define _PC_REC_MAX_XFER_SIZE  15
#define _PC_REC_MIN_XFER_SIZE  16
#define _PC_REC_XFER_ALIGN     17
#define _PC_ALLOC_SIZE_MIN     18
#define _PC_SYMLINK_MAX        19
#define _PC_2_SYMLINKS         20
long pathconf(const char *path, int name);
long fpathconf(int fd, int name);

/* The program break.  brk fails with -1 and leaves errno alone when the
 * kernel refuses.  sbrk hands out space from the break rounded up to 32
 * bytes (so sbrk(0) may move it that far) and fails with ENOMEM unless the
 * break lands exactly where asked. */
int brk(void *end);
void *sbrk(intptr_t increment);

/* Options: arguments are scanned left to right, never reordered, and the
 * scan stops at the first operand.  optind starts at 0; a call with optind
 * 0 (or above argc), or with another argv or optstring, starts a new scan.
 * Nothing is printed: opterr is offered for programs that set it, and
 * nothing reads it. */
extern int optind, optopt, opterr;
extern char *optarg;
int getopt(int argc, char *const argv[], const char *optstring);

__TARN_END_DECLS

#endif
