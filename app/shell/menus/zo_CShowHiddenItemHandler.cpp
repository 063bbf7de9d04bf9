// zo_CShowHiddenItemHandler: Show Hidden Objects: every hidden frame of the page shows, as one undo step.
#include "zo_CShowHiddenItemHandler.h"

#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/container/zan_CHideObjectCommand.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"

#include <vector>

zo_CShowHiddenItemHandler::zo_CShowHiddenItemHandler(zan_MCommandOwner* iOwner, cdc_CFrameContainer& ioFrames)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mFrames(ioFrames) {}

bool zo_CShowHiddenItemHandler::IsEnabled() {
    return mFrames.CountHiddenFrames() > 0;
}

bool zo_CShowHiddenItemHandler::DoIt(zan_CMenuEvent&) {
    ShowAllHiddenFrames();
    return true;
}

void zo_CShowHiddenItemHandler::ShowAllHiddenFrames() {
    zan_CUndoGroup group(mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr, mOwner);
    // Showing a frame may reorder nothing, but the list is walked from a copy all the same.
    std::vector<zan_CComponentFrame*> hidden;
    for (zan_CComponentFrame* frame = mFrames.GetFirstFrame(); frame != nullptr;
         frame = mFrames.GetNextFrame(*frame)) {
        if (!frame->IsVisible()) {
            hidden.push_back(frame);
        }
    }
    for (zan_CComponentFrame* frame : hidden) {
        (new zan_CHideObjectCommand(*frame, false))->Post(true);
    }
    group.CloseWithText(zan_CString::LoadListItem(129, 12), zan_CString::LoadListItem(129, 13));
}
