// zan_CHideObjectHandler: the menu item that hides the selected frame of a page.
#include "zan_CHideObjectHandler.h"

#include "cdc_COverlapFrameContainer.h"
#include "zan_CHideObjectCommand.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

// Enabling, text and action each ask for the first selected frame anew, so no frame pointer is
// kept between calls.
bool zan_CHideObjectHandler::IsEnabled() {
    return mFrames->GetFirstSelectedFrame() != nullptr;
}

bool zan_CHideObjectHandler::GetItemText(bool /*iEnabled*/, zan_CString& oText) {
    const zan_CComponentFrame* frame = mFrames->GetFirstSelectedFrame();
    if (frame == nullptr)
        return false;
    // When the list has no such item, the kind name is appended to whatever the text then holds.
    zan_CString text;
    (void)zan_CStringList(132).TryGetItem(0, text);
    zan_CString kind;
    if (const zan_CComponent* component = frame->GetContainerEntry())
        component->GetKindName(kind);
    text.Append(kind);
    oText = text;
    return true;
}

bool zan_CHideObjectHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    // Comes before the lookup, so the frame to hide is chosen from the selection as deactivation
    // leaves it.
    mFrames->DeactivateCurrentFrame();
    zan_CComponentFrame* frame = mFrames->GetFirstSelectedFrame();
    if (frame != nullptr && mFrames->HoldsFrame(frame))
        (void)(new zan_CHideObjectCommand(*frame, true))->Post(true);
    // Also true when there was no frame and nothing was posted.
    return true;
}
