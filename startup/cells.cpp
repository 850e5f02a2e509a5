// The process-wide cells every part of the library shares.  All start at zero.
#include <errno.h>
#include <unistd.h>
#include <tarn.h>

extern "C" {
int errno;
char **environ;
unsigned long page_size;
unsigned long page_shift;
}
