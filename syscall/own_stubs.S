/* Stubs with code of their own.  Their numbers come from syscalls.def. */
#include "numbers.h"

	.section .text.syscall.3,"ax",@progbits

/* vfork: the child runs on the parent's stack and overwrites whatever lies
 * below its frame, including where our return address was.  So the return
 * address travels in EDX, which each process has its own copy of. */
	.globl	vfork
	.type	vfork,@function
vfork:
	popl	%edx
	movl	$.Lnr_vfork, %eax
	int	$0x80
	pushl	%edx
	jmp	syscall_result
	.size	vfork, .-vfork

/* open(path, flags, mode) is variadic: its arguments arrive on the stack.
 * Load them into the register convention, force O_LARGEFILE, and go through
 * the common entry like any stub. */
	.globl	open
	.type	open,@function
open:
	movl	4(%esp), %eax
	movl	8(%esp), %edx
	movl	12(%esp), %ecx
	orl	$0x8000, %edx
	pushl	$.Lnr_open
	jmp	syscall_common
	.size	open, .-open

/* openat(dirfd, path, flags, mode): force O_LARGEFILE in the flags word on
 * the caller's stack and take the stack-argument entry. */
	.globl	openat
	.type	openat,@function
openat:
	orl	$0x8000, 12(%esp)
	pushl	$.Lnr_openat
	jmp	syscall_stackargs
	.size	openat, .-openat

	.section .note.GNU-stack,"",@progbits
