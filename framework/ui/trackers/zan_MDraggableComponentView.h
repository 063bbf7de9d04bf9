// zan_MDraggableComponentView: a draggable view inside a component frame.
#pragma once

#include "zan_MDraggableView.h"

/// A draggable view of a component frame: its descriptor's object key is the document key of the
/// frame's component, and the data it writes is the component's content data.
class zan_MDraggableComponentView : public zan_MDraggableView {
public:
    void FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) override;
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) override;
};
