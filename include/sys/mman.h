/* Memory mappings. */
#ifndef _TARN_SYS_MMAN_H
#define _TARN_SYS_MMAN_H

#include <bits/cdefs.h>
#include <bits/types.h>

#define PROT_NONE  0x0
#define PROT_READ  0x1
#define PROT_WRITE 0x2
#define PROT_EXEC  0x4
#define PROT_GROWSDOWN 0x01000000
#define PROT_GROWSUP   0x02000000

#define MAP_SHARED          0x01
#define MAP_PRIVATE         0x02
#define MAP_SHARED_VALIDATE 0x03
#define MAP_TYPE            0x0f
#define MAP_FIXED           0x10
#define MAP_ANONYMOUS       0x20
#define MAP_ANON            MAP_ANONYMOUS
#define MAP_FILE            0
#define MAP_32BIT           0x40
#define MAP_GROWSDOWN       0x0100
#define MAP_DENYWRITE       0x0800
#define MAP_EXECUTABLE      0x1000
#define MAP_LOCKED          0x2000
#define MAP_NORESERVE       0x4000
#define MAP_POPULATE        0x8000
#define MAP_NONBLOCK        0x10000
#define MAP_STACK           0x20000
#define MAP_HUGETLB         0x40000
#define MAP_FIXED_NOREPLACE 0x100000

#define MAP_FAILED ((void *)-1)

/* Flags of mremap */
#define MREMAP_MAYMOVE   1
#define MREMAP_FIXED     2
#define MREMAP_DONTUNMAP 4

/* Flags of msync */
#define MS_ASYNC      1
#define MS_INVALIDATE 2
#define MS_SYNC       4

__TARN_BEGIN_DECLS

/* The offset is 64-bit: a multiple of 4096 from 0 up to (not including)
 * 2^44, the kernel's 32-bit count of pages; any other fails with EINVAL. */
void *mmap(void *address, size_t length, int protection, int flags, int fd,
	   off_t offset);
int munmap(void *address, size_t length);
/* Not variadic: new_address is always passed, and read by the kernel
 * only with MREMAP_FIXED.  Calls with four arguments are completed with a
 * null new_address by the macro below, so the arguments still travel in the
 * register convention. */
void *mremap(void *old_address, size_t old_size, size_t new_size, int flags,
	     void *new_address);
#define __TARN_MREMAP(old_address, old_size, new_size, flags, new_address, ...) \
	mremap(old_address, old_size, new_size, flags, new_address)
#define mremap(...) __TARN_MREMAP(__VA_ARGS__, 0, 0)
int msync(void *address, size_t length, int flags);
int mprotect(void *address, size_t length, int protection);

/* Shared memory objects: files under /dev/shm/.  Leading slashes of the
 * name are dropped; ".", ".." and names that still hold a '/' fail with
 * EINVAL, names longer than 255 bytes with ENAMETOOLONG.  shm_open's
 * descriptor is close-on-exec; an object is created only with O_CREAT. */
int shm_open(const char *name, int oflag, mode_t mode);
int shm_unlink(const char *name);

__TARN_END_DECLS

#endif
