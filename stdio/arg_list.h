// The variadic argument list as the formatting engines read it.
//
// On i386 a va_list is a plain pointer into the caller's stack arguments:
// every argument of 32 bits or less takes 4 bytes, a 64-bit one 8 bytes, low
// word first, with no padding between them.  arg_list walks exactly that
// layout, wherever it lies.  The library wraps a va_list; host builds of the
// engines (tests, fuzzers) wrap a byte array laid out the same way, so the
// engine code is the same on both.  Pointers in the list are 32-bit: host
// builds must hand the engine addresses below 4 GiB.
#ifndef TARN_STDIO_ARG_LIST_H
#define TARN_STDIO_ARG_LIST_H

#include <stdint.h>

namespace tarn {

class arg_list {
public:
    explicit arg_list(const void *stack) : next_(static_cast<const unsigned char *>(stack)) {}

    // Copies of a list walk independently: a front-end may hand the same
    // list to the engine twice.

    uint32_t word()
    {
        uint32_t v;
        __builtin_memcpy(&v, next_, 4);
        next_ += 4;
        return v;
    }

    uint64_t quad()
    {
        uint64_t v;
        __builtin_memcpy(&v, next_, 8);
        next_ += 8;
        return v;
    }

    void *pointer() { return reinterpret_cast<void *>(static_cast<uintptr_t>(word())); }

private:
    const unsigned char *next_;
};

} // namespace tarn

#endif
