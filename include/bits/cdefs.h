/* Small declaration helpers shared by every public header. */
#ifndef _TARN_BITS_CDEFS_H
#define _TARN_BITS_CDEFS_H

/* Public declarations stand between these two.  The library is compiled
 * with hidden visibility, so what it defines stays inside the image unless
 * declared here: these declarations are what the image exports. */
#ifdef __cplusplus
#define __TARN_BEGIN_DECLS extern "C" { _Pragma("GCC visibility push(default)")
#define __TARN_END_DECLS _Pragma("GCC visibility pop") }
#else
#define __TARN_BEGIN_DECLS _Pragma("GCC visibility push(default)")
#define __TARN_END_DECLS _Pragma("GCC visibility pop")
#endif

#define __TARN_NORETURN __attribute__((__noreturn__))

/* g++'s own null pointer constant: nullptr does not exist before C++11, and
 * __null is what g++ warns about when it is passed as an integer. */
#ifndef NULL
#ifdef __cplusplus
#define NULL __null
#else
#define NULL ((void *)0)
#endif
#endif

#endif
