/* File-system status.  struct statfs is the kernel's i386 64-bit record
 * (84 bytes, no padding at the end), filled in by statfs64 and fstatfs64. */
#ifndef _TARN_SYS_STATFS_H
#define _TARN_SYS_STATFS_H

#include <bits/cdefs.h>
#include <bits/types.h>

typedef struct {
	int __val[2];
} fsid_t;

struct statfs {
	unsigned long f_type;           /*  0: file-system magic number */
	unsigned long f_bsize;          /*  4 */
	fsblkcnt_t f_blocks;            /*  8 */
	fsblkcnt_t f_bfree;             /* 16 */
	fsblkcnt_t f_bavail;            /* 24 */
	fsfilcnt_t f_files;             /* 32 */
	fsfilcnt_t f_ffree;             /* 40 */
	fsid_t f_fsid;                  /* 48 */
	unsigned long f_namelen;        /* 56 */
	unsigned long f_frsize;         /* 60 */
	unsigned long f_flags;          /* 64 */
	unsigned long f_spare[4];       /* 68 */
};

__TARN_BEGIN_DECLS

int statfs(const char *path, struct statfs *record);
int fstatfs(int fd, struct statfs *record);

__TARN_END_DECLS

#endif
