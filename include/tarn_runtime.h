/* Helpers the compiler calls for 64-bit division on i386.  They live in the
 * library because they must follow its register convention; programs reach
 * them through the link map like any other function. */
#ifndef _TARN_RUNTIME_H
#define _TARN_RUNTIME_H

#include <bits/cdefs.h>

__TARN_BEGIN_DECLS

unsigned long long __udivdi3(unsigned long long, unsigned long long);
unsigned long long __umoddi3(unsigned long long, unsigned long long);
unsigned long long __udivmoddi4(unsigned long long, unsigned long long, unsigned long long *);
long long __divdi3(long long, long long);
long long __moddi3(long long, long long);
long long __divmoddi4(long long, long long, long long *);

__TARN_END_DECLS

#endif
