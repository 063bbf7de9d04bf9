// zo_CViewInWindowItemHandler: View in Window: the current frame's component in a window of its own.
#include "zo_CViewInWindowItemHandler.h"

#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/container/cdc_CFrameContainer.h"

#include "framework/core/zan_UFourCC.h"

// Opens a window for the component of the page's current frame. Both methods ask the frame
// container for that frame at each call, so nothing is remembered between the menu update and the
// command.
zo_CViewInWindowItemHandler::zo_CViewInWindowItemHandler(zan_HWND iWindow, cdc_CFrameContainer& ioFrames)
    : zan_CMenuItemHandler(kCommandId), mWindow(iWindow), mFrames(ioFrames) {}

bool zo_CViewInWindowItemHandler::IsEnabled() {
    const zan_CComponentFrame* frame = mFrames.GetCurrentFrame();
    if (frame == nullptr) {
        return false;
    }
    // The kind is told by the frame's own archive id, and these two kinds keep the item disabled.
    const std::uint32_t code = frame->GetArchiveID();
    return code != zan_FourCC("TxtF") && code != zan_FourCC("CTxF");
}

bool zo_CViewInWindowItemHandler::DoIt(zan_CMenuEvent&) {
    if (zan_CComponentFrame* frame = mFrames.GetCurrentFrame()) {
        (void)zan_CComponentWindow::Open(mWindow, *frame);
    }
    return true;
}
