/* Access to I/O ports. */
#ifndef _TARN_SYS_IO_H
#define _TARN_SYS_IO_H

#include <bits/cdefs.h>

__TARN_BEGIN_DECLS

/* Sets the I/O privilege level, 0 to 3. */
int iopl(int level);
/* Grants or takes away access to count ports from the first. */
int ioperm(unsigned long first, unsigned long count, int turn_on);

__TARN_END_DECLS

#endif
