/* General utilities. */
#ifndef _TARN_STDLIB_H
#define _TARN_STDLIB_H

#include <bits/cdefs.h>
#include <bits/types.h>

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 2147483647

typedef struct { int quot, rem; } div_t;
typedef struct { long quot, rem; } ldiv_t;
typedef struct { long long quot, rem; } lldiv_t;

__TARN_BEGIN_DECLS

/* Runs the registered exit handlers, newest first, then ends the process. */
__TARN_NORETURN void exit(int status);
/* Register a handler for exit(); handlers run newest first, one registered
 * twice runs twice.  on_exit's handler receives the exit status and arg.
 * 0, or -1 when no memory was left (nothing is registered then). */
int atexit(void (*fn)(void));
int on_exit(void (*fn)(int status, void *arg), void *arg);
/* Ends the process with SIGABRT (unblocked first); if that returns, because
 * SIGABRT is ignored or caught, with status 255.  No exit handler runs. */
__TARN_NORETURN void abort(void);
/* Ends the process at once, as _exit does: no exit handler runs. */
__TARN_NORETURN void _Exit(int status);

/* The heap: blocks are 16-byte aligned.  malloc(0) and a zero calloc
 * product give null without touching errno; requests too large to
 * represent (above 0xFFFEFFF0 bytes, or a calloc product above 32 bits)
 * fail with ENOMEM.  realloc never grows a block in place, keeps it when the
 * new size fits and needs at least a quarter of it, and otherwise moves. */
void *malloc(size_t size);
void free(void *ptr);
void *realloc(void *ptr, size_t size);
void *calloc(size_t nmemb, size_t size);

/* Text to integers.  One engine, bounded by a character limit; values wrap
 * modulo 2^64 and errno is never set. */
unsigned long long strtoumax_bounded(const char *text, char **end, int base, size_t limit);
long long strtoimax_bounded(const char *text, char **end, int base, size_t limit);
int atoi(const char *text);
long atol(const char *text);
long long atoll(const char *text);
long strtol(const char *text, char **end, int base);
unsigned long strtoul(const char *text, char **end, int base);
long long strtoll(const char *text, char **end, int base);
unsigned long long strtoull(const char *text, char **end, int base);

/* Seconds with an optional decimal fraction ("1.5"); returns where parsing stopped. */
struct timespec;
struct timeval;
char *parse_timespec(const char *text, struct timespec *ts);
char *parse_timeval(const char *text, struct timeval *tv);

/* Integer arithmetic: the quotient is truncated toward zero and the
 * remainder has the sign of the numerator. */
int abs(int n);
long labs(long n);
long long llabs(long long n);
div_t div(int numerator, int denominator);
ldiv_t ldiv(long numerator, long denominator);
lldiv_t lldiv(long long numerator, long long denominator);

/* Unique names: the template's last six characters must be "XXXXXX" (else
 * EINVAL); they are replaced by letters and digits until a name is free.
 * mkstemp creates and opens the file (mode 0600), mkdtemp the directory
 * (mode 0700). */
int mkstemp(char *template_name);
char *mkdtemp(char *template_name);

/* The 48-bit linear congruential generators (integer members). */
long jrand48(unsigned short xsubi[3]);
long nrand48(unsigned short xsubi[3]);
long mrand48(void);
long lrand48(void);
void srand48(long seedval);
unsigned short *seed48(unsigned short seed16v[3]);
/* ISO C's generator: the same 48-bit generator on a state of its own (set
 * as srand48 sets it, to seed 1 before any srand), so rand and the 48-bit
 * functions never disturb each other.  Values from 0 to RAND_MAX. */
int rand(void);
void srand(unsigned int seed);

/* The environment (environ, in <unistd.h>).  setenv and putenv store heap
 * copies, putenv's included; strings placed in the environment are never
 * freed.  unsetenv removes every entry of the name.  getenv does not check
 * its name; setenv and unsetenv refuse a null or empty name or one holding
 * '=' (EINVAL), putenv a string without '='. */
char *getenv(const char *name);
int setenv(const char *name, const char *value, int overwrite);
int putenv(char *string);
int unsetenv(const char *name);
int clearenv(void);

/* Runs command with /bin/sh -c and returns its wait status (127 in the exit
 * code when the shell could not run), or -1 with errno when no child could
 * be made or waited for.  SIGINT and SIGQUIT are ignored and SIGCHLD is
 * blocked in the caller meanwhile; the caller's handlers never run in the
 * child.  A null command runs nothing: 1 when /bin/sh can be executed,
 * else 0. */
int system(const char *command);

/* Sorting and searching.  qsort is a comb sort in place (not stable); both
 * call compar with the lower-indexed element (qsort) or the key (bsearch)
 * first. */
void qsort(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *));
void *bsearch(const void *key, const void *base, size_t nmemb, size_t size,
	      int (*compar)(const void *, const void *));

/* Pseudo-terminals on devpts.  getpt opens /dev/ptmx read-write without
 * making it the controlling terminal; posix_openpt opens it with the
 * caller's flags.  grantpt has nothing to do on devpts: 0 for a master,
 * -1 with EINVAL (EBADF) otherwise.  ptsname returns a static buffer that
 * the next call overwrites. */
int getpt(void);
int posix_openpt(int flags);
int grantpt(int fd);
int unlockpt(int fd);
char *ptsname(int fd);

__TARN_END_DECLS

#endif
