/* For assembly with code of its own: every row of syscalls.def as the
 * assembler-local symbol .Lnr_<name> = its number, so that no kernel call
 * number is written outside that list. */
#define STUB(name, number, kind, kernel_name) .set .Lnr_##name, number;
#include "syscalls.def"
#undef STUB
