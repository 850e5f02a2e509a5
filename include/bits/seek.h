/* Origins of a file offset, wanted by <unistd.h>, <fcntl.h> and <stdio.h>. */
#ifndef _TARN_BITS_SEEK_H
#define _TARN_BITS_SEEK_H

#define SEEK_SET  0
#define SEEK_CUR  1
#define SEEK_END  2
#define SEEK_DATA 3
#define SEEK_HOLE 4

#endif
