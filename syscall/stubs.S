/* The stub table, made from syscalls.def: each stub pushes its number and
 * jumps to its entry.  Nothing else lives in a stub. */

#define COMMON_ENTRY syscall_common
#define STACKARGS_ENTRY syscall_stackargs
#define SOCKET_ENTRY socketcall_common

#define STUB(name, number, entry, kernel_name) \
	.globl name;                           \
	.type name, @function;                 \
name:                                          \
	pushl $number;                         \
	jmp entry##_ENTRY;                     \
	.size name, .-name;

	.section .text.syscall.2,"ax",@progbits
#include "syscalls.def"

	.section .note.GNU-stack,"",@progbits
