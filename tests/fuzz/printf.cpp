// The formatted-output engine, two ways.
//
// Structured inputs (first byte even) describe directives whose meaning the
// engine shares with the host's snprintf: integer conversions with flags,
// width, precision and length, %s, %c, %% and literal text, and %m, laid out
// as %s of the library's text for the input's error number.  Each piece is
// formatted by the host alone, the pieces joined, and the engine's result for
// the whole format compared with that, at a buffer size taken from the input.
// Left out, because the library deliberately differs: the 0 flag with a
// precision, + and space on unsigned conversions, # in base 16 and precision 0
// for a zero value, and the l length (the host's long is 64-bit).
//
// Raw inputs (first byte odd) are any format at all, with every argument word
// pointing to a zeroed scratch area (so %s reads "" and %n writes there).  The
// layout must hold: the count is the same at every buffer size, and the bytes
// stored are the first size - 1 characters of the whole result and a NUL, with
// the buffer ending at a guard page.
//
// Pointers in an i386 argument list are 32-bit: this program is linked at a
// low fixed address and passes only static objects.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "format_engine.h"
#include "guard.h"
#include "internal/error_text.h"

namespace {

// Reads the input a byte at a time; past its end every byte is 0.
struct input {
    const std::uint8_t *data;
    std::size_t size, at = 0;
    unsigned byte() { return at < size ? data[at++] : 0; }
    bool done() const { return at >= size; }
};

struct result {
    std::uint64_t count;
    std::string text; // what a buffer of the given size held
};

result run_engine(const char *format, const unsigned char *args, std::size_t size, int error)
{
    static guarded_region out(1 << 16);
    char *buf = size ? out.tail(size) : nullptr;
    if (size && !buf)
        fuzz_failure("buffer size beyond the region");
    const std::uint64_t n = tarn::format_bounded(buf, static_cast<std::uint32_t>(size), format,
                                                 tarn::arg_list(args), error);
    result r{n, {}};
    if (size) {
        const std::size_t stored = n < size ? n : size - 1;
        if (buf[stored] != 0)
            fuzz_failure("no NUL after the stored characters");
        r.text.assign(buf, stored);
    }
    return r;
}

const char string_pool[4][24] = {"", "x", "hello, world", "0123456789abcdefghijklm"};

// The text %m shows for an error number: the table's entry, or the number
// taken as unsigned.
std::string error_model(int error)
{
    const auto n = static_cast<unsigned>(error);
    if (n < static_cast<unsigned>(sys_nerr) && sys_errlist[n])
        return sys_errlist[n];
    return "error " + std::to_string(n);
}

// Mostly numbers the table knows, some past it or negative.
int error_of(unsigned byte)
{
    return byte < 200 ? static_cast<int>(byte % 140) : -static_cast<int>(byte - 199) * 1000003;
}

void structured(input in)
{
    static char format[8192];
    static unsigned char args[8192];
    // From the last byte, which also serves the directives: inputs saved
    // before %m was known keep their meaning.
    const int error = error_of(in.size ? in.data[in.size - 1] : 0);
    const std::string error_text = error_model(error);
    std::string want;
    std::size_t f = 0, a = 0;
    while (!in.done() && f < sizeof format - 64 && a < sizeof args - 16) {
        const unsigned kind = in.byte() % 8;
        if (kind == 0) { // literal text
            unsigned n = in.byte() % 8;
            for (unsigned i = 0; i < n; ++i) {
                char c = static_cast<char>(in.byte());
                if (c == 0 || c == '%')
                    c = 'q';
                format[f++] = c;
                want += c;
            }
            continue;
        }
        if (kind == 1) {
            format[f++] = '%';
            format[f++] = '%';
            want += '%';
            continue;
        }
        char piece[48];
        int p = 0;
        piece[p++] = '%';
        const unsigned flags = in.byte();
        const bool left = flags & 1;
        if (left)
            piece[p++] = '-';
        char host[160];
        if (kind == 2 || kind == 3) { // %c and %s
            const int width = flags & 2 ? static_cast<int>(in.byte() % 40) : -1;
            const int precision = flags & 4 ? static_cast<int>(in.byte() % 30) : -1;
            if (width >= 0)
                p += std::snprintf(piece + p, sizeof piece - p, "%d", width);
            if (kind == 2) {
                piece[p++] = 'c';
                piece[p] = 0;
                unsigned c = in.byte() | 1; // a NUL would end the comparison early
                std::snprintf(host, sizeof host, piece, c);
                std::memcpy(args + a, &c, 4);
            } else {
                if (precision >= 0)
                    p += std::snprintf(piece + p, sizeof piece - p, ".%d", precision);
                piece[p++] = 's';
                piece[p] = 0;
                if (flags & 8) { // %m: the error's text, no argument
                    std::snprintf(host, sizeof host, piece, error_text.c_str());
                    piece[p - 1] = 'm';
                    std::memcpy(format + f, piece, p);
                    f += p;
                    want += host;
                    continue;
                }
                const char *s = string_pool[in.byte() % 4];
                std::snprintf(host, sizeof host, piece, s);
                const auto address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(s));
                std::memcpy(args + a, &address, 4);
            }
            a += 4;
        } else { // integers
            static const char conversions[] = "diuxXo";
            static const char *const lengths[] = {"hh", "h", "", "ll", "j"};
            const char conversion = conversions[in.byte() % 6];
            const unsigned length = in.byte() % 5;
            const bool is_signed = conversion == 'd' || conversion == 'i';
            const bool hex = conversion == 'x' || conversion == 'X';
            const bool wide = length >= 3;
            if (is_signed && (flags & 2))
                piece[p++] = '+';
            if (is_signed && (flags & 4))
                piece[p++] = ' ';
            const bool alternate = (hex || conversion == 'o') && (flags & 8);
            if (alternate)
                piece[p++] = '#';
            const int precision = flags & 16 ? static_cast<int>(in.byte() % 26) : -1;
            if (precision < 0 && (flags & 32))
                piece[p++] = '0';
            if (flags & 64)
                p += std::snprintf(piece + p, sizeof piece - p, "%u", in.byte() % 30);
            if (precision >= 0)
                p += std::snprintf(piece + p, sizeof piece - p, ".%d", precision);
            p += std::snprintf(piece + p, sizeof piece - p, "%s%c", lengths[length], conversion);
            std::uint64_t v = 0;
            const unsigned bytes = 1 + in.byte() % 8;
            for (unsigned i = 0; i < bytes; ++i)
                v = v << 8 | in.byte();
            const std::uint64_t shown = wide ? v
                                        : length == 0 ? std::uint8_t(v)
                                        : length == 1 ? std::uint16_t(v)
                                                      : std::uint32_t(v);
            if (shown == 0 && ((alternate && hex) || precision == 0))
                continue;
            if (wide)
                std::snprintf(host, sizeof host, piece, static_cast<unsigned long long>(v));
            else
                std::snprintf(host, sizeof host, piece, static_cast<unsigned>(v));
            std::memcpy(args + a, &v, wide ? 8 : 4);
            a += wide ? 8 : 4;
        }
        std::memcpy(format + f, piece, p);
        f += p;
        want += host;
    }
    format[f] = 0;
    const std::size_t size = in.byte() % (want.size() + 2);
    const result whole = run_engine(format, args, want.size() + 1, error);
    if (whole.count != want.size() || whole.text != want)
        fuzz_failure("differs from the host's snprintf");
    const result part = run_engine(format, args, size, error);
    if (part.count != want.size() || part.text != want.substr(0, size ? size - 1 : 0))
        fuzz_failure("bounded result is not the prefix");
}

// Widths, precisions and '*' could ask for megabytes of padding per
// directive: raw formats keep them short so that an input runs quickly.
bool quick_format(const char *format)
{
    int digits = 0;
    for (const char *p = format; *p; ++p) {
        if (*p == '*')
            return false;
        digits = *p >= '0' && *p <= '9' ? digits + 1 : 0;
        if (digits > 3)
            return false;
    }
    return true;
}

void raw(const std::uint8_t *data, std::size_t size)
{
    static guarded_region format_area(1 << 14);
    static unsigned char scratch[64];
    static unsigned char args[2 * (1 << 14) * 8 + 16];
    const int error = error_of(size ? data[size - 1] : 0);
    const char *format = format_area.string(data, size);
    if (!format || !quick_format(format))
        return;
    // Every word is the scratch address: a directive reads at most two.
    const auto address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(scratch));
    const std::size_t words = 2 * (std::strlen(format) + 1);
    for (std::size_t i = 0; i < words; ++i)
        std::memcpy(args + 4 * i, &address, 4);
    std::memset(scratch, 0, sizeof scratch);
    const result sizing = run_engine(format, args, 0, error);
    if (sizing.count > 60000)
        return;
    std::memset(scratch, 0, sizeof scratch);
    const result whole = run_engine(format, args, sizing.count + 1, error);
    if (whole.count != sizing.count || whole.text.size() != sizing.count)
        fuzz_failure("count depends on the buffer size");
    for (std::size_t cut : {std::size_t(1), std::size_t(2), sizing.count / 2, sizing.count}) {
        if (cut == 0)
            continue;
        std::memset(scratch, 0, sizeof scratch);
        const result part = run_engine(format, args, cut, error);
        if (part.count != whole.count || part.text != whole.text.substr(0, cut - 1))
            fuzz_failure("bounded result is not the prefix");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] & 1)
        raw(data + 1, size - 1);
    else
        structured(input{data + 1, size - 1});
    return 0;
}
