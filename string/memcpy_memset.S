/* memcpy(dst, src, n) and memset(dst, c, n), front to back.
 * Register convention: EAX = dst, EDX = src or c, ECX = n; returns dst.
 * Both preserve EBX, ESI, EDI, EBP, clobber ECX and EDX, and leave the
 * direction flag clear.
 *
 * memcpy: the bulk as four-byte units with rep movsl, then the n mod 4
 * remaining bytes.  No alignment step: the units start wherever dst and src
 * point.  Each unit is read before it is written and the runs go upward,
 * so with dst below src an overlapping copy is still exact: memmove uses
 * memcpy for that direction.
 *
 * memset: four bytes per store throughout, the pattern being the byte times
 * 0x01010101.  While 512 bytes or more remain, a block of 128 plain movl
 * stores fills the last 512 of them, two base registers 256 bytes apart and
 * one index (the remaining count) so every store has an 8-bit
 * displacement: 130 instructions per 512 bytes, nearly the 128 iterations
 * rep stosl would take.  The block exists for speed under emulation, where
 * each rep stosl iteration is a separate step while plain stores run
 * natively.  What is left at the front (n mod 512 bytes) goes with
 * rep stosl and rep stosb, which is also all that short fills do.  No
 * alignment step and no order assumed: memset's result is the same bytes
 * whichever way they are written.  No floating-point or vector register is
 * touched, here or anywhere in the library. */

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
	pushl	%eax			/* dst, the result */
	movl	%eax, %edi
	movzbl	%dl, %eax
	imull	$0x01010101, %eax, %eax	/* the byte in all four lanes */
	cmpl	$512, %ecx
	jb	.Lrest
	/* ECX = bytes left - 512: the block at dst + ECX is filled through
	 * EDI = dst + 128 (its first half) and EDX = dst + 384 (its second),
	 * displacements -128 to 124 from each. */
	subl	$512, %ecx
	subl	$-128, %edi
	leal	256(%edi), %edx
.Lblock:
	.set	.Ld, -128
	.rept	64
	movl	%eax, .Ld(%edi,%ecx)
	movl	%eax, .Ld(%edx,%ecx)
	.set	.Ld, .Ld + 4
	.endr
	subl	$512, %ecx
	jae	.Lblock
	/* ECX = (n mod 512) - 512, so its low nine bits are the bytes left at
	 * the front. */
	addl	$-128, %edi
	andl	$511, %ecx
.Lrest:
	movl	%ecx, %edx
	shrl	$2, %ecx
	rep stosl
	movl	%edx, %ecx
	andl	$3, %ecx
	rep stosb
	popl	%eax
	popl	%edi
	ret
	.size	memset, .-memset

	.section .note.GNU-stack,"",@progbits
