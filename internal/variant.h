/* The one switch between the two images.
 *
 * tarn    keeps the stack 16-byte aligned at calls;
 * tarn-a4 keeps it 4-byte aligned and differs in three behaviours:
 *   - it has no creat(),
 *   - its sigaction() supplies a signal-return trampoline of its own,
 *   - its vsscanf() ends the 's' and '[' conversions differently.
 * The second image is compiled with __TARN_A4__ defined (tools/images), as
 * are the programs built against it, so the public headers and the library
 * see the same switch.  Library code tests only the macros below, never
 * __TARN_A4__ itself. */
#ifndef TARN_INTERNAL_VARIANT_H
#define TARN_INTERNAL_VARIANT_H

#ifdef __TARN_A4__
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
