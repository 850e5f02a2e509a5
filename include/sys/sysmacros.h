/* The parts of a device number, as the kernel encodes it in stat records
 * and expects it in mknod: minor bits 0-7 in bits 0-7, the 12-bit major
 * number in bits 8-19, minor bits 8-19 in bits 20-31. */
#ifndef _TARN_SYS_SYSMACROS_H
#define _TARN_SYS_SYSMACROS_H

#include <bits/types.h>

#define major(dev) ((unsigned int)(((dev_t)(dev) >> 8) & 0xfff))
#define minor(dev) \
	((unsigned int)(((dev_t)(dev) & 0xff) | (((dev_t)(dev) >> 12) & 0xfff00)))
#define makedev(maj, min) \
	((dev_t)((((dev_t)(maj) & 0xfff) << 8) | ((dev_t)(min) & 0xff) | \
		 (((dev_t)(min) & 0xfff00) << 12)))

#endif
