/* Under a strict standard alone the zone fields of struct tm keep their
 * places under reserved names. */
#include <stddef.h>
#include <time.h>

#include "check.h"

int main(void)
{
    time_t t = 0;
    struct tm *tm = localtime(&t);
    CHECK_EQ(offsetof(struct tm, __tm_gmtoff), 9 * sizeof(int));
    CHECK_EQ(offsetof(struct tm, __tm_zone), 9 * sizeof(int) + sizeof(long));
    CHECK_EQ(tm->__tm_gmtoff, 19800);
    CHECK_STR(tm->__tm_zone, "+0530");
    return check_done();
}
