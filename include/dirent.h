/* Directory streams over the kernel's getdents64.  readdir returns a pointer
 * into the stream's own buffer, valid until the buffer is refilled by a later
 * readdir or the stream is closed; "." and ".." come back like other names. */
#ifndef _TARN_DIRENT_H
#define _TARN_DIRENT_H

#include <bits/cdefs.h>
#include <bits/types.h>

/* File types in d_type */
#define DT_UNKNOWN 0
#define DT_FIFO    1
#define DT_CHR     2
#define DT_DIR     4
#define DT_BLK     6
#define DT_REG     8
#define DT_LNK     10
#define DT_SOCK    12
#define DT_WHT     14

/* The kernel's 64-bit directory record; records vary in length (d_reclen),
 * the name is zero-terminated. */
struct dirent {
	unsigned long long d_ino;
	long long d_off;
	unsigned short d_reclen;
	unsigned char d_type;
	char d_name[256];
};

typedef struct __tarn_dir DIR;

__TARN_BEGIN_DECLS

/* The descriptor is close-on-exec. */
DIR *opendir(const char *name);
/* Null at the end (errno unchanged) or on an error (errno set). */
struct dirent *readdir(DIR *dir);
/* Frees the stream whatever the close returns. */
int closedir(DIR *dir);
/* A stream over a directory already open on fd (ENOTDIR for another kind
 * of file, EBADF for no descriptor), which it then owns: closedir closes
 * fd.  Reading goes on from the descriptor's position. */
DIR *fdopendir(int fd);
/* The stream's descriptor. */
int dirfd(DIR *dir);
/* Back to the first entry: the next readdir asks the kernel anew. */
void rewinddir(DIR *dir);

__TARN_END_DECLS

#endif
