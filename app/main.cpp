// Program entry: starts Veltra.
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/shell/CCrashLog.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "platform/zan_InstallAssertionBox.h"

#include <cstdio>

namespace {
// Installed before main runs, removed after it returns.
CCrashLog gCrashLog;
}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    zan_InstallAssertionBox();
    zan_RegisterFrameworkCore();
    zo_RegisterDistributions();
    std::printf("Veltra %s\n", VELTRA_VERSION);
    return 0;
}
