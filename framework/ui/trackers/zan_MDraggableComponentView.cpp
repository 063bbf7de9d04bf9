// zan_MDraggableComponentView: a draggable view inside a component frame.
#include "zan_MDraggableComponentView.h"

#include "framework/ui/zan_CComponentFrame.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CContent.h"
#include "framework/core/zan_CDragDescriptor.h"

// Lets a draggable view stand for the component in its frame, by putting the component's document
// key in the descriptor and writing its content as the drag data. Without a frame the key is 0;
// without a component or content nothing is written, so TrackDrag offers no item for that format.
void zan_MDraggableComponentView::FillDragDescriptor(const zan_CMouseEvent& iEvent,
                                                     zan_CDragDescriptor& oDescriptor) {
    // The inherited version goes first because it replaces the whole descriptor and would wipe out
    // the key.
    zan_MDraggableView::FillDragDescriptor(iEvent, oDescriptor);
    const zan_CComponentFrame* frame = zan_GetComponentFrameOf(AsView());
    oDescriptor.mObjectKey = frame != nullptr ? frame->GetComponentReference().GetDocumentKey() : 0;
}

void zan_MDraggableComponentView::WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) {
    const zan_CComponent* component = zan_GetComponentOfView(AsView());
    if (component != nullptr && component->GetContent() != nullptr)
        component->GetContent()->WriteData(ioStream, iSpec);
}
