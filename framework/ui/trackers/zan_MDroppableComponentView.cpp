// zan_MDroppableComponentView: a droppable view inside a component frame.
#include "zan_MDroppableComponentView.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

#include "framework/core/zan_CDragDescriptor.h"
#include "platform/zan_UWindowHelpers.h"

// Adds the component frame to what a droppable view does: the document key goes into the
// descriptor, and the frame is brought forward before a drop. The base call comes first here
// because it assigns a whole new descriptor, which would wipe the key.
void zan_MDroppableComponentView::FillDropDescriptor(zan_CDragDescriptor& oDescriptor) const {
    zan_MDroppableView::FillDropDescriptor(oDescriptor);
    const zan_CComponentFrame* frame = zan_GetComponentFrameOf(AsView());
    oDescriptor.mObjectKey = frame != nullptr ? frame->GetComponentReference().GetDocumentKey() : 0;
}

void zan_MDroppableComponentView::BeginDrop(zan_CDragClient& ioClient) {
    zan_CComponentFrame* frame = zan_GetComponentFrameOf(AsView());
    // Focus moves only when the window does not have it yet.
    if (frame != nullptr && frame->IsInOwnWindow() && zan_GetFocusWindow() != frame->GetWindowHandle())
        zan_SetFocusWindow(frame->GetWindowHandle());
    cdc_CContainerInterface* container = cdc_GetContainerInterface();
    if (frame != nullptr && container != nullptr && !container->IsCurrentFrame(frame))
        container->MakeFrameCurrent(frame);
    // Comes last, so focus and current frame are settled before the undo group opens and any item
    // is dropped.
    zan_MDroppableView::BeginDrop(ioClient);
}
