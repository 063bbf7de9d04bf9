// zan_MDroppableComponentView: a droppable view inside a component frame.
#pragma once

#include "zan_MDroppableView.h"

/// A droppable view of a component frame: its descriptor's object key is the document key of the
/// frame's component, and a drop first gives a frame in its own window the keyboard focus and makes the
/// frame the current frame of its window.
class zan_MDroppableComponentView : public zan_MDroppableView {
public:
    void FillDropDescriptor(zan_CDragDescriptor& oDescriptor) const override;
    void BeginDrop(zan_CDragClient& ioClient) override;
};
