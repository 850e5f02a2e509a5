#include "config.h"
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Prints what configure found, so the test can compare it with the image. */
int main(void)
{
#ifdef HAVE_CREAT
    const char *creat_found = "creat";
#else
    const char *creat_found = "no creat";
#endif
    printf("%s %s\n", PACKAGE_STRING, creat_found);
    return 0;
}
