/* Operations on the calling process. */
#ifndef _TARN_SYS_PRCTL_H
#define _TARN_SYS_PRCTL_H

#include <bits/cdefs.h>

#define PR_SET_PDEATHSIG       1
#define PR_GET_PDEATHSIG       2
#define PR_GET_DUMPABLE        3
#define PR_SET_DUMPABLE        4
#define PR_GET_KEEPCAPS        7
#define PR_SET_KEEPCAPS        8
#define PR_SET_NAME            15  /* name of up to 16 bytes with its zero */
#define PR_GET_NAME            16
#define PR_GET_SECCOMP         21
#define PR_SET_SECCOMP         22
#define PR_SET_TIMERSLACK      29
#define PR_GET_TIMERSLACK      30
#define PR_SET_CHILD_SUBREAPER 36
#define PR_GET_CHILD_SUBREAPER 37
#define PR_SET_NO_NEW_PRIVS    38
#define PR_GET_NO_NEW_PRIVS    39

__TARN_BEGIN_DECLS

/* Variadic: all arguments travel on the stack; up to four follow the option. */
int prctl(int option, ...);

__TARN_END_DECLS

#endif
