// Program entry: starts Veltra.
#include "app/formula/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_RegisterFrameworkCore.h"
#include "platform/zan_InstallAssertionBox.h"

#include <cstdio>

int main(int /*argc*/, char** /*argv*/)
{
    zan_InstallAssertionBox();
    zan_RegisterFrameworkCore();
    // The built-in functions first: their ids are their registration order.
    zo_RegisterFunctionLibrary();
    std::printf("Veltra %s\n", VELTRA_VERSION);
    return 0;
}
