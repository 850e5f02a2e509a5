/* The calls trace.sh reads back from the emulator's system-call trace.  Each
 * argument is a fopen mode; then a fixed series of adaptor calls follows.
 * The paths do not exist, so nothing is created. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/statfs.h>
#include <unistd.h>

#define MISSING "/nonexistent-tarn-trace"

static char block[100000];

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; i++)
        fopen(MISSING "/f", argv[i]);
#ifndef __TARN_A4__
    creat(MISSING "/f", 0640);
#endif
    openat(AT_FDCWD, MISSING "/f", 0);
    reboot(0x12345678); /* no such command: the kernel refuses it */
    umount(MISSING);

    int fd = open_cloexec("/dev/null", O_RDWR, 0);
    lseek(fd, 5LL << 30, SEEK_SET);
    FILE *f = fdopen(fd, "w");
    fputs("hello", f);
    fwrite_bytes(block, sizeof block, f);
    struct statfs s;
    statfs("/", &s);
    return 0;
}
