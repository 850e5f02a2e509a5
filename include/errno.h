/* Error numbers of the Linux i386 kernel.  errno is one process-wide int:
 * failing calls store a positive number here, successful calls leave it. */
#ifndef _TARN_ERRNO_H
#define _TARN_ERRNO_H

#include <bits/cdefs.h>

/* A system call fails by returning the negated number, such as -2 for ENOENT, and errno is then
   given the positive value. */
#define EPERM            1
#define ENOENT           2
#define ESRCH            3
#define EINTR            4
#define EIO              5
#define ENXIO            6
#define E2BIG            7
#define ENOEXEC          8
/* fdopendir reports this when it is given no descriptor. */
#define EBADF            9
#define ECHILD          10
#define EAGAIN          11
#define ENOMEM          12
#define EACCES          13
#define EFAULT          14
#define ENOTBLK         15
/* mount_basics in the init example treats this result from mount as a file system already mounted
   there, not as a failure. */
#define EBUSY           16
#define EEXIST          17
#define EXDEV           18
#define ENODEV          19
/* fdopendir reports this for a descriptor open on something other than a directory. */
#define ENOTDIR         20
#define EISDIR          21
/* setenv and unsetenv set this for a name they refuse, and putenv sets it for a string without
   '='. */
#define EINVAL          22
#define ENFILE          23
#define EMFILE          24
#define ENOTTY          25
#define ETXTBSY         26
#define EFBIG           27
/* inet_ntop uses this for a destination buffer too small for the text. */
#define ENOSPC          28
#define ESPIPE          29
#define EROFS           30
#define EMLINK          31
#define EPIPE           32
#define EDOM            33
/* EDOM and ERANGE, with EILSEQ below, are the three numbers the C standard itself names. */
#define ERANGE          34
#define EDEADLK         35
#define ENAMETOOLONG    36
#define ENOLCK          37
/* The kernel returns this for a system call it does not provide. */
#define ENOSYS          38
#define ENOTEMPTY       39
#define ELOOP           40
/* 41 is unused */
#define ENOMSG          42
#define EIDRM           43
#define ECHRNG          44
#define EL2NSYNC        45
#define EL3HLT          46
#define EL3RST          47
#define ELNRNG          48
#define EUNATCH         49
#define ENOCSI          50
#define EL2HLT          51
#define EBADE           52
#define EBADR           53
#define EXFULL          54
#define ENOANO          55
#define EBADRQC         56
#define EBADSLT         57
/* 58 is unused */
#define EBFONT          59
#define ENOSTR          60
#define ENODATA         61
#define ETIME           62
#define ENOSR           63
#define ENONET          64
#define ENOPKG          65
#define EREMOTE         66
#define ENOLINK         67
#define EADV            68
#define ESRMNT          69
#define ECOMM           70
#define EPROTO          71
#define EMULTIHOP       72
#define EDOTDOT         73
#define EBADMSG         74
#define EOVERFLOW       75
#define ENOTUNIQ        76
#define EBADFD          77
#define EREMCHG         78
#define ELIBACC         79
#define ELIBBAD         80
#define ELIBSCN         81
#define ELIBMAX         82
#define ELIBEXEC        83
#define EILSEQ          84
#define ERESTART        85
#define ESTRPIPE        86
#define EUSERS          87
/* 88 to 115 are the socket and network errors. */
#define ENOTSOCK        88
#define EDESTADDRREQ    89
#define EMSGSIZE        90
#define EPROTOTYPE      91
#define ENOPROTOOPT     92
#define EPROTONOSUPPORT 93
#define ESOCKTNOSUPPORT 94
#define EOPNOTSUPP      95
#define EPFNOSUPPORT    96
/* inet_ntop and inet_pton set this for an address family they do not handle. */
#define EAFNOSUPPORT    97
#define EADDRINUSE      98
#define EADDRNOTAVAIL   99
#define ENETDOWN       100
#define ENETUNREACH    101
#define ENETRESET      102
#define ECONNABORTED   103
#define ECONNRESET     104
#define ENOBUFS        105
#define EISCONN        106
#define ENOTCONN       107
#define ESHUTDOWN      108
#define ETOOMANYREFS   109
#define ETIMEDOUT      110
#define ECONNREFUSED   111
#define EHOSTDOWN      112
#define EHOSTUNREACH   113
#define EALREADY       114
#define EINPROGRESS    115
#define ESTALE         116
#define EUCLEAN        117
#define ENOTNAM        118
#define ENAVAIL        119
#define EISNAM         120
#define EREMOTEIO      121
#define EDQUOT         122
#define ENOMEDIUM      123
#define EMEDIUMTYPE    124
#define ECANCELED      125
#define ENOKEY         126
#define EKEYEXPIRED    127
#define EKEYREVOKED    128
#define EKEYREJECTED   129
#define EOWNERDEAD     130
#define ENOTRECOVERABLE 131
#define ERFKILL        132
#define EHWPOISON      133

/* Names the kernel gives to the same numbers. */
#define EWOULDBLOCK EAGAIN
/* Like EWOULDBLOCK and EAGAIN, EDEADLOCK and EDEADLK are both 35, so a switch on errno cannot have
   a case for each. */
#define EDEADLOCK   EDEADLK
/* Likewise ENOTSUP and EOPNOTSUPP are both 95 and cannot be told apart. */
#define ENOTSUP     EOPNOTSUPP

/* errno is the only name declared between these markers, so it is the only name this header
   exports from the library image. */
__TARN_BEGIN_DECLS

extern int errno;

__TARN_END_DECLS

#endif
