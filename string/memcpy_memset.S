/* memcpy(dst, src, n) and memset(dst, c, n), front to back.
 * Register convention: EAX = dst, EDX = src or c, ECX = n; returns dst.
 * Both preserve EBX, ESI, EDI, EBP and leave the direction flag clear.
 *
 * memcpy: the bulk as four-byte units with rep movsl, then the n mod 4
 * remaining bytes.  No alignment step: the units start wherever dst and src
 * point.
 *
 * memset: regions of 128 bytes or more are filled eight bytes per
 * instruction with the x87 store: the byte repeated eight times is loaded as
 * a double and stored over and over.  That is exact for every byte value:
 * such a pattern is never a signalling NaN (only 0xFF gives a NaN, a quiet
 * one, whose payload a load and store keep) nor a denormal, so the value
 * round-trips bit for bit and raises no exception.  The register stack is
 * empty at every call and is left empty.  The rest (or a short region) is
 * filled with rep stosl and rep stosb. */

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
	cmpl	$128, %ecx
	jb	.Lwords
	pushl	%edx
	pushl	%edx
	fldl	(%esp)			/* the byte in all eight lanes */
	popl	%edx
	popl	%edx
	pushl	%ecx
	shrl	$7, %ecx		/* blocks of 128 bytes */
.Lblock:
	fstl	0(%edi)
	fstl	8(%edi)
	fstl	16(%edi)
	fstl	24(%edi)
	fstl	32(%edi)
	fstl	40(%edi)
	fstl	48(%edi)
	fstl	56(%edi)
	fstl	64(%edi)
	fstl	72(%edi)
	fstl	80(%edi)
	fstl	88(%edi)
	fstl	96(%edi)
	fstl	104(%edi)
	fstl	112(%edi)
	fstl	120(%edi)
	subl	$-128, %edi
	decl	%ecx
	jnz	.Lblock
	fstp	%st(0)
	popl	%ecx
	andl	$127, %ecx
.Lwords:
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
