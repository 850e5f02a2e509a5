/* Process, file and descriptor calls.  Most are direct kernel calls;
 * lseek, getcwd, sleep, usleep, gethostname, getdomainname, seteuid,
 * setegid, setpgrp and getpgrp reshape their arguments first. */
#ifndef _TARN_UNISTD_H
#define _TARN_UNISTD_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/intptr.h>
#include <bits/seek.h>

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
 * gives -1 with EINVAL. */
#define _SC_ARG_MAX           0
#define _SC_CLK_TCK           2
#define _SC_OPEN_MAX          4
#define _SC_PAGESIZE          30
#define _SC_PAGE_SIZE         _SC_PAGESIZE
#define _SC_NPROCESSORS_ONLN  84
long sysconf(int name);
int getpagesize(void);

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
