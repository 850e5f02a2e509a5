/* The basic types of the i386 kernel interface, shared by the public headers.
 * int, long, size_t and pointers are 32-bit; off_t and loff_t are 64-bit;
 * user and group ids are 32-bit; mode_t is an unsigned 16-bit type. */
#ifndef _TARN_BITS_TYPES_H
#define _TARN_BITS_TYPES_H

typedef __SIZE_TYPE__ size_t;
typedef int ssize_t;
typedef long long off_t;
typedef long long loff_t;
typedef long long off64_t;
typedef int pid_t;
typedef unsigned int uid_t;
typedef unsigned int gid_t;
typedef unsigned int id_t;
typedef unsigned short mode_t;
typedef unsigned long long dev_t;
typedef unsigned long long ino_t;
typedef unsigned int nlink_t;
typedef long blksize_t;
typedef long long blkcnt_t;
typedef unsigned long long fsblkcnt_t;
typedef unsigned long long fsfilcnt_t;
typedef long time_t;
typedef long suseconds_t;
typedef unsigned int useconds_t;
typedef long clock_t;
typedef int clockid_t;
typedef int key_t;
typedef unsigned int socklen_t;
typedef unsigned short sa_family_t;
typedef char *caddr_t;

#endif
