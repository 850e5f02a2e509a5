// _Exit(): ISO C's name for ending the process at once, without handlers.
#include <stdlib.h>
#include <unistd.h>

extern "C" void _Exit(int status) { _exit(status); }
