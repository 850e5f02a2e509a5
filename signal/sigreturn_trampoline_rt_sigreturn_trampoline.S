/* tarn-a4's signal-return paths: a handler returns into one of these (see
 * sigaction.cpp), which asks the kernel to restore the interrupted context.
 * They run on the signal frame and keep nothing.  Internal to the image:
 * no header declares them. */
#include "internal/variant.h"

#if TARN_OWN_SIGRETURN
	.text

/* Legacy frame: the signal number still sits above the return address the
 * handler took; pop it so the stack points at the saved context. */
	.globl	sigreturn_trampoline
	.hidden	sigreturn_trampoline
	.type	sigreturn_trampoline,@function
sigreturn_trampoline:
	popl	%eax
	movl	$119, %eax		/* sigreturn */
	int	$0x80
	.size	sigreturn_trampoline, .-sigreturn_trampoline

/* Real-time frame (SA_SIGINFO): the context is found from the stack as it is. */
	.globl	rt_sigreturn_trampoline
	.hidden	rt_sigreturn_trampoline
	.type	rt_sigreturn_trampoline,@function
rt_sigreturn_trampoline:
	movl	$173, %eax		/* rt_sigreturn */
	int	$0x80
	.size	rt_sigreturn_trampoline, .-rt_sigreturn_trampoline
#endif

	.section .note.GNU-stack,"",@progbits
