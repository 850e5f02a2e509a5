/* Exits with (ESP + 4) mod 16 as seen at main's first instruction: 0 when
 * main is entered with the i386 ABI's 16-byte alignment. */
	.text
	.globl	main
main:
	leal	4(%esp), %eax
	andl	$15, %eax
	ret

	.section .note.GNU-stack,"",@progbits
