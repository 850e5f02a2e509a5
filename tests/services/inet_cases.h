/* Address text cases, shared by the i386 test and the host build (which
 * runs the same sources under the sanitizers).  Each row of text is also
 * read through a heap copy of exactly its length, so that the host build
 * catches a read past the terminator. */
#ifndef TARN_TESTS_SERVICES_INET_CASES_H
#define TARN_TESTS_SERVICES_INET_CASES_H

#include <arpa/inet.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "check.h"

/* inet_aton (and inet_addr) is lenient, inet_pton (AF_INET) strict: aton
 * and pton are each one's verdict. */
static const struct {
    const char *text;
    int aton, pton;
    unsigned char bytes[4];
} ipv4_texts[] = {
    { "10.0.0.1", 1, 1, { 10, 0, 0, 1 } },
    { "192.168.0.255", 1, 1, { 192, 168, 0, 255 } },
    { "255.255.255.255", 1, 1, { 255, 255, 255, 255 } },
    { "0.0.0.0", 1, 1, { 0, 0, 0, 0 } },
    { "1.20.100.0", 1, 1, { 1, 20, 100, 0 } },
    /* Leading zeros are decimal, white space may come before each number,
     * and whatever follows the fourth number is not looked at: inet_aton
     * alone takes them. */
    { "001.002.003.010", 1, 0, { 1, 2, 3, 10 } },
    { "0000000000255.0.0.7", 1, 0, { 255, 0, 0, 7 } },
    { "1.2.3.00", 1, 0, { 1, 2, 3, 0 } },
    { " 1. 2.\t3.\n4", 1, 0, { 1, 2, 3, 4 } },
    { " 1.2.3.4", 1, 0, { 1, 2, 3, 4 } },
    { "10.0.0.1junk", 1, 0, { 10, 0, 0, 1 } },
    { "1.2.3.4.5", 1, 0, { 1, 2, 3, 4 } },
    { "1.2.3.4/24", 1, 0, { 1, 2, 3, 4 } },
    { "1.2.3.4 ", 1, 0, { 1, 2, 3, 4 } },
    { "1.2.3.4.", 1, 0, { 1, 2, 3, 4 } },
    /* Out of range is refused, not taken modulo 256, and the whole digit
     * run counts. */
    { "256.1.1.1", 0, 0, { 0 } },
    { "1.2.3.2555", 0, 0, { 0 } },
    { "1.2.3.256", 0, 0, { 0 } },
    { "4294967297.1.1.1", 0, 0, { 0 } },
    /* No signs, no other bases, no short forms. */
    { "-1.2.3.4", 0, 0, { 0 } },
    { "+1.2.3.4", 0, 0, { 0 } },
    { "1.2.3.-4", 0, 0, { 0 } },
    { "0x1.2.3.4", 0, 0, { 0 } },
    { "10.0.1", 0, 0, { 0 } },
    { "167772161", 0, 0, { 0 } },
    /* Separators are single dots with nothing before them. */
    { "1..2.3", 0, 0, { 0 } },
    { "1 .2.3.4", 0, 0, { 0 } },
    { "1.2.3.", 0, 0, { 0 } },
    { ".1.2.3.4", 0, 0, { 0 } },
    { "abc", 0, 0, { 0 } },
    { "", 0, 0, { 0 } },
};

static const struct {
    const char *text;
    int result;
    unsigned short groups[8];
} ipv6_texts[] = {
    { "1:2:3:4:5:6:7:8", 1, { 1, 2, 3, 4, 5, 6, 7, 8 } },
    { "fe80::1", 1, { 0xfe80, 0, 0, 0, 0, 0, 0, 1 } },
    { "FE80::FF00:42", 1, { 0xfe80, 0, 0, 0, 0, 0, 0xff00, 0x42 } },
    { "::", 1, { 0 } },
    { "::1", 1, { 0, 0, 0, 0, 0, 0, 0, 1 } },
    { "1::", 1, { 1, 0, 0, 0, 0, 0, 0, 0 } },
    { "1::2", 1, { 1, 0, 0, 0, 0, 0, 0, 2 } },
    { "0001:00ab::000c", 1, { 1, 0xab, 0, 0, 0, 0, 0, 0xc } },
    { "1:2:3:4::5:6:7", 1, { 1, 2, 3, 4, 0, 5, 6, 7 } },
    { "1::2:3:4:5:6:7", 1, { 1, 0, 2, 3, 4, 5, 6, 7 } },
    { "::2:3:4:5:6:7", 1, { 0, 0, 2, 3, 4, 5, 6, 7 } },
    { "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", 1,
      { 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff } },
    /* Counts of colons: seven without "::", at most seven with it. */
    { "1:2:3:4:5:6:7", 0, { 0 } },
    { "1:2:3:4:5:6:7:8:9", 0, { 0 } },
    { "1::2::3", 0, { 0 } },
    { ":::", 0, { 0 } },
    { "1:::2", 0, { 0 } },
    { "::2:3:4:5:6:7:8", 0, { 0 } },
    { "1:2:3:4:5:6:7::", 0, { 0 } },
    /* A lone colon at either end, and groups of more than four digits. */
    { ":1:2:3:4:5:6:7", 0, { 0 } },
    { "1:2:3:4:5:6:7:", 0, { 0 } },
    { ":", 0, { 0 } },
    { "1::2:", 0, { 0 } },
    { "12345::1", 0, { 0 } },
    { "00000::1", 0, { 0 } },
    { "1::fffff", 0, { 0 } },
    /* Only hexadecimal digits and colons. */
    { "g::1", 0, { 0 } },
    { "::ffff:1.2.3.4", 0, { 0 } },
    { " ::1", 0, { 0 } },
    { "::1 ", 0, { 0 } },
    { "::\xe1", 0, { 0 } },
    { "", 0, { 0 } },
};

static const struct {
    int af;
    unsigned char bytes[16];
    const char *text;
} address_texts[] = {
    { AF_INET, { 192, 168, 0, 1 }, "192.168.0.1" },
    { AF_INET, { 255, 255, 255, 255 }, "255.255.255.255" },
    { AF_INET, { 0, 9, 10, 100 }, "0.9.10.100" },
    { AF_INET6, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 }, "0:0:0:0:0:0:0:1" },
    { AF_INET6, { 0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0, 0, 0x42 },
      "fe80:0:0:0:0:0:ff00:42" },
    { AF_INET6, { 1, 0, 0, 0x10, 0, 1, 0x10, 0, 0xab, 0xcd, 0, 0, 0, 0xf, 0xf0, 0 },
      "100:10:1:1000:abcd:0:f:f000" },
    { AF_INET6, { 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                  0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff },
      "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff" },
};

/* Names the row of a failed check. */
static void report_case(const char *text)
{
    check_put("  in the case ");
    check_put_bytes(text, strlen(text));
    check_put("\n");
}

/* A heap copy of text that ends with its terminator. */
static char *exact_copy(const char *text)
{
    size_t n = strlen(text) + 1;
    char *copy = (char *)malloc(n);
    if (copy)
        memcpy(copy, text, n);
    return copy;
}

static void ipv4_text_cases(void)
{
    for (unsigned i = 0; i < sizeof ipv4_texts / sizeof ipv4_texts[0]; i++) {
        char *text = exact_copy(ipv4_texts[i].text);
        struct in_addr a, b;
        memset(&a, 0xee, sizeof a);
        memset(&b, 0xee, sizeof b);
        /* inet_addr follows inet_aton; a failure leaves the address
         * untouched. */
        int aton = inet_aton(text, &a);
        int pton = inet_pton(AF_INET, text, &b);
        in_addr_t value = inet_addr(text);
        const unsigned char *untouched = (const unsigned char *)"\xee\xee\xee\xee";
        const unsigned char *want_a = ipv4_texts[i].aton ? ipv4_texts[i].bytes : untouched;
        const unsigned char *want_b = ipv4_texts[i].pton ? ipv4_texts[i].bytes : untouched;
        if (!CHECK_EQ(aton, ipv4_texts[i].aton) | !CHECK_EQ(pton, ipv4_texts[i].pton)
            | !CHECK(memcmp(&a, want_a, 4) == 0) | !CHECK(memcmp(&b, want_b, 4) == 0)
            | !CHECK(ipv4_texts[i].aton ? memcmp(&value, want_a, 4) == 0 : value == INADDR_NONE)) {
            report_case(text);
        }
        free(text);
    }
}

static void ipv6_text_cases(void)
{
    for (unsigned i = 0; i < sizeof ipv6_texts / sizeof ipv6_texts[0]; i++) {
        char *text = exact_copy(ipv6_texts[i].text);
        unsigned char got[16], want[16];
        memset(got, 0xee, sizeof got);
        memset(want, 0xee, sizeof want);
        if (ipv6_texts[i].result)
            for (int g = 0; g < 8; g++) {
                want[2 * g] = (unsigned char)(ipv6_texts[i].groups[g] >> 8);
                want[2 * g + 1] = (unsigned char)ipv6_texts[i].groups[g];
            }
        int result = inet_pton(AF_INET6, text, got);
        if (!CHECK_EQ(result, ipv6_texts[i].result) | !CHECK(memcmp(got, want, 16) == 0)) {
            report_case(text);
        }
        free(text);
    }
}

/* Every text at every buffer size from 0 to one more than it needs, in a
 * heap block of exactly that size: too small gives ENOSPC and the text cut
 * to size - 1 characters. */
static void address_text_cases(void)
{
    for (unsigned i = 0; i < sizeof address_texts / sizeof address_texts[0]; i++) {
        const char *text = address_texts[i].text;
        size_t length = strlen(text);
        for (size_t size = 0; size <= length + 2; size++) {
            char *dst = (char *)malloc(size ? size : 1);
            if (!dst)
                continue;
            memset(dst, 'z', size ? size : 1);
            errno = 0;
            const char *r = inet_ntop(address_texts[i].af, address_texts[i].bytes, dst, (socklen_t)size);
            if (size > length) {
                CHECK(r == dst);
                CHECK_STR(dst, text);
            } else {
                CHECK(r == NULL);
                CHECK_EQ(errno, ENOSPC);
                if (size > 0)
                    CHECK_BYTES(dst, strnlen(dst, size), text, size - 1);
                else
                    CHECK_EQ(dst[0], 'z');
            }
            free(dst);
        }
        /* And back. */
        unsigned char back[16];
        CHECK_EQ(inet_pton(address_texts[i].af, text, back), 1);
        CHECK(memcmp(back, address_texts[i].bytes, address_texts[i].af == AF_INET ? 4 : 16) == 0);
    }

    /* Other families. */
    char dst[64];
    unsigned char any[16] = { 0 };
    errno = 0;
    CHECK(inet_ntop(3, any, dst, sizeof dst) == NULL);
    CHECK_EQ(errno, EAFNOSUPPORT);
    errno = 0;
    CHECK_EQ(inet_pton(3, "1.2.3.4", any), -1);
    CHECK_EQ(errno, EAFNOSUPPORT);
    errno = 0;
    CHECK_EQ(inet_pton(AF_UNIX, "::1", any), -1);
    CHECK_EQ(errno, EAFNOSUPPORT);
    /* Text that is no address leaves errno alone. */
    errno = EDOM;
    CHECK_EQ(inet_pton(AF_INET6, "x", any), 0);
    CHECK_EQ(inet_pton(AF_INET, "x", any), 0);
    CHECK_EQ(errno, EDOM);
}

static void inet_table_cases(void)
{
    ipv4_text_cases();
    ipv6_text_cases();
    address_text_cases();
}

#endif
