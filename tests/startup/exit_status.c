/* main's result becomes the exit status; the kernel keeps its low 8 bits. */
int main(int argc, char **argv)
{
    int n = 0;
    if (argc > 1)
        for (const char *p = argv[1]; *p; p++)
            n = n * 10 + (*p - '0');
    return n;
}
