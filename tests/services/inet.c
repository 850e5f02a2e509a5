/* Address text on the image: the shared tables, and inet_ntoa's buffer. */
#include "inet_cases.h"

int main(void)
{
    inet_table_cases();

    struct in_addr a;
    memcpy(&a, "\xc0\xa8\x00\x01", 4);
    char *first = inet_ntoa(a);
    CHECK_TEXT(first, "192.168.0.1");
    memcpy(&a, "\xff\xff\xff\xff", 4);
    char *second = inet_ntoa(a);
    CHECK(second == first);     /* one static buffer, overwritten */
    CHECK_TEXT(second, "255.255.255.255");
    a.s_addr = inet_addr("127.0.0.1");
    CHECK(memcmp(&a, "\x7f\x00\x00\x01", 4) == 0);
    CHECK_EQ(a.s_addr, htonl(INADDR_LOOPBACK));
    return check_done();
}
