// zo_RegisterProgram: start-up registration of everything the program has.
#include "zo_RegisterProgram.h"

#include "slider/zo_RegisterSliders.h"
#include "zo_RegisterOrigins.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"
#include "app/inference/zo_RegisterInference.h"
#include "app/shell/zo_RegisterShell.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/core/zan_RegisterFrameworkCore.h"

// Runs the registration function of each part in one fixed sequence, with the framework core
// first. zo_RegisterOrigins calls zo_RegisterCollections again on its own, so that function has to
// accept being called more than once. Keep the order when adding a part, since a later one may
// rely on earlier registrations.
void zo_RegisterProgram() {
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
    zo_RegisterSliders();
}
