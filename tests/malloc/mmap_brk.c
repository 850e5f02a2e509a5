/* mmap's offset handling, and brk and sbrk. */
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <sys/mman.h>
#include <unistd.h>

#include "check.h"

/* A file of three pages filled with 'A', 'B' and 'C'. */
static int three_page_file(void)
{
    static const char path[] = "/tmp/tarn-mmap-test";
    char page[4096];
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    unlink(path);
    for (int i = 0; fd >= 0 && i < 3; i++) {
        for (unsigned j = 0; j < sizeof page; j++)
            page[j] = (char)('A' + i);
        if (write(fd, page, sizeof page) != (int)sizeof page)
            return -1;
    }
    return fd;
}

static void mmap_offsets(void)
{
    static const struct {
        off_t offset;
        char first; /* 0: fails with EINVAL */
    } cases[] = {
        {0, 'A'},
        {4096, 'B'},
        {8192, 'C'}, /* the kernel receives page offset 2 */
        {1, 0},
        {4095, 0},
        {4097, 0},
        {8192 + 2048, 0},
        {-4096, 0},                /* negative */
        {(1LL << 44) + 8192, 0},   /* page offset beyond 32 bits */
        {-(1LL << 44) + 4096, 0},
    };
    int fd = three_page_file();
    if (!CHECK(fd >= 0))
        return;
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        errno = 0;
        char *p = mmap(NULL, 4096, PROT_READ, MAP_PRIVATE, fd, cases[i].offset);
        if (cases[i].first) {
            if (CHECK(p != MAP_FAILED)) {
                CHECK_EQ(p[0], cases[i].first);
                CHECK_EQ(p[4095], cases[i].first);
                CHECK_EQ(munmap(p, 4096), 0);
            }
        } else {
            CHECK(p == MAP_FAILED);
            CHECK_EQ(errno, EINVAL);
        }
    }
    close(fd);

    /* Kernel errors come back as MAP_FAILED with errno. */
    errno = 0;
    CHECK(mmap(NULL, 4096, PROT_READ, MAP_PRIVATE, -1, 0) == MAP_FAILED);
    CHECK_EQ(errno, EBADF);
}

static void program_break(void)
{
    char *start = sbrk(0);
    CHECK(start != (char *)-1 && (uintptr_t)start % 32 == 0);
    CHECK(sbrk(0) == start);

    /* Growing hands out the space from the rounded break on. */
    char *grown = sbrk(100);
    CHECK(grown == start);
    for (int i = 0; i < 100; i++)
        grown[i] = (char)i;
    CHECK(grown[99] == 99);
    char *next = sbrk(0);
    CHECK(next == start + 128); /* 100, then rounded up to 32 */
    CHECK(sbrk(-128) == next);
    CHECK(sbrk(0) == start);

    /* brk moves the break to exactly the address given. */
    CHECK_EQ(brk(start + 4000), 0);
    CHECK(sbrk(0) == start + 4000); /* a multiple of 32 already */
    CHECK_EQ(brk(start), 0);
    CHECK(sbrk(0) == start);

    /* Refused: brk returns -1 and leaves errno alone; sbrk says ENOMEM and
     * the break stays where it was. */
    errno = 1234;
    CHECK_EQ(brk((void *)4096), -1);
    CHECK_EQ(errno, 1234);
    /* A mapping 64 KiB above the break leaves no room to grow by 128 KiB. */
    uintptr_t wall = ((uintptr_t)start + 65536 + 4095) & ~(uintptr_t)4095;
    CHECK(mmap((void *)wall, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE,
               -1, 0) == (void *)wall);
    const intptr_t refused[] = {
        131072,
        -(intptr_t)((uintptr_t)start - 4096), /* below the start of the break */
    };
    for (unsigned i = 0; i < sizeof refused / sizeof refused[0]; i++) {
        errno = 0;
        CHECK(sbrk(refused[i]) == (void *)-1);
        CHECK_EQ(errno, ENOMEM);
        CHECK(sbrk(0) == start);
    }
}

int main(void)
{
    mmap_offsets();
    program_break();
    return check_done();
}
