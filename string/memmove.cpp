// memmove: copies in the direction that reads every source byte before the
// copy can overwrite it.  With dst below src that is memcpy's own upward
// copy.  Otherwise (dst == src included, where either way leaves the data as
// they are) the copy runs downward: the n mod 4 last bytes one at a time,
// then four-byte units, each read whole before it is written.
#include <string.h>

extern "C" void *memmove(void *dst, const void *src, size_t n)
{
    if (reinterpret_cast<__UINTPTR_TYPE__>(dst) < reinterpret_cast<__UINTPTR_TYPE__>(src))
        return memcpy(dst, src, n);
    auto *d = static_cast<unsigned char *>(dst) + n - 1;
    auto *s = static_cast<const unsigned char *>(src) + n - 1;
    size_t bytes = n & 3;
    __asm__ volatile("std\n\t"
                     "rep movsb\n\t"
                     "subl $3, %%esi\n\t"
                     "subl $3, %%edi\n\t"
                     "movl %3, %%ecx\n\t"
                     "rep movsl\n\t"
                     "cld"
                     : "+D"(d), "+S"(s), "+c"(bytes)
                     : "rm"(n / 4)
                     : "memory");
    return dst;
}
