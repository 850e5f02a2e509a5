// The digits of a width or precision in a directive, shared by the output
// and input engines.
#ifndef TARN_STDIO_DIRECTIVE_NUMBER_H
#define TARN_STDIO_DIRECTIVE_NUMBER_H

#include <stdint.h>

namespace tarn {

constexpr uint32_t DIRECTIVE_NUMBER_LIMIT = 0x7fffffff;

// Appends a decimal digit; a number too large for an int stays at the
// largest int rather than wrapping.
inline uint32_t append_digit(uint32_t v, uint32_t digit)
{
    return v > (DIRECTIVE_NUMBER_LIMIT - digit) / 10 ? DIRECTIVE_NUMBER_LIMIT : v * 10 + digit;
}

} // namespace tarn

#endif
