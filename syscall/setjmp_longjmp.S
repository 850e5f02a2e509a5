/* setjmp(env), longjmp(env, value): register convention, EAX = env,
 * EDX = value.  The buffer holds EBX, ESP (as it is once setjmp has returned
 * to its caller), EBP, ESI, EDI and the return address, in that order.
 * longjmp hands the value back unchanged, 0 included. */

	.text

	.globl	setjmp
	.type	setjmp,@function
setjmp:
	popl	%ecx			/* the return address */
	movl	%ebx, 0(%eax)
	movl	%esp, 4(%eax)
	movl	%ebp, 8(%eax)
	movl	%esi, 12(%eax)
	movl	%edi, 16(%eax)
	movl	%ecx, 20(%eax)
	pushl	%ecx			/* a plain ret keeps call and return paired */
	xorl	%eax, %eax
	ret
	.size	setjmp, .-setjmp

	.globl	longjmp
	.type	longjmp,@function
longjmp:
	movl	0(%eax), %ebx
	movl	4(%eax), %esp
	movl	8(%eax), %ebp
	movl	12(%eax), %esi
	movl	16(%eax), %edi
	movl	%edx, %ecx
	xchgl	%ecx, %eax		/* EAX = value, ECX = env */
	jmp	*20(%ecx)
	.size	longjmp, .-longjmp

	.section .note.GNU-stack,"",@progbits
