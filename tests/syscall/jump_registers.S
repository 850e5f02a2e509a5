/* int jump_keeps_registers(jmp_buf env): loads marks into EBX, ESI, EDI
 * and EBP, calls setjmp, scrambles all four and longjmps back with 3.
 * Returns 0 when setjmp came back with 3, all four marks and the same
 * stack pointer, else a bit per thing that differed (1 EBX, 2 ESI, 4 EDI,
 * 8 EBP, 16 ESP, 32 the value). */
	.text
	.globl	jump_keeps_registers
	.type	jump_keeps_registers,@function
jump_keeps_registers:
	pushl	%ebx
	pushl	%esi
	pushl	%edi
	pushl	%ebp
	movl	%eax, %ecx		/* env */
	pushl	%ecx
	movl	%esp, saved_esp
	movl	$0x11111111, %ebx
	movl	$0x22222222, %esi
	movl	$0x33333333, %edi
	movl	$0x44444444, %ebp
	movl	%ecx, %eax
	call	setjmp
	testl	%eax, %eax
	jnz	back
	movl	(%esp), %eax		/* env */
	xorl	%ebx, %ebx
	xorl	%esi, %esi
	xorl	%edi, %edi
	xorl	%ebp, %ebp
	pushl	$0x0bad0bad		/* a different stack pointer too */
	movl	$3, %edx
	call	longjmp
back:
	movl	%eax, %edx
	xorl	%eax, %eax
	cmpl	$0x11111111, %ebx
	je	1f
	orl	$1, %eax
1:	cmpl	$0x22222222, %esi
	je	1f
	orl	$2, %eax
1:	cmpl	$0x33333333, %edi
	je	1f
	orl	$4, %eax
1:	cmpl	$0x44444444, %ebp
	je	1f
	orl	$8, %eax
1:	cmpl	saved_esp, %esp
	je	1f
	orl	$16, %eax
1:	cmpl	$3, %edx
	je	1f
	orl	$32, %eax
1:	popl	%ecx
	popl	%ebp
	popl	%edi
	popl	%esi
	popl	%ebx
	ret
	.size	jump_keeps_registers, .-jump_keeps_registers

	.data
	.align	4
saved_esp:
	.long	0

	.section .note.GNU-stack,"",@progbits
