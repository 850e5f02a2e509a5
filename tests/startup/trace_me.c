/* Makes exactly three kernel calls of its own: the open, the openat and the
 * exit.  trace.sh checks that nothing else shows up and that both opens
 * carry O_LARGEFILE. */
#include <fcntl.h>

int main(void)
{
    open("/nonexistent-tarn-trace", O_RDONLY);
    openat(AT_FDCWD, "/nonexistent-tarn-trace", 0);
    return 0;
}
