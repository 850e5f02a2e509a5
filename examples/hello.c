/* The smallest useful program: one write, then exit with main's result. */
#include <unistd.h>

int main(void)
{
    static const char greeting[] = "Hello from tarn!\n";
    return write(1, greeting, sizeof greeting - 1) == sizeof greeting - 1 ? 0 : 1;
}
