/* Prints its arguments and its environment, one per line. */
#include <unistd.h>

static void put(const char *label, const char *s)
{
    const char *e = s;
    while (*e)
        e++;
    write(1, label, 6);
    write(1, s, e - s);
    write(1, "\n", 1);
}

int main(int argc, char **argv, char **envp)
{
    for (int i = 0; i < argc; i++)
        put("arg:  ", argv[i]);
    for (char **e = envp; *e; e++)
        put("env:  ", *e);
    return 0;
}
