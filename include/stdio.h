/* Standard input and output over file descriptors.
 *
 * A stream is a file descriptor under another name: a FILE pointer holds no
 * structure and no buffer, its value is the descriptor plus one (so the null
 * pointer stands for descriptor -1, a failed open).  Nothing is buffered:
 * every output is one kernel write, every input one kernel read, and stream
 * and descriptor calls mix freely.  Streams on descriptors 0 to 1023 also
 * keep an end-of-file indicator, an error indicator and one byte of
 * push-back, in a table of the library's; above 1023 there is none of them.
 * The indicators only report: a read after end of file asks the kernel
 * again, so a terminal's ^D or a file that has grown can be read on. */
#ifndef _TARN_STDIO_H
#define _TARN_STDIO_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/seek.h>
#include <stdarg.h>
#include <errno.h>

#define EOF (-1)
/* Streams keep no buffer: these are for programs that size their own. */
#define BUFSIZ 8192
#define FILENAME_MAX 4096
/* Every descriptor is a stream, so as many are open as the descriptor limit
 * allows; this is the number every system guarantees. */
#define FOPEN_MAX 16
/* setvbuf's modes */
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2

typedef struct __tarn_stream FILE;

#define stdin ((FILE *)1)
#define stdout ((FILE *)2)
#define stderr ((FILE *)3)

#define __TARN_PRINTF(f, a) __attribute__((__format__(__printf__, f, a)))

__TARN_BEGIN_DECLS

/* fopen's mode: the last of r, w and a decides, + anywhere makes it
 * read-write, x refuses an existing file (EEXIST), e closes the descriptor
 * on exec, other letters mean nothing.  fdopen ignores its mode and checks
 * nothing.  freopen puts the new file on the stream's own descriptor (a null
 * path opens the same file again with the new mode); when that fails the
 * stream is closed.  fopen, fdopen, freopen and fclose start the
 * descriptor's stream afresh: no indicator, no pushed-back byte.  tmpfile
 * opens a new file in /tmp whose name is already gone. */
FILE *fopen(const char *path, const char *mode);
FILE *fdopen(int fd, const char *mode);
FILE *freopen(const char *path, const char *mode, FILE *stream);
FILE *tmpfile(void);
int fclose(FILE *stream);
int fileno(FILE *stream);
/* Reports success: there is nothing to flush. */
int fflush(FILE *stream);

/* Move whole counts, carrying on after short and interrupted transfers; a
 * read that meets end of file sets the end-of-file indicator, a read or
 * write that fails (or a write that stops short) the error indicator. */
size_t fread_bytes(void *buf, size_t count, FILE *stream);
size_t fwrite_bytes(const void *buf, size_t count, FILE *stream);
size_t fread(void *ptr, size_t size, size_t nmemb, FILE *stream);
size_t fwrite(const void *ptr, size_t size, size_t nmemb, FILE *stream);
/* One kernel call per byte.  fputs returns the bytes written and puts 1, or
 * both EOF when a write fails or stops short. */
int fgetc(FILE *stream);
int getc(FILE *stream);
int getchar(void);
char *fgets(char *buf, int size, FILE *stream);
int fputc(int c, FILE *stream);
int putc(int c, FILE *stream);
int putchar(int c);
int fputs(const char *s, FILE *stream);
int puts(const char *s);
/* Accepted for programs that ask: every stream is unbuffered already, and
 * stays so.  setvbuf fails (-1, EINVAL) only for a mode other than _IOFBF,
 * _IOLBF and _IONBF; the buffer is never used. */
int setvbuf(FILE *stream, char *buffer, int mode, size_t size);
void setbuf(FILE *stream, char *buffer);

/* One byte of push-back: the next read of the stream returns it first, a
 * second one before that is refused (EOF), and so is any on a descriptor
 * past 1023.  It clears the end-of-file indicator; fseek, rewind and fclose
 * drop the byte, and ftell counts it (one less). */
int ungetc(int c, FILE *stream);
int feof(FILE *stream);
/* The error indicator (not errno). */
int ferror(FILE *stream);
/* Clears both indicators; a pushed-back byte stays. */
void clearerr(FILE *stream);

/* fseek and fseeko clear the end-of-file indicator when they succeed (the
 * error indicator stays); rewind clears both, whether or not the descriptor
 * can seek (errno tells; it is left alone on success).  ftell fails with
 * EOVERFLOW past LONG_MAX; ftello and fseeko take the 64-bit off_t. */
int fseek(FILE *stream, long offset, int whence);
int fseeko(FILE *stream, off_t offset, int whence);
long ftell(FILE *stream);
off_t ftello(FILE *stream);
void rewind(FILE *stream);

/* The same functions under their *_unlocked names: there are no locks. */
int getc_unlocked(FILE *stream);
int getchar_unlocked(void);
int fgetc_unlocked(FILE *stream);
int putc_unlocked(int c, FILE *stream);
int putchar_unlocked(int c);
int fputc_unlocked(int c, FILE *stream);
int fputs_unlocked(const char *s, FILE *stream);
char *fgets_unlocked(char *buf, int size, FILE *stream);
size_t fread_unlocked(void *ptr, size_t size, size_t nmemb, FILE *stream);
size_t fwrite_unlocked(const void *ptr, size_t size, size_t nmemb, FILE *stream);
int feof_unlocked(FILE *stream);
int ferror_unlocked(FILE *stream);
void clearerr_unlocked(FILE *stream);
int fileno_unlocked(FILE *stream);
int fflush_unlocked(FILE *stream);

/* Formatted output.  Integers, characters and strings only: no floating
 * point, no locale.  Beyond the usual directives:
 *   - the flag ' groups digits with '_': by 4 in base 16, by 3 otherwise,
 *     leading zeros of the precision included (%'d of 1234567: 1_234_567);
 *   - %p prints one word as 8 hex digits after "0x", %P the same upper case;
 *   - %m prints strerror's text of errno as the call found it, laid out as
 *     %s is, and takes no argument;
 *   - the 0 flag pads strings and characters with '0' too, and works together
 *     with a precision (%05.3d of 7: 00007); %.0d of 0 prints 0;
 *   - length letters add up (h -1, l +1, L and q +2; j sets 64-bit, z and t
 *     32-bit) and the sum is clamped to hh .. ll;
 *   - an unknown conversion prints itself and takes no argument;
 *   - a width or precision beyond INT_MAX counts as INT_MAX; digits after a
 *     negative '*' precision leave it none;
 *   - %.Ns reads at most N bytes of the string, which need not end in a NUL.
 * A result longer than INT_MAX characters gives -1 and EOVERFLOW everywhere:
 * snprintf and vsnprintf still store its first size - 1 characters and the
 * NUL, asprintf allocates nothing, the stream functions write nothing.
 * The stream functions write the whole result, however long, and return
 * its length, or -1 when a write fails or stops short (errno from the
 * kernel).  It goes out in one write unless the kernel takes less, or the
 * heap cannot hold a result longer than 32 KiB for the moment.  asprintf and
 * vasprintf format twice and allocate the exact size; on failure *strp is
 * null. */
int vsnprintf(char *buf, size_t size, const char *format, va_list ap) __TARN_PRINTF(3, 0);
int snprintf(char *buf, size_t size, const char *format, ...) __TARN_PRINTF(3, 4);
int vsprintf(char *buf, const char *format, va_list ap) __TARN_PRINTF(2, 0);
int sprintf(char *buf, const char *format, ...) __TARN_PRINTF(2, 3);
int asprintf(char **strp, const char *format, ...) __TARN_PRINTF(2, 3);
int vasprintf(char **strp, const char *format, va_list ap) __TARN_PRINTF(2, 0);
int printf(const char *format, ...) __TARN_PRINTF(1, 2);
int vprintf(const char *format, va_list ap) __TARN_PRINTF(1, 0);
int fprintf(FILE *stream, const char *format, ...) __TARN_PRINTF(2, 3);
int vfprintf(FILE *stream, const char *format, va_list ap) __TARN_PRINTF(2, 0);
/* The same as fprintf and vfprintf on the descriptor fd. */
int dprintf(int fd, const char *format, ...) __TARN_PRINTF(2, 3);
int vdprintf(int fd, const char *format, va_list ap) __TARN_PRINTF(2, 0);

/* Reads up to and including delim ('\n' for getline), one byte per read
 * (a pushed-back byte first), into *line, which is grown with realloc as
 * needed (a null *line is allocated); *size holds its size.  Returns the bytes stored before the
 * terminating NUL: a last line without delim counts, and so do the bytes
 * read before an error (errno tells).  -1 at end of file or on an error
 * before any byte, with EINVAL for a null line or size, with ENOMEM when
 * the buffer cannot grow (the bytes read so far stay in it, terminated;
 * the stream has not been read past them). */
ssize_t getdelim(char **line, size_t *size, int delim, FILE *stream);
ssize_t getline(char **line, size_t *size, FILE *stream);

/* Formatted input from a string (there is none from streams).  Integers,
 * characters, strings and sets only; white space is isspace's, which takes
 * in backspace and 0xA0.  The result is the number of conversions assigned,
 * or EOF when the input ran out before the first one.
 *   - '*' goes before the width (%*5d; in %5*d the '*' is an unknown
 *     conversion); a width beyond INT_MAX counts as INT_MAX;
 *   - h lowers the rank and l raises it, j, L and q make it 64-bit, z and t
 *     32-bit; %p and %P read like %i and store 32 bits;
 *   - integers are read as strtoumax does, within the width: the sign and a
 *     0x prefix count towards it, a lone sign or a bare 0x reads as 0, and
 *     %u and %d alike keep the low bits (%u of -5 stores 4294967291);
 *   - %s and %[ skip no white space first;
 *   - in %[...], ']' right after '[' or '[^' and '-' first or last are
 *     members; a range a-b holds every byte from a to b compared unsigned,
 *     a reversed one (b below a) just its two ends; a '^' right after the
 *     negating '^' is a member;
 *   - %c without a width reads one character, with one exactly that many,
 *     and adds no NUL; %0c assigns nothing and still counts, %0[ fails;
 *   - reaching the end of the input in %s or %[ ends the scan, even after
 *     storing (the stored field counts; a following %n is not reached); on
 *     tarn-a4 such a field lets the scan go on, and an empty %s field fails
 *     there as at the end of the input. */
int vsscanf(const char *input, const char *format, va_list ap) __attribute__((__format__(__scanf__, 2, 0)));
int sscanf(const char *input, const char *format, ...) __attribute__((__format__(__scanf__, 2, 3)));

/* Writes "s: text of errno" to standard error. */
void perror(const char *s);

/* The texts strerror gives, indexed by error number; a null entry means the
 * number has none.  sys_nerr is the number of entries. */
extern const char *const sys_errlist[];
extern const int sys_nerr;

int rename(const char *old_path, const char *new_path);
/* Unlinks a file, or removes an empty directory when unlink says EISDIR. */
int remove(const char *path);
int renameat(int old_dirfd, const char *old_path, int new_dirfd, const char *new_path);

__TARN_END_DECLS

#endif
