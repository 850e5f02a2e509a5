/* Small declaration helpers shared by every public header. */
#ifndef _TARN_BITS_CDEFS_H
#define _TARN_BITS_CDEFS_H

#ifdef __cplusplus
#define __TARN_BEGIN_DECLS extern "C" {
#define __TARN_END_DECLS }
#else
#define __TARN_BEGIN_DECLS
#define __TARN_END_DECLS
#endif

#define __TARN_NORETURN __attribute__((__noreturn__))

#ifndef NULL
#ifdef __cplusplus
#define NULL nullptr
#else
#define NULL ((void *)0)
#endif
#endif

#endif
