// Program entry: starts Veltra.
#include <cstdio>

int main(int /*argc*/, char** /*argv*/)
{
    std::printf("Veltra %s\n", VELTRA_VERSION);
    return 0;
}
