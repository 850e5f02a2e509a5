/* The stub table, made from syscalls.def: each stub pushes its number and
 * jumps to its entry.  Nothing else lives in a stub.  OWN rows have code of
 * their own elsewhere and no place in the table. */

#define COMMON_ENTRY syscall_common
#define STACKARGS_ENTRY syscall_stackargs
#define SOCKET_ENTRY socketcall_common

#define STUB(name, number, entry, kernel_name) entry##_STUB(name, number, entry##_ENTRY)
#define COMMON_STUB TABLE_STUB
#define STACKARGS_STUB TABLE_STUB
#define SOCKET_STUB TABLE_STUB
#define OWN_STUB(name, number, none)
#define TABLE_STUB(name, number, entry)        \
	.globl name;                           \
	.type name, @function;                 \
name:                                          \
	pushl $number;                         \
	jmp entry;                             \
	.size name, .-name;

	.section .text.syscall.2,"ax",@progbits
#include "syscalls.def"

	.section .note.GNU-stack,"",@progbits
