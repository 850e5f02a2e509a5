/* The bound that never stops: the largest size, for the bounded engines
 * (strtoumax_bounded's character limit, format_bounded's buffer size). */
#ifndef TARN_INTERNAL_NO_LIMIT_H
#define TARN_INTERNAL_NO_LIMIT_H

#include <stddef.h>

namespace tarn {
constexpr size_t NO_LIMIT = ~size_t{0};
}

#endif
