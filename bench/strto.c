/* strto: strtol and strtoul in bases 10, 16 and 0, with end pointers, over
 * a table of numbers written before the region: decimal with and without
 * sign and leading blanks, hexadecimal with and without "0x", and for base 0
 * decimal, "0x" hexadecimal and octal.  Every value fits the result type, so
 * all libraries agree on it. */
#include <stdlib.h>

#include "bench.h"

enum { POOL = 1024, ROUNDS = 240 };

static char text[POOL][24];
static int base_of[POOL];
static int is_signed[POOL];

static void make_table(void)
{
    static const int bases[3] = {10, 16, 0};
    for (int i = 0; i < POOL; ++i) {
        unsigned int bits = 1 + next_random() % 31;
        unsigned int v = next_random() & ((1u << bits) - 1);
        int base = bases[i % 3];
        int sign = (i / 3) % 2; /* strtol on odd rows, strtoul on even */
        char *p = text[i];
        if (next_random() % 4 == 0)
            *p++ = ' ';
        if (sign && next_random() % 2)
            *p++ = '-';
        unsigned int write_base = base == 0 ? "\12\20\10"[next_random() % 3] : (unsigned int)base;
        if (write_base == 16 && (base == 0 || next_random() % 2))
            p = put_text(p, "0x");
        if (write_base == 8)
            *p++ = '0';
        p = put_number(p, v, write_base);
        *p++ = ' '; /* where the end pointer must stop */
        *p = 0;
        base_of[i] = base;
        is_signed[i] = sign;
    }
}

int main(void)
{
    make_table();
    unsigned int sum = 0;
    char *end;
    region_begin();
    for (int r = 0; r < ROUNDS; ++r) {
        for (int i = 0; i < POOL; ++i) {
            unsigned long v = is_signed[i] ? (unsigned long)strtol(text[i], &end, base_of[i])
                                           : strtoul(text[i], &end, base_of[i]);
            sum = fold(sum, (unsigned int)v ^ (unsigned int)(end - text[i]) << 24);
        }
    }
    region_end();
    report(sum, ROUNDS * POOL);
    return 0;
}
