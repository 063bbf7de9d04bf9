// Start-up registration of the summary tables.
#include "zo_RegisterSummaryTables.h"

#include "zo_CCellAnalysisOrigin.h"
#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableFrame.h"

#include "zo_CDeleteMeasuresCommand.h"

#include "app/collections/inspector/zo_CInspectAttrHandler.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"

// Ties the class ids of the summary tables' component, frame and cell origin to the functions that
// create them, and gives the inspector its way to delete measures. The collections' registration
// is called every time, the rest runs once; the flag is set before registering, so a nested call
// returns early.
void zo_RegisterSummaryTables() {
    zo_RegisterCollections();
    static bool sDone = false;
    if (sDone)
        return;
    sDone = true;
    cdc_CComponentArchiver::Get().Register(zo_CMeasuresTableComponent::kClassID, &zo_CMeasuresTableComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CMeasuresTableFrame::kClassID, &zo_CMeasuresTableFrame::Create);
    zo_CCollectionOriginArchiver::Get().Register(zo_CCellAnalysisOrigin::kClassID, &zo_CCellAnalysisOrigin::Create);

    // Clear and Cut on the inspector's Measures tab delete the selected measures.
    zo_CInspectAttrHandler::SetMeasuresDeleteMaker([](zan_MCommandOwner* iOwner, zo_CThing& ioMeasures,
                                                      const std::vector<zo_CAttributeReference>& iMeasures) {
        // Filled before it is handed back; nothing here runs or deletes it.
        auto* command = new zo_CDeleteMeasuresCommand(iOwner, ioMeasures);
        for (const zo_CAttributeReference& measure : iMeasures)
            command->AddMeasure(measure);
        // Without the cast the lambda would return the derived pointer type.
        return static_cast<zan_CCommand*>(command);
    });
}
