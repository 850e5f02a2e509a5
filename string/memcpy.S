/* memcpy(dst, src, n) and memset(dst, c, n): the bulk as four-byte units
 * with the string instructions, then the n mod 4 remaining bytes.  No
 * alignment step: the units start wherever dst (and src) point.
 * Register convention: EAX = dst, EDX = src or c, ECX = n; returns dst.
 * Preserves EBX, ESI, EDI, EBP. */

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
