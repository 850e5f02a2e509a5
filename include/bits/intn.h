/* The exact-width integer types on their own: <stdint.h> has them, and so
 * does <sys/types.h>, where many Linux programs expect to find them. */
#ifndef _TARN_BITS_INTN_H
#define _TARN_BITS_INTN_H

typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
typedef long long int64_t;
typedef unsigned char uint8_t;
typedef unsigned short uint16_t;
typedef unsigned int uint32_t;
typedef unsigned long long uint64_t;

#endif
