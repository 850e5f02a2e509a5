/* With no memory left, an addition fails with -1 and leaves the
 * environment, and the library's array, as they were.  The address space
 * is filled with inaccessible mappings and the heap with blocks. */
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "check.h"

extern char **owned_environ;
extern size_t owned_environ_slots;

/* Maps everything left, largest pieces first. */
static void fill_address_space(void)
{
    for (size_t size = 1u << 30; size >= 4096; size >>= 1)
        while (mmap(NULL, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0) !=
               MAP_FAILED) {
        }
}

int main(void)
{
    /* A start-up array larger than the heap's granule: its first copy needs
     * a new mapping. */
    enum { BIG = 20000 };
    static char *big[BIG + 1];
    for (int i = 0; i < BIG; i++)
        big[i] = "X=1";
    big[0] = "FIRST=1";

    /* A heap array filled to its last slot, whose doubling needs memory. */
    static char *small[] = {"A=1", NULL};
    environ = small;
    CHECK_EQ(setenv("B", "2", 1), 0);
    char **full = environ;
    char name[4] = "V00";
    for (int i = 0; i < 31; i++) { /* 2 entries + 31 + the terminator: 34 slots */
        name[1] = (char)('0' + i / 10);
        name[2] = (char)('0' + i % 10);
        CHECK_EQ(setenv(name, "x", 1), 0);
    }
    CHECK(environ == full);
    CHECK_EQ(owned_environ_slots, 34);
    size_t used = 0;
    while (environ[used])
        used++;
    CHECK_EQ(used, 33);

    /* Then the heap's own free space; one small hole is left so that the
     * new string can be made and only the array fails. */
    void *hole = malloc(16);
    fill_address_space();
    for (size_t size = 1u << 16; size >= 1; size >>= 1)
        while (malloc(size)) {
        }
    free(hole);

    /* Doubling fails: nothing changes. */
    CHECK_EQ(setenv("NEW", "1", 1), -1);
    CHECK(environ == full && owned_environ == full);
    CHECK_EQ(owned_environ_slots, 34);
    CHECK(getenv("NEW") == NULL);
    CHECK(environ[33] == NULL);
    CHECK_EQ(putenv("NEW=1"), -1);
    CHECK(getenv("NEW") == NULL);
    CHECK(strcmp(getenv("A"), "1") == 0);

    /* The first copy of a large array fails: environ stays on it. */
    environ = big;
    CHECK_EQ(setenv("NEW", "1", 1), -1);
    CHECK(environ == big);
    CHECK(getenv("NEW") == NULL);
    CHECK(big[BIG] == NULL);
    CHECK(strcmp(getenv("FIRST"), "1") == 0);
    return check_done();
}
