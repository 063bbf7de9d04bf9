// zan_MDraggableView: the mix-in of views whose data can be dragged.
#include "zan_MDraggableView.h"

#include "framework/ui/views/zan_CView.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

// Links dragging to the view that mixes this in and to the undo history of its command owner.
// PrepareDrag opens an undo group before the drag loop, and DragFinished posts a move command, if
// there is one, before it turns to closing the group.
const zan_CView& zan_MDraggableView::AsView() const {
    // The mix-in does not derive from the view class, so the cast is made at run time; it throws
    // std::bad_cast when the object is not a view.
    return dynamic_cast<const zan_CView&>(*this);
}

void zan_MDraggableView::FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) {
    zan_MDraggable::FillDragDescriptor(iEvent, oDescriptor);
    const zan_CView& view = AsView();
    const zan_CView* frame = view.GetFrameView();
    oDescriptor.mFrame = frame != nullptr ? frame->GetDragToken() : 0;
    oDescriptor.mView = view.GetDragToken();
}

void zan_MDraggableView::PrepareDrag(zan_CInterchangeSource& /*ioSource*/) {
    zan_MCommandOwner* owner = GetCommandOwner();
    // Without an owner or a history the drag still runs, just with no undo group.
    if (owner != nullptr && owner->GetUndoHistory() != nullptr)
        owner->GetUndoHistory()->BeginGroupKeepingRedo(owner); // a drag dropped nowhere keeps Redo
}

void zan_MDraggableView::DragFinished(zan_CInterchangeSource& ioSource, std::uint32_t iEffect) {
    // After no drop or a copy the source's data stays as it is; another effect, such as a move,
    // asks for a command.
    if (iEffect != zan_kDropEffectNone && iEffect != zan_kDropEffectCopy) {
        if (std::unique_ptr<zan_CCommand> command = CreateMoveCommand(ioSource, iEffect))
            command.release()->Post(true);
    }
    zan_MCommandOwner* owner = GetCommandOwner();
    zan_CUndoHistory* history = owner != nullptr ? owner->GetUndoHistory() : nullptr;
    if (history != nullptr && history->CountOpenGroupActions() > 0)
        history->EndGroup(owner, zan_CString(), zan_CString());
}

zan_MCommandOwner* zan_MDraggableView::GetCommandOwner() const {
    return AsView().GetCommandOwner();
}

std::unique_ptr<zan_CCommand> zan_MDraggableView::CreateMoveCommand(zan_CInterchangeSource& /*ioSource*/,
                                                                    std::uint32_t /*iEffect*/) {
    // By default a move leaves the source's data in place; a subclass returns a command to change
    // it.
    return nullptr;
}
