// The formatted-input engine behind sscanf and vsscanf.
//
// Like the output engine it compiles for the host as well as into the
// library (no system calls, no assembly): tests and fuzzers drive it with
// hand-built argument lists of 32-bit pointers.  Which of the two images'
// rules for the end of 's' and '[' it follows is fixed when it is compiled
// (internal/variant.h).
#ifndef TARN_STDIO_SCAN_ENGINE_H
#define TARN_STDIO_SCAN_ENGINE_H

#include "arg_list.h"

namespace tarn {

// Reads `input` under `format`, storing through the pointers that `args`
// holds.  Returns the number of conversions assigned, or -1 when the input
// ran out before the first assignment.
int scan_string(const char *input, const char *format, arg_list args);

} // namespace tarn

#endif
