// Program entry: starts Veltra.
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/model/page/zo_RegisterGraphPage.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"
#include "app/inference/zo_RegisterInference.h"
#include "app/origins/zo_RegisterOrigins.h"
// Sliders.
#include "app/origins/slider/zo_RegisterSliders.h"
#include "app/shell/CCrashLog.h"
#include "app/shell/zo_RegisterShell.h"
#include "app/shell/zo_mfc_CLoomfieldApp.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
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
    zan_RegisterFrameworkCore();
    zo_RegisterDistributions();
    zo_RegisterAnalysisEngines();
    zo_RegisterGraphModel();
    zo_RegisterGraphViews();
    zo_RegisterShell();
    zo_RegisterCollections();
    zo_RegisterGraphPage();
    zo_RegisterSummaryTables();
    zo_RegisterInference();
    zo_RegisterOrigins();
    // Sliders.
    zo_RegisterSliders();
    return zo_mfc_CLoomfieldApp::Run(argc, argv);
}
