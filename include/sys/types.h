/* The system data types. */
#ifndef _TARN_SYS_TYPES_H
#define _TARN_SYS_TYPES_H

#include <bits/cdefs.h>
#include <bits/types.h>
/* major, minor and makedev have their own header; programs that look for
 * them here still find them. */
#include <sys/sysmacros.h>
/* int8_t to uint64_t, which programs take from here as well. */
#include <bits/intn.h>

/* The short unsigned names older programs take from here. */
typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef unsigned long u_long;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;
typedef uint8_t u_int8_t;
typedef uint16_t u_int16_t;
typedef uint32_t u_int32_t;
typedef uint64_t u_int64_t;

#endif
