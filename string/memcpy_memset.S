/* memcpy(dst, src, n) and memset(dst, c, n), front to back.
 * Register convention: EAX = dst, EDX = src or c, ECX = n; returns dst.
 * Both preserve EBX, ESI, EDI, EBP and leave the direction flag clear.
 *
 * memcpy: the bulk as four-byte units with rep movsl, then the n mod 4
 * remaining bytes.  No alignment step: the units start wherever dst and src
 * point.  Each unit is read before it is written and the runs go upward,
 * so with dst below src an overlapping copy is still exact: memmove uses
 * memcpy for that direction.
 *
 * memset: the same two runs with rep stosl and rep stosb, the four-byte
 * pattern being the byte times 0x01010101.  No floating-point or vector
 * register is touched, here or anywhere in the library. */

	.text
	.globl	memcpy
	.type	memcpy,@function
memcpy:
	pushl	%esi
	pushl	%edi
	movl	%eax, %edi
	movl	%edx, %esi
	movl	%ecx, %edx
	shrl	$2, %ecx
	rep movsl
	movl	%edx, %ecx
	andl	$3, %ecx
	rep movsb
	popl	%edi
	popl	%esi
	ret
	.size	memcpy, .-memcpy

	.globl	memset
	.type	memset,@function
memset:
	pushl	%edi
	movl	%eax, %edi
	movzbl	%dl, %edx
	imull	$0x01010101, %edx, %edx	/* the byte in all four lanes */
	xchgl	%eax, %edx		/* EAX = pattern, EDX = dst */
	pushl	%ecx
	shrl	$2, %ecx
	rep stosl
	popl	%ecx
	andl	$3, %ecx
	rep stosb
	movl	%edx, %eax
	popl	%edi
	ret
	.size	memset, .-memset

	.section .note.GNU-stack,"",@progbits
