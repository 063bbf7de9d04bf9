// Program entry: starts Veltra.
#include "app/origins/zo_RegisterProgram.h"
#include "app/shell/CCrashLog.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "platform/zan_InstallAssertionBox.h"

#include <cstdio>
#include <cstring>

namespace {
// Installed before main runs, removed after it returns.
CCrashLog gCrashLog;
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Veltra %s\n", VELTRA_VERSION);
        return 0;
    }
    zan_InstallAssertionBox();
    zo_RegisterProgram();
    return zo_mfc_CLoomfieldApp::Run(argc, argv);
}
