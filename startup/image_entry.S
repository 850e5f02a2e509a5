/* The image's entry point, the first byte of its code.
 * The kernel starts us with ESP at argc.  EBP is cleared so that frame walks
 * end here; the two zero words stand for a null return address and frame. */
	.section .text.entry,"ax",@progbits
	.globl	image_entry
	.hidden	image_entry
	.type	image_entry,@function
image_entry:
	xorl	%ebp, %ebp
	movl	%esp, %eax		/* start_application(initial stack pointer) */
	pushl	%ebp
	pushl	%ebp
	call	start_application
	hlt				/* start_application never returns */
	.size	image_entry, .-image_entry

	.section .note.GNU-stack,"",@progbits
