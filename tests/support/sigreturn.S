/* The signal-return path of the test programs' handlers: the kernel (or the
 * emulator) returns from an SA_SIGINFO handler into this, which asks for
 * rt_sigreturn to restore the interrupted context. */
	.text
	.globl	test_sigreturn
	.type	test_sigreturn,@function
test_sigreturn:
	movl	$173, %eax
	int	$0x80
	.size	test_sigreturn, .-test_sigreturn

	.section .note.GNU-stack,"",@progbits
