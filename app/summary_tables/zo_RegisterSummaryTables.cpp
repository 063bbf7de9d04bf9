// Start-up registration of the summary tables.
#include "zo_RegisterSummaryTables.h"

#include "zo_CCellAnalysisOrigin.h"
#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableFrame.h"

#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"

void zo_RegisterSummaryTables() {
    zo_RegisterCollections();
    static bool sDone = false;
    if (sDone)
        return;
    sDone = true;
    cdc_CComponentArchiver::Get().Register(zo_CMeasuresTableComponent::kClassID, &zo_CMeasuresTableComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CMeasuresTableFrame::kClassID, &zo_CMeasuresTableFrame::Create);
    zo_CCollectionOriginArchiver::Get().Register(zo_CCellAnalysisOrigin::kClassID, &zo_CCellAnalysisOrigin::Create);
}
