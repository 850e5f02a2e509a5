/* Kernel calls in the kernel's own argument shape.  The sys_ functions
 * exist for the library's adaptors (lseek, getcwd, mmap, brk, sigaction,
 * pselect, ...) and keep every argument the kernel takes, such as record
 * and signal-set sizes.  Each returns the kernel's result, or -1 with
 * errno set for a result from -4095 to -1. */
#ifndef _TARN_SYS_SYSCALL_H
#define _TARN_SYS_SYSCALL_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/time.h>
#include <bits/sigset.h>
#include <sys/select.h>
#include <poll.h>
#include <sys/statfs.h>

__TARN_BEGIN_DECLS

/* Arguments in the i386 kernel's order: flags, new stack, parent
 * thread-id pointer, thread-storage descriptor, child thread-id pointer. */
int sys_clone(unsigned long flags, void *stack, int *parent_tid, void *tls,
	      int *child_tid);
/* The result is 20 minus the nice value (1 to 40). */
int sys_getpriority(int which, id_t who);
/* size is the record's size, 84. */
int sys_statfs64(const char *path, size_t size, struct statfs *record);
int sys_fstatfs64(int fd, size_t size, struct statfs *record);
/* The result is the length of the name with its terminating zero. */
int sys_getcwd(char *buffer, unsigned long size);
/* Stores the new offset in *result and returns 0. */
int sys_llseek(unsigned int fd, unsigned long offset_high,
	       unsigned long offset_low, loff_t *result, unsigned int whence);
/* sigmask_pair points at two words: a signal-set pointer and its size. */
int sys_pselect6(int nfds, fd_set *readset, fd_set *writeset,
		 fd_set *exceptset, struct timespec *timeout,
		 void *sigmask_pair);
int sys_ppoll(struct pollfd *fds, nfds_t count, struct timespec *timeout,
	      const sigset_t *sigmask, size_t sigset_size);

/* The kernel's 20-byte signal-action record; <signal.h> declares it. */
int sys_rt_sigaction(int signal, const void *action, void *old_action,
		     size_t sigset_size);
int sys_rt_sigsuspend(const sigset_t *mask, size_t sigset_size);
int sys_rt_sigpending(sigset_t *set, size_t sigset_size);
int sys_rt_sigprocmask(int how, const sigset_t *set, sigset_t *old_set,
		       size_t sigset_size);
/* info points at the kernel's 128-byte siginfo record. */
int sys_rt_sigtimedwait(const sigset_t *set, void *info,
			const struct timespec *timeout, size_t sigset_size);
/* Queues signal for the process pid with the 128-byte siginfo record at
 * info, which must say SI_QUEUE (or another negative code) as its si_code. */
int sys_rt_sigqueueinfo(pid_t pid, int signal, const void *info);

/* Returns the new break, or the old one when the request is refused. */
unsigned long sys_brk(unsigned long end);
/* The offset is in 4096-byte units.  Addresses are returned as they are;
 * only -4095 to -1 are errors. */
void *sys_mmap2(void *address, size_t length, int protection, int flags,
		int fd, unsigned long page_offset);

/* Takes the kernel's two magic numbers before the command. */
int sys_reboot(unsigned int magic1, unsigned int magic2, unsigned int command,
	       void *argument);

/* Kernel modules; these have no other home. */
int init_module(void *image, unsigned long length, const char *parameters);
int delete_module(const char *name, unsigned int flags);

__TARN_END_DECLS

#endif
