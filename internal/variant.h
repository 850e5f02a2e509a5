/* The one switch between the two images.
 *
 * tarn    keeps the stack 16-byte aligned at calls;
 * tarn-a4 keeps it 4-byte aligned and differs in three behaviours:
 *   - it has no creat(),
 *   - its sigaction() supplies a signal-return trampoline of its own,
 *   - its vsscanf() ends the 's' and '[' conversions differently.
 * The build defines TARN_A4 for the second image; code tests only these
 * macros, never TARN_A4 itself. */
#ifndef TARN_INTERNAL_VARIANT_H
#define TARN_INTERNAL_VARIANT_H

#ifdef TARN_A4
#define TARN_HAS_CREAT 0
#define TARN_OWN_SIGRETURN 1
#define TARN_SCANF_A4_STRING_END 1
/* No realignment is needed: 4 bytes is all this image promises. */
#define TARN_REALIGN_STACK
#else
#define TARN_HAS_CREAT 1
#define TARN_OWN_SIGRETURN 0
#define TARN_SCANF_A4_STRING_END 0
/* For functions entered from code that does not keep the ABI alignment
 * (the kernel's entry path): realign before calling anything. */
#define TARN_REALIGN_STACK __attribute__((force_align_arg_pointer))
#endif

#endif
