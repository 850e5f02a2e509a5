// The address-text functions built for the host, under AddressSanitizer and
// UBSan: the shared tables, then many generated texts checked against a
// model that reads them another way (split at "::" and at the colons, and
// place the groups), and random addresses written and read back.  Every
// generated text sits in a heap block that ends with its terminator.
#include <ctype.h>

#include "inet_cases.h"

int errno;

namespace {

unsigned rng_state = 0x2545f491;
unsigned next_random()
{
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 17;
    rng_state ^= rng_state << 5;
    return rng_state;
}

bool is_hex(char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// Groups of one to four hexadecimal digits separated by single colons, from
// begin to end; false for an empty piece.  An empty range has no groups.
bool split_groups(const char *begin, const char *end, unsigned short *groups, int *count)
{
    *count = 0;
    if (begin == end)
        return true;
    for (;;) {
        const char *piece = begin;
        unsigned value = 0;
        while (begin != end && *begin != ':') {
            if (!is_hex(*begin) || begin - piece == 4)
                return false;
            value = value * 16 + (*begin <= '9' ? *begin - '0' : (*begin | 0x20) - 'a' + 10);
            ++begin;
        }
        if (begin == piece || *count == 8)
            return false;
        groups[(*count)++] = static_cast<unsigned short>(value);
        if (begin == end)
            return true;
        ++begin;
    }
}

int model_ipv6(const char *s, unsigned char *out)
{
    size_t colons = 0, n = strlen(s);
    for (size_t i = 0; i < n; ++i)
        colons += s[i] == ':';
    unsigned short head[8], tail[8];
    int h = 0, t = 0;
    const char *gap = strstr(s, "::");
    if (!gap) {
        if (!split_groups(s, s + n, head, &h) || h != 8)
            return 0;
    } else {
        if (strstr(gap + 1, "::") || colons > 7 || !split_groups(s, gap, head, &h)
            || !split_groups(gap + 2, s + n, tail, &t))
            return 0;
    }
    unsigned short all[8] = {};
    for (int i = 0; i < h; ++i)
        all[i] = head[i];
    for (int i = 0; i < t; ++i)
        all[8 - t + i] = tail[i];
    for (int i = 0; i < 8; ++i) {
        out[2 * i] = static_cast<unsigned char>(all[i] >> 8);
        out[2 * i + 1] = static_cast<unsigned char>(all[i]);
    }
    return 1;
}

// Four fields: white space, a digit run that means at most 255 (leading
// zeros dropped before judging it), and a dot after each of the first three;
// anything may follow.  Strict (inet_pton): no white space, no leading zero
// and nothing after the fourth field.
int model_ipv4(const char *s, unsigned char *out, bool strict)
{
    unsigned char bytes[4];
    for (int field = 0; field < 4; ++field) {
        while (!strict && char_class_table[static_cast<unsigned char>(*s) + 1] & CC_SPACE)
            ++s;
        const char *digits = s;
        while (*s >= '0' && *s <= '9')
            ++s;
        if (s == digits || (strict && *digits == '0' && s - digits > 1))
            return 0;
        while (digits < s - 1 && *digits == '0')
            ++digits;
        if (s - digits > 3)
            return 0;
        unsigned value = 0;
        for (; digits < s; ++digits)
            value = value * 10 + (*digits - '0');
        if (value > 255 || (field < 3 && *s++ != '.'))
            return 0;
        bytes[field] = static_cast<unsigned char>(value);
    }
    if (strict && *s)
        return 0;
    memcpy(out, bytes, 4);
    return 1;
}

// Texts near the grammar: runs of one to four digits (sometimes none or five) from a small alphabet
// joined by a separator, now and then a doubled, missing or foreign one.
char *random_text(const char *digits, const char *separators, int pieces)
{
    const size_t digit_count = strlen(digits), separator_count = strlen(separators);
    const int n = static_cast<int>(next_random() % (pieces + 1));
    char *text = static_cast<char *>(malloc(n * 7 + 1));
    char *p = text;
    for (int i = 0; i < n; ++i) {
        const unsigned r = next_random() % 16;
        for (unsigned k = r == 0 ? 0 : r == 15 ? 5 : 1 + r % 4; k; --k)
            *p++ = digits[next_random() % digit_count];
        if (i + 1 < n || next_random() % 8 == 0) {
            const unsigned r = next_random() % 16;
            *p++ = separators[r < 12 ? 0 : next_random() % separator_count];
            if (r == 15)
                *p++ = separators[0];
        }
    }
    *p = 0;
    return text;
}

void generated_texts(int rounds)
{
    int wrong = 0;
    for (int i = 0; i < rounds && wrong < 10; ++i) {
        char *text = random_text("000123456789abcdefABCDEF", ":g. ", 9);
        unsigned char got[16], want[16];
        memset(got, 0xee, 16);
        memset(want, 0xee, 16);
        int expected = model_ipv6(text, want);
        if (!CHECK_EQ(inet_pton(AF_INET6, text, got), expected) | !CHECK(memcmp(got, want, 16) == 0)) {
            report_case(text);
            ++wrong;
        }
        free(text);

        text = random_text("000122555678", ". \t+-x:", 5);
        for (int strict = 0; strict < 2; ++strict) {
            memset(got, 0xee, 4);
            memset(want, 0xee, 4);
            expected = model_ipv4(text, want, strict);
            int result = strict ? inet_pton(AF_INET, text, got) : inet_aton(text, (struct in_addr *)got);
            if (!CHECK_EQ(result, expected) | !CHECK(memcmp(got, want, 4) == 0)) {
                report_case(text);
                ++wrong;
            }
        }
        free(text);
    }
}

// Random addresses, more zero groups than chance would give, written at the
// exact size and read back.
void round_trips(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        unsigned char address[16], back[16];
        for (int b = 0; b < 16; b += 2) {
            unsigned r = next_random();
            unsigned group = (r & 3) == 0 ? 0 : (r & 3) == 1 ? (r >> 8) & 0xf : r >> 16;
            address[b] = static_cast<unsigned char>(group >> 8);
            address[b + 1] = static_cast<unsigned char>(group);
        }
        const int af = i & 1 ? AF_INET6 : AF_INET;
        char text[48];
        if (!CHECK(inet_ntop(af, address, text, sizeof text) == text))
            continue;
        const size_t size = strlen(text) + 1;
        char *exact = static_cast<char *>(malloc(size));
        CHECK(inet_ntop(af, address, exact, static_cast<socklen_t>(size)) == exact);
        CHECK_EQ(inet_pton(af, exact, back), 1);
        if (!CHECK(memcmp(back, address, af == AF_INET ? 4 : 16) == 0))
            report_case(exact);
        free(exact);
    }
}

} // namespace

int main()
{
    inet_table_cases();
    generated_texts(200000);
    round_trips(100000);
    return check_done();
}
