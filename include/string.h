/* Memory and string functions.  Bytes compare as unsigned values and
 * comparisons return the difference of the first two bytes that differ;
 * there is no locale.  Case-insensitive comparisons live in <strings.h>.
 * Searches use the low byte of c.  strstr and memmem find an empty needle
 * nowhere (they return null). */
#ifndef _TARN_STRING_H
#define _TARN_STRING_H

#include <bits/cdefs.h>
#include <bits/types.h>

__TARN_BEGIN_DECLS

void *memcpy(void *dst, const void *src, size_t n);
void *memmove(void *dst, const void *src, size_t n);
void *memset(void *dst, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memchr(const void *s, int c, size_t n);
void *memrchr(const void *s, int c, size_t n);
void *memccpy(void *dst, const void *src, int c, size_t n);
void *memmem(const void *haystack, size_t hlen, const void *needle, size_t nlen);
/* Exchanges two n-byte regions (used by qsort). */
void swap_bytes(void *a, void *b, size_t n);

size_t strlen(const char *s);
size_t strnlen(const char *s, size_t maxlen);
char *strcpy(char *dst, const char *src);
char *strncpy(char *dst, const char *src, size_t n);
char *strcat(char *dst, const char *src);
char *strncat(char *dst, const char *src, size_t n);
size_t strlcpy(char *dst, const char *src, size_t size);
size_t strlcat(char *dst, const char *src, size_t size);
int strcmp(const char *s1, const char *s2);
int strncmp(const char *s1, const char *s2, size_t n);
int strcasecmp(const char *s1, const char *s2);
int strncasecmp(const char *s1, const char *s2, size_t n);
char *strchr(const char *s, int c);
char *strrchr(const char *s, int c);
char *strstr(const char *haystack, const char *needle);
size_t strspn(const char *s, const char *accept);
size_t strcspn(const char *s, const char *reject);
char *strpbrk(const char *s, const char *accept);
char *strsep(char **stringp, const char *delim);
char *strtok(char *s, const char *delim);

/* New heap copies; the caller frees them. */
char *strdup(const char *s);
char *strndup(const char *s, size_t n);

/* Texts of error and signal numbers, in buffers the next call overwrites. */
char *strerror(int errnum);
char *strsignal(int sig);
/* The text of errnum into buf: 0, ERANGE when it had to be cut short (what
 * fits is stored, terminated), EINVAL for a number without a text (the
 * numbered text is stored as strerror gives it).  errno is left alone. */
int strerror_r(int errnum, char *buf, size_t size);

#if defined(_GNU_SOURCE) && !defined(basename)
/* What follows the last '/', "" when path ends in one; path is never
 * changed.  <libgen.h> replaces it with the form that may change path. */
char *basename(const char *path);
#endif

__TARN_END_DECLS

#endif
