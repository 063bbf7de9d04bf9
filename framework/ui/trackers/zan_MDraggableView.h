// zan_MDraggableView: the mix-in of views whose data can be dragged.
#pragma once

#include "zan_MDraggable.h"

class zan_CView;

/// A draggable view (the object is also a zan_CView). Its descriptor names its frame view and itself by
/// their tokens; everything the drag posts into the view's undo history, the target's drop commands in
/// the same document included, joins one undo step; a drop that chose to move posts the view's move
/// command.
class zan_MDraggableView : public zan_MDraggable {
public:
    void FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) override;
    /// Opens an undo group in the view's command owner's history; a drag that records nothing leaves
    /// what can be redone as it was.
    void PrepareDrag(zan_CInterchangeSource& ioSource) override;
    /// Posts the move command for an effect other than none and copy, then closes the undo group.
    void DragFinished(zan_CInterchangeSource& ioSource, std::uint32_t iEffect) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override;
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateMoveCommand(zan_CInterchangeSource& ioSource,
                                                                  std::uint32_t iEffect) override;

    /// The view this mix-in belongs to.
    [[nodiscard]] const zan_CView& AsView() const;
};
