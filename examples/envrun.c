/* Changes its environment as its options say, then runs a command through
 * the shell, which sees the result, and reports how the command ended.
 *   envrun [-i] [-s NAME=VALUE]... [-u NAME]... [--set NAME=VALUE]...
 *          [--unset NAME]... [--quiet] COMMAND */
#include <getopt.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static void usage(void)
{
    fputs("usage: envrun [-i] [-s NAME=VALUE]... [-u NAME]... [--quiet] COMMAND\n", stderr);
    exit(2);
}

int main(int argc, char **argv)
{
    static int quiet;
    static const struct option options[] = {
        {"set", required_argument, NULL, 's'},
        {"unset", required_argument, NULL, 'u'},
        {"empty", no_argument, NULL, 'i'},
        {"quiet", no_argument, &quiet, 1},
        {NULL, 0, NULL, 0},
    };
    int c;
    while ((c = getopt_long(argc, argv, ":is:u:", options, NULL)) != -1) {
        switch (c) {
        case 0: /* a flag was set */
            break;
        case 'i':
            clearenv();
            break;
        case 's':
            if (putenv(optarg) != 0) {
                fprintf(stderr, "envrun: not NAME=VALUE: %s\n", optarg);
                return 2;
            }
            break;
        case 'u':
            if (unsetenv(optarg) != 0) {
                fprintf(stderr, "envrun: not a name: %s\n", optarg);
                return 2;
            }
            break;
        case ':':
            fprintf(stderr, "envrun: -%c needs a value\n", optopt);
            usage();
            break;
        default:
            usage();
        }
    }
    if (optind != argc - 1)
        usage();

    if (!quiet)
        printf("envrun: PATH is %s\n", getenv("PATH") ? getenv("PATH") : "(unset)");
    int status = system(argv[optind]);
    if (status == -1) {
        perror("envrun");
        return 1;
    }
    if (WIFSIGNALED(status))
        printf("envrun: the command was ended by signal %d\n", WTERMSIG(status));
    else
        printf("envrun: the command exited with status %d\n", WEXITSTATUS(status));
    return 0;
}
