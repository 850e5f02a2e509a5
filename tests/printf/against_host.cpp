// The engine against the host C library's snprintf on random integer
// directives: flags, widths, precisions, lengths and values of every bit
// length, drawn from a fixed seed.  Only directives whose meaning the two
// libraries share are drawn; tarn deliberately differs in these, which are
// left out:
//   - the 0 flag together with a precision (tarn pads with zeros anyway);
//   - + and space on unsigned conversions (tarn prints the sign);
//   - # in base 16 for a zero value (tarn prints 0x0);
//   - precision 0 for a zero value (tarn prints 0);
//   - l: the host's long is 64-bit, tarn's 32-bit (the table covers it).
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "format_engine.h"

namespace {

uint64_t state = 88172645463325252ull;

uint64_t next()
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// A value of a random bit length, so that every digit count comes up.
uint64_t value()
{
    unsigned bits = 1 + next() % 64;
    uint64_t v = next();
    return bits == 64 ? v : v & ((1ull << bits) - 1);
}

} // namespace

int main()
{
    static const char conversions[] = "diuxXo";
    static const char *const lengths[] = {"hh", "h", "", "ll", "j"};
    int failed = 0;
    for (int round = 0; round < 300000; round++) {
        char conversion = conversions[next() % 6];
        bool is_signed = conversion == 'd' || conversion == 'i';
        bool hex = conversion == 'x' || conversion == 'X';
        int length = static_cast<int>(next() % 5);
        bool wide = length >= 3;

        char format[40];
        int n = 0;
        format[n++] = '%';
        if (next() % 3 == 0)
            format[n++] = '-';
        if (is_signed && next() % 3 == 0)
            format[n++] = '+';
        if (is_signed && next() % 4 == 0)
            format[n++] = ' ';
        bool alternate = (hex || conversion == 'o') && next() % 3 == 0;
        if (alternate)
            format[n++] = '#';
        int precision = next() % 2 ? static_cast<int>(next() % 26) : -1;
        if (precision < 0 && next() % 3 == 0)
            format[n++] = '0';
        if (next() % 2)
            n += snprintf(format + n, sizeof format - n, "%u", static_cast<unsigned>(next() % 30));
        if (precision >= 0)
            n += snprintf(format + n, sizeof format - n, ".%d", precision);
        n += snprintf(format + n, sizeof format - n, "%s%c", lengths[length], conversion);

        uint64_t v = value();
        uint64_t shown = wide ? v : length == 0 ? uint8_t(v) : length == 1 ? uint16_t(v) : uint32_t(v);
        if (shown == 0 && ((alternate && hex) || precision == 0))
            continue;

        char want[160], got[160];
        if (wide)
            snprintf(want, sizeof want, format, static_cast<unsigned long long>(v));
        else
            snprintf(want, sizeof want, format, static_cast<unsigned>(v));
        unsigned char stack[8];
        memcpy(stack, &v, sizeof stack); // the i386 layout: low word first
        tarn::format_bounded(got, sizeof got, format, tarn::arg_list(stack), 0);

        if (strcmp(want, got) != 0 && ++failed <= 20) {
            printf("FAIL %s of 0x%llx: host \"%s\", tarn \"%s\"\n", format,
                   static_cast<unsigned long long>(v), want, got);
        }
    }
    // One check: every drawn directive printed the same.
    printf("%d passed, %d failed\n", failed == 0, failed != 0);
    return failed != 0;
}
