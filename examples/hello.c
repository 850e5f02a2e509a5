/* The smallest useful program: one formatted line on standard output, one
 * write, then exit with main's result. */
#include <stdio.h>

int main(void)
{
    return printf("Hello from %s!\n", "tarn") == 17 ? 0 : 1;
}
