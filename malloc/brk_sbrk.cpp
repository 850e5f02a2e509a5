// brk and sbrk.  The heap never uses the program break; these only move it
// for programs that want it.
#include <errno.h>
#include <stdint.h>
#include <sys/syscall.h>
#include <unistd.h>

// The break as last set here, 0 until the first brk that succeeds or the
// first sbrk.
static uintptr_t cached_break;

extern "C" int brk(void *end)
{
    // The kernel answers a refusal with the old break, not with an error.
    uintptr_t r = sys_brk(reinterpret_cast<uintptr_t>(end));
    if (r != reinterpret_cast<uintptr_t>(end))
        return -1;
    cached_break = r;
    return 0;
}

// The new space starts at the current break rounded up to 32 bytes, so
// sbrk(0) may itself move the break a little.
extern "C" void *sbrk(intptr_t increment)
{
    if (!cached_break)
        cached_break = sys_brk(0);
    uintptr_t start = (cached_break + 31) & ~uintptr_t(31);
    uintptr_t target = start + increment;
    uintptr_t r = sys_brk(target);
    if (r == uintptr_t(-1))
        return reinterpret_cast<void *>(-1);
    // Anything but the break asked for is a refusal: the kernel keeps the old
    // one, which can lie on either side of the target (a shrink below the
    // break's floor, or a target that wrapped around).
    if (r != target) {
        errno = ENOMEM;
        return reinterpret_cast<void *>(-1);
    }
    cached_break = r;
    return reinterpret_cast<void *>(start);
}
