/*
 * Prints fixed text with no newline and exits with status 7.
 */
#include <stdio.h>
int main(void)
{
    printf("probe ran");
    return 7;
}
