/* The signal set: 64 signals in two 32-bit words, signal n at bit n - 1.
 * This is exactly the kernel's set, so it is passed with size 8. */
#ifndef _TARN_BITS_SIGSET_H
#define _TARN_BITS_SIGSET_H

typedef struct {
	unsigned long __bits[2];
} sigset_t;

#endif
