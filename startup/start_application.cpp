// Walks the kernel's initial stack, records the environment and page size,
// and runs the application's main.  Makes no system call and allocates nothing.
#include <stdlib.h>
#include <unistd.h>

#include <tarn.h>
#include "internal/variant.h"

namespace {

enum : unsigned long { AT_NULL = 0, AT_PAGESZ = 6, AT_ENTRY = 9 };

using main_function = int (*)(int argc, char **argv, char **envp);

} // namespace

extern "C" [[noreturn]] TARN_REALIGN_STACK void start_application(unsigned long *initial_stack)
{
    int argc = static_cast<int>(initial_stack[0]);
    char **argv = reinterpret_cast<char **>(initial_stack + 1);
    char **envp = argv + argc + 1;

    char **p = envp;
    while (*p)
        ++p;
    auto *aux = reinterpret_cast<unsigned long *>(p + 1);

    unsigned long pagesz = 0, entry = 0;
    for (; aux[0] != AT_NULL; aux += 2) {
        if (aux[0] == AT_PAGESZ)
            pagesz = aux[1];
        else if (aux[0] == AT_ENTRY)
            entry = aux[1];
    }

    page_size = pagesz;
    page_shift = pagesz ? 31 - __builtin_clz(pagesz) : 0;
    environ = envp;

    // Without an entry point there is nothing to run.
    if (!entry)
        _exit(127);
    exit(reinterpret_cast<main_function>(entry)(argc, argv, envp));
}
