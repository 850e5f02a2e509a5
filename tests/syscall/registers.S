/* Calls a stub with known values in EBX, ESI, EDI and EBP and records which
 * of them the call changed, a bit each (EBX 1, ESI 2, EDI 4, EBP 8), in
 * `clobbered`.  Returns the stub's result.
 *
 *   int call_registers(void *stub, int a1, int a2, int a3)        register convention
 *   int call_stack_args(void *stub, int a1, int a2, int a3)       all on the stack
 * (ours: EAX = stub, EDX = a1, ECX = a2, a3 on the stack at 4(%esp)) */

	.data
	.globl	clobbered
clobbered:	.long 0
target:		.long 0
frame:		.long 0

	.text
	.globl	call_registers
call_registers:
	pushl	%ebx
	pushl	%esi
	pushl	%edi
	pushl	%ebp
	movl	%esp, frame
	movl	%eax, target
	movl	%edx, %eax
	movl	%ecx, %edx
	movl	20(%esp), %ecx
	pushl	$0x66666666		/* stack words 4..6 */
	pushl	$0x66666666
	pushl	$0x66666666
	jmp	1f

	.globl	call_stack_args
call_stack_args:
	pushl	%ebx
	pushl	%esi
	pushl	%edi
	pushl	%ebp
	movl	%esp, frame
	movl	%eax, target
	pushl	$0			/* words 4..6 */
	pushl	$0
	pushl	$0
	pushl	32(%esp)		/* a3 (20 + 12) */
	pushl	%ecx			/* a2 */
	pushl	%edx			/* a1 */
1:	movl	$0x11111111, %ebx
	movl	$0x22222222, %esi
	movl	$0x33333333, %edi
	movl	$0x44444444, %ebp
	call	*target
	movl	$0, clobbered
	cmpl	$0x11111111, %ebx
	je	2f
	orl	$1, clobbered
2:	cmpl	$0x22222222, %esi
	je	3f
	orl	$2, clobbered
3:	cmpl	$0x33333333, %edi
	je	4f
	orl	$4, clobbered
4:	cmpl	$0x44444444, %ebp
	je	5f
	orl	$8, clobbered
5:	movl	frame, %esp
	popl	%ebp
	popl	%edi
	popl	%esi
	popl	%ebx
	ret

	.section .note.GNU-stack,"",@progbits
