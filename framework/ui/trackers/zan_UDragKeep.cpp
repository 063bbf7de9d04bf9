// zan_UDragKeep: frames taken off the page while a drag started here runs live on until it has ended.
#include "zan_UDragKeep.h"

#include "framework/ui/zan_CComponentFrame.h"

#include "platform/zan_UWindowHelpers.h"

#include <vector>

namespace {

int sDragDepth = 0;
bool sReleasePosted = false;

/// Never destroyed: frames still kept when the program ends stay reachable and are not destroyed
/// after the toolkit is gone.
std::vector<zan_CComponentFrame*>& PrivKept() {
    static auto* kept = new std::vector<zan_CComponentFrame*>;
    return *kept;
}

void PrivReleaseKept(std::intptr_t /*iUnused*/) {
    sReleasePosted = false;
    if (sDragDepth > 0)
        return;
    std::vector<zan_CComponentFrame*> kept;
    kept.swap(PrivKept());
    for (zan_CComponentFrame* frame : kept)
        delete frame;
}

} // namespace

void zan_BeginDragKeep() {
    ++sDragDepth;
}

void zan_EndDragKeep() {
    if (sDragDepth > 0)
        --sDragDepth;
    if (sDragDepth > 0 || PrivKept().empty() || sReleasePosted)
        return;
    // The drag source and the event dispatch that called it are still on the stack: release from the loop.
    sReleasePosted = zan_PostCall(nullptr, &PrivReleaseKept, 0);
    if (!sReleasePosted)
        PrivReleaseKept(0);
}

bool zan_IsDragKeepOn() {
    return sDragDepth > 0;
}

void zan_DeleteFrameAfterDrag(std::unique_ptr<zan_CComponentFrame> iFrame) {
    if (!iFrame)
        return;
    if (sDragDepth == 0) {
        iFrame.reset();
        return;
    }
    PrivKept().push_back(iFrame.release());
}
