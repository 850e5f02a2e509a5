/*
 * Prints one fixed line through printf, then exits with status zero.
 */
#include <stdio.h>

int main(void)
{
    printf("hello, world\n");
    return 0;
}
