/* Standard input and output over file descriptors.
 *
 * A stream is a file descriptor under another name: a FILE pointer holds no
 * structure and no buffer, its value is the descriptor plus one (so the null
 * pointer stands for descriptor -1, a failed open).  Nothing is buffered:
 * every output is one kernel write, and stream and descriptor calls mix
 * freely.  Errors are reported through errno only. */
#ifndef _TARN_STDIO_H
#define _TARN_STDIO_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/seek.h>
#include <stdarg.h>
#include <errno.h>

#define EOF (-1)
#define BUFSIZ 8192

typedef struct __tarn_stream FILE;

#define stdin ((FILE *)1)
#define stdout ((FILE *)2)
#define stderr ((FILE *)3)

#define __TARN_PRINTF(f, a) __attribute__((__format__(__printf__, f, a)))

__TARN_BEGIN_DECLS

/* Compiled stream functions.  fopen's mode: the last of r, w and a decides,
 * + anywhere makes it read-write, x refuses an existing file (EEXIST), e
 * closes the descriptor on exec, other letters mean nothing.  fputs returns
 * the bytes written and puts 1, or both EOF when a write fails or stops
 * short. */
FILE *fopen(const char *path, const char *mode);
size_t fread_bytes(void *buf, size_t count, FILE *stream);
size_t fwrite_bytes(const void *buf, size_t count, FILE *stream);
size_t fread(void *ptr, size_t size, size_t nmemb, FILE *stream);
size_t fwrite(const void *ptr, size_t size, size_t nmemb, FILE *stream);
int fgetc(FILE *stream);
char *fgets(char *buf, int size, FILE *stream);
int fputc(int c, FILE *stream);
int fputs(const char *s, FILE *stream);
int puts(const char *s);
int putchar(int c);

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

/* Reads up to and including delim ('\n' for getline), one byte per read,
 * into *line, which is grown with realloc as needed (a null *line is
 * allocated); *size holds its size.  Returns the bytes stored before the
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

/* The kernel calls the one-line stream functions below are made of. */
int close(int fd);
off_t lseek(int fd, off_t offset, int whence);

__TARN_END_DECLS

/* The rest of the stream interface is compiled into the caller. */
static inline int fileno(FILE *stream) { return (int)(unsigned long)stream - 1; }
static inline FILE *fdopen(int fd, const char *mode) { (void)mode; return (FILE *)(unsigned long)(fd + 1); }
static inline int fclose(FILE *stream) { return close(fileno(stream)); }
static inline int fseek(FILE *stream, long offset, int whence)
{
    return lseek(fileno(stream), (off_t)offset, whence) == -1 ? -1 : 0;
}
static inline long ftell(FILE *stream) { return (long)lseek(fileno(stream), 0, SEEK_CUR); }
static inline int fseeko(FILE *stream, off_t offset, int whence)
{
    return lseek(fileno(stream), offset, whence) == -1 ? -1 : 0;
}
static inline off_t ftello(FILE *stream) { return lseek(fileno(stream), 0, SEEK_CUR); }
/* There is no error indicator to clear but errno, which rewind leaves alone
 * so that a caller who cleared it first can see a failure. */
static inline void rewind(FILE *stream) { (void)fseeko(stream, 0, SEEK_SET); }
static inline int fflush(FILE *stream) { (void)stream; return 0; }
/* errno itself: callers clear it before the operation they want to judge. */
static inline int ferror(FILE *stream) { (void)stream; return errno; }
static inline int getc(FILE *stream) { return fgetc(stream); }
static inline int getchar(void) { return fgetc(stdin); }
static inline int putc(int c, FILE *stream) { return fputc(c, stream); }

#endif
