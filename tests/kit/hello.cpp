// A freestanding C++ program: the kit compiles it against tarn's headers.
#include <unistd.h>

namespace {
constexpr char greeting[] = "hello from C++\n";
}

int main(int argc, char **)
{
    return write(1, greeting, sizeof greeting - 1) == sizeof greeting - 1 ? argc - 1 : 100;
}
