/* Virtual-8086 mode (the kernel call with a function number). */
#ifndef _TARN_SYS_VM86_H
#define _TARN_SYS_VM86_H

#include <bits/cdefs.h>

/* Function numbers */
#define VM86_PLUS_INSTALL_CHECK 0
#define VM86_ENTER              1
#define VM86_ENTER_NO_BYPASS    2
#define VM86_REQUEST_IRQ        3
#define VM86_FREE_IRQ           4
#define VM86_GET_IRQ_BITS       5
#define VM86_GET_AND_RESET_IRQ  6

/* Why the kernel came back from virtual-8086 mode: the low byte of the
 * result, with an argument above it. */
#define VM86_TYPE(result) ((result) & 0xff)
#define VM86_ARG(result)  ((result) >> 8)
#define VM86_SIGNAL    0
#define VM86_UNKNOWN   1
#define VM86_INTx      2
#define VM86_STI       3
#define VM86_PICRETURN 4
#define VM86_TRAP      6

__TARN_BEGIN_DECLS

int vm86(unsigned long function, void *argument);

__TARN_END_DECLS

#endif
