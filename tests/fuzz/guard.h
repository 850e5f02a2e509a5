// Host fuzzers: inputs and outputs placed so that their last byte is the last
// one before an inaccessible page.  A read or write one byte past a bound
// faults at once, without relying on a sanitizer's red zones.
#ifndef TARN_TESTS_FUZZ_GUARD_H
#define TARN_TESTS_FUZZ_GUARD_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// One region per use (a pattern, a string, an output buffer ...), made once
// and reused: `size` bytes of room, then a page that cannot be touched.
class guarded_region {
public:
    explicit guarded_region(std::size_t size)
    {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        room_ = (size + page - 1) / page * page;
        base_ = static_cast<char *>(mmap(nullptr, room_ + page, PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (base_ == MAP_FAILED || mprotect(base_ + room_, page, PROT_NONE) != 0) {
            std::perror("guarded_region");
            std::abort();
        }
    }

    std::size_t room() const { return room_; }

    // n bytes ending at the guard page (null when they do not fit).
    char *tail(std::size_t n) { return n <= room_ ? base_ + room_ - n : nullptr; }

    // A copy of n bytes followed by a terminator, the terminator being the
    // last readable byte.
    char *string(const void *data, std::size_t n)
    {
        char *p = tail(n + 1);
        if (p) {
            std::memcpy(p, data, n);
            p[n] = 0;
        }
        return p;
    }

private:
    char *base_;
    std::size_t room_;
};

// Stops the run with a message: libFuzzer keeps the input that did it.
[[noreturn]] inline void fuzz_failure(const char *what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

#endif
