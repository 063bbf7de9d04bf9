// zo_CUpdateDynamItemHandler: a frame's Re-randomize item, which the frame may name and carry out itself.
#include "zo_CUpdateDynamItemHandler.h"

#include "app/shell/components/zo_CComponentFrame.h"
#include "app/distributions/zo_ReRandomizeCollection.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CString.h"

// Offers one menu item whose text and action the frame may take over. GetItemText is the switch
// between the two cases: DoIt calls it to decide whether the frame or zo_ReRandomizeCollection
// does the work.
zo_CUpdateDynamItemHandler::zo_CUpdateDynamItemHandler(zo_CCaseDataNode* iSource, zo_CComponentFrame* iFrame)
    : zan_CMenuItemHandler(kCommandId), mSource(iSource), mFrame(iFrame) {}

bool zo_CUpdateDynamItemHandler::IsEnabled() {
    return mSource != nullptr && !mSource->IsLocked();
}

bool zo_CUpdateDynamItemHandler::GetItemText(bool, zan_CString& oText) {
    return mFrame != nullptr && mFrame->GetDynamicItemText(oText);
}

bool zo_CUpdateDynamItemHandler::DoIt(zan_CMenuEvent&) {
    zan_CString text;
    // Only the result counts here, not the text. True also guarantees that mFrame is not null,
    // which the next call relies on.
    if (GetItemText(true, text)) {
        mFrame->DoDynamicItem();
    } else {
        zo_ReRandomizeCollection(mSource);
    }
    return true;
}
