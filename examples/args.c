/* Prints its arguments and its environment, one per line. */
#include <stdio.h>

int main(int argc, char **argv, char **envp)
{
    for (int i = 0; i < argc; i++)
        printf("arg %d: %s\n", i, argv[i]);
    for (char **e = envp; *e; e++) {
        fputs("env:   ", stdout);
        puts(*e);
    }
    return 0;
}
