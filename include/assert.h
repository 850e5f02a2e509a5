/* assert(expression): when the expression is false, prints
 * "Assertion EXPRESSION failed, file FILE, line LINE" on standard output and
 * aborts.  Defining NDEBUG before including this header turns it into
 * nothing (the expression is not evaluated); the header may be included
 * again to switch. */
#include <bits/cdefs.h>

#ifndef _TARN_ASSERT_H
#define _TARN_ASSERT_H
__TARN_BEGIN_DECLS
__TARN_NORETURN void assertion_failed(const char *expression, const char *file, unsigned int line);
__TARN_END_DECLS
#if !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L && \
    __STDC_VERSION__ < 202311L
#define static_assert _Static_assert
#endif
#endif

#undef assert
#ifdef NDEBUG
#define assert(expression) ((void)0)
#else
#define assert(expression) \
	((expression) ? (void)0 : assertion_failed(#expression, __FILE__, __LINE__))
#endif
