/* abs and div across signs and widths: the quotient is truncated toward
 * zero, the remainder takes the numerator's sign, and quot * d + rem gives
 * the numerator back. */
#include <limits.h>
#include <stdlib.h>

#include "check.h"

/* Each row fits in int, so div, ldiv and lldiv can all run on it: {-7, 2} gives -3.5, truncated to
   -3, and -3 * 2 + -1 = -7. */
static const struct {
    long long n, d, quot, rem;
} cases[] = {
    {7, 2, 3, 1},
    {-7, 2, -3, -1},
    {7, -2, -3, 1},
    {-7, -2, 3, -1},
    {6, 3, 2, 0},
    {0, 5, 0, 0},
    {1, 7, 0, 1},
    {-1, 7, 0, -1},
    {INT_MAX, 1, INT_MAX, 0},
    {INT_MIN, 1, INT_MIN, 0},
    {INT_MIN, 2, INT_MIN / 2, 0},
    {INT_MIN + 1, -1, INT_MAX, 0},
    {INT_MAX, INT_MIN, 0, INT_MAX},
    {INT_MIN, INT_MAX, -1, -1},
};

/* Values outside int, so only lldiv runs on these. LLONG_MIN / 3 is about -3074457345618258602.67,
   which truncates to the quotient shown, and the remainder is -2. */
static const struct {
    long long n, d, quot, rem;
} wide_cases[] = {
    {10000000000LL, 3, 3333333333LL, 1},
    {-10000000000LL, 3, -3333333333LL, -1},
    {10000000000LL, -7000000000LL, -1, 3000000000LL},
    {LLONG_MAX, 2, LLONG_MAX / 2, 1},
    {LLONG_MIN, 3, -3074457345618258602LL, -2},
    {LLONG_MIN, LLONG_MAX, -1, -1},
    {-5, 10000000000LL, 0, -5},
};

int main(void)
{
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        div_t d = div((int)cases[i].n, (int)cases[i].d);
        ldiv_t l = ldiv((long)cases[i].n, (long)cases[i].d);
        lldiv_t ll = lldiv(cases[i].n, cases[i].d);
        CHECK_EQ(d.quot, cases[i].quot);
        CHECK_EQ(d.rem, cases[i].rem);
        /* ldiv and lldiv are compared with div's result, not with the table, so all three must
           agree. */
        CHECK(l.quot == d.quot && l.rem == d.rem);
        CHECK(ll.quot == d.quot && ll.rem == d.rem);
    }
    for (unsigned i = 0; i < sizeof wide_cases / sizeof wide_cases[0]; i++) {
        lldiv_t ll = lldiv(wide_cases[i].n, wide_cases[i].d);
        CHECK_EQ(ll.quot, wide_cases[i].quot);
        CHECK_EQ(ll.rem, wide_cases[i].rem);
        /* The values avoid overflow here: for {LLONG_MIN, LLONG_MAX}, -1 * LLONG_MAX + -1 is
           exactly LLONG_MIN. */
        CHECK(ll.quot * wide_cases[i].d + ll.rem == wide_cases[i].n);
    }

    /* Pairs of an input and its magnitude. -INT_MAX is the most negative int whose magnitude fits. */
    static const long long magnitudes[][2] = {
        {0, 0}, {5, 5}, {-5, 5}, {INT_MAX, INT_MAX}, {-INT_MAX, INT_MAX},
    };
    for (unsigned i = 0; i < sizeof magnitudes / sizeof magnitudes[0]; i++) {
        CHECK_EQ(abs((int)magnitudes[i][0]), magnitudes[i][1]);
        CHECK_EQ(labs((long)magnitudes[i][0]), magnitudes[i][1]);
        CHECK_EQ(llabs(magnitudes[i][0]), magnitudes[i][1]);
    }
    /* This value is outside int, so only llabs is checked on it. */
    CHECK_EQ(llabs(-10000000000LL), 10000000000LL);
    CHECK_EQ(llabs(-LLONG_MAX), LLONG_MAX);
    /* The most negative values have no magnitude of their type: they come
     * back unchanged rather than trapping. */
    CHECK_EQ(abs(INT_MIN), INT_MIN);
    CHECK_EQ(llabs(LLONG_MIN), LLONG_MIN);
    return check_done();
}
