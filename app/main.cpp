// Program entry: starts Veltra.
#include "app/distributions/zo_RegisterDistributions.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "platform/zan_InstallAssertionBox.h"

#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    zan_InstallAssertionBox();
    zan_RegisterFrameworkCore();
    zo_RegisterDistributions();
    std::printf("Veltra %s\n", VELTRA_VERSION);
    return 0;
}
