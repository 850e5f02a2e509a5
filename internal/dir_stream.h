// A directory stream: one heap block with the descriptor and the records of
// the last getdents64 call, which readdir hands out in place.
#ifndef TARN_INTERNAL_DIR_STREAM_H
#define TARN_INTERNAL_DIR_STREAM_H

#include <dirent.h>

// Room for 15 records of the largest size (276 bytes: a 255-byte name).
constexpr unsigned DIR_BUFFER_SIZE = 4140;

struct __tarn_dir {
    int fd;
    // Bytes of records not yet handed out; 0 means ask the kernel again.
    int bytes_left;
    // The next record to hand out, while bytes_left is not 0.
    char *next_record;
    char buffer[DIR_BUFFER_SIZE];
};

#endif
