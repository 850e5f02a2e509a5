/* Limits of the integer types on i386 and a few kernel limits. */
#ifndef _TARN_LIMITS_H
#define _TARN_LIMITS_H

#define CHAR_BIT 8
/* There is no locale: a character is always one byte. */
#define MB_LEN_MAX 1

#define SCHAR_MIN (-128)
#define SCHAR_MAX 127
#define UCHAR_MAX 255
#ifdef __CHAR_UNSIGNED__
#define CHAR_MIN 0
#define CHAR_MAX UCHAR_MAX
#else
#define CHAR_MIN SCHAR_MIN
#define CHAR_MAX SCHAR_MAX
#endif

#define SHRT_MIN  (-32767 - 1)
#define SHRT_MAX  32767
#define USHRT_MAX 65535
#define INT_MIN   (-2147483647 - 1)
#define INT_MAX   2147483647
#define UINT_MAX  4294967295U
#define LONG_MIN  (-2147483647L - 1)
#define LONG_MAX  2147483647L
#define ULONG_MAX 4294967295UL
#define LLONG_MIN  (-9223372036854775807LL - 1)
#define LLONG_MAX  9223372036854775807LL
#define ULLONG_MAX 18446744073709551615ULL

#define LONG_BIT 32
#define WORD_BIT 32

/* ssize_t is an int. */
#define SSIZE_MAX INT_MAX

/* Kernel limits.  The page size is not among them: it is read at start-up. */
#define PATH_MAX       4096
#define NAME_MAX       255
#define PIPE_BUF       4096
#define IOV_MAX        1024
#define HOST_NAME_MAX  64
#define NGROUPS_MAX    65536

#endif
