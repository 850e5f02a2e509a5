/* The three shared system-call entries.
 *
 * A stub pushes its number and jumps here.  Library calls use the register
 * convention (EAX, EDX, ECX, then stack words 4..6); the kernel wants
 * EBX, ECX, EDX, ESI, EDI, EBP.  Across a stub EBX, ESI, EDI and EBP are
 * preserved, ECX and EDX are not, EAX holds the result.  A result from
 * -4095 to -1 becomes -1 with its negation in errno; errno is never cleared.
 * The entries are hidden: only the stubs and what a public header declares
 * are exported. */

#include "numbers.h"

	.section .text.syscall.1,"ax",@progbits

/* Stack on arrival: number, return address, caller's words 4, 5, 6. */
	.globl	syscall_common
	.hidden	syscall_common
	.type	syscall_common,@function
syscall_common:
	xchgl	%ebx, (%esp)		/* number into EBX, caller's EBX into its slot */
	pushl	%esi
	pushl	%edi
	pushl	%ebp
	xchgl	%eax, %ebx		/* EAX = number, EBX = argument 1 */
	xchgl	%ecx, %edx		/* ECX = argument 2, EDX = argument 3 */
	/* ebp edi esi ebx | return | word 4 at 20, word 5 at 24, word 6 at 28 */
	movl	20(%esp), %esi
	movl	24(%esp), %edi
	movl	28(%esp), %ebp
syscall_trap:
	int	$0x80
	popl	%ebp
	popl	%edi
	popl	%esi
	popl	%ebx
	.globl	syscall_result
	.hidden	syscall_result
syscall_result:
	cmpl	$-4095, %eax
	jae	1f
	ret
1:	negl	%eax
	movl	%eax, errno
	orl	$-1, %eax
	ret
	.size	syscall_common, .-syscall_common

/* Variadic callers: stack holds number, return address, argument words 1..6. */
	.globl	syscall_stackargs
	.hidden	syscall_stackargs
	.type	syscall_stackargs,@function
syscall_stackargs:
	popl	%eax
	pushl	%ebx
	pushl	%esi
	pushl	%edi
	pushl	%ebp
	/* ebp edi esi ebx | return | words 1..6 at 20..40 */
	movl	20(%esp), %ebx
	movl	24(%esp), %ecx
	movl	28(%esp), %edx
	movl	32(%esp), %esi
	movl	36(%esp), %edi
	movl	40(%esp), %ebp
	jmp	syscall_trap
	.size	syscall_stackargs, .-syscall_stackargs

/* Socket calls go through the socketcall multiplexer, which takes the
 * sub-call number and an array of six argument words.
 * Stack on arrival: sub-call number, return address, caller's words 4..6. */
	.globl	socketcall_common
	.hidden	socketcall_common
	.type	socketcall_common,@function
socketcall_common:
	xchgl	%ebx, (%esp)		/* sub-call number into EBX */
	pushl	16(%esp)		/* word 6 */
	pushl	16(%esp)		/* word 5 */
	pushl	16(%esp)		/* word 4 */
	pushl	%ecx
	pushl	%edx
	pushl	%eax
	movl	%esp, %ecx
	movl	$.Lnr_socketcall_common, %eax
	int	$0x80
	addl	$24, %esp
	popl	%ebx
	jmp	syscall_result
	.size	socketcall_common, .-socketcall_common

	.section .note.GNU-stack,"",@progbits
