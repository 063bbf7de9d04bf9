// zan_CMoveFrameCommand: the undoable move or resize of a frame that a drag has already made.
#include "zan_CMoveFrameCommand.h"

#include "cdc_CFrameContainer.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

namespace {

constexpr std::int32_t kUndoTextList = 129;

// Joins the list item and the kind name with a space; a component without a name leaves the space
// at the end.
zan_CString ListText(std::int32_t iItem, const zan_CString& iKindName) {
    zan_CString text;
    (void)zan_CStringList(kUndoTextList).TryGetItem(iItem, text);
    text.Append(" ");
    text.Append(iKindName);
    return text;
}

} // namespace

zan_CMoveFrameCommand::zan_CMoveFrameCommand(zan_MCommandOwner* iOwner, zan_CComponentFrame& iFrame,
                                             const zan_SRect& iOldRect, const zan_SPoint& iOldScrollOrigin,
                                             bool iResize)
    : zan_CCommand(iOwner, 1, true, true), mKeptRect(iOldRect), mKeptScrollOrigin(iOldScrollOrigin) {
    mLink.Set(&iFrame);
    zan_CString kindName;
    if (const zan_CComponent* component = iFrame.GetContainerEntry())
        component->GetKindName(kindName);
    // The texts stand in pairs, undo before redo: 6 and 7 for a move, 8 and 9 for a resize.
    const std::int32_t undoItem = iResize ? 8 : 6;
    SetUndoRedoText(ListText(undoItem, kindName), ListText(undoItem + 1, kindName));
}

zan_CMoveFrameCommand::~zan_CMoveFrameCommand() = default;

// Undo and redo are the same call: each exchanges the kept placement with the current one, so they
// must alternate. When the frame or its container is not found, it returns early and the kept
// placement stays as it was.
void zan_CMoveFrameCommand::SwapPlacement() {
    zan_CComponentFrame* frame = mLink.FindFrame();
    if (frame == nullptr)
        return;
    cdc_CFrameContainer* container = cdc_GetFrameContainer(frame->GetWindowHandle());
    if (container == nullptr || !container->HoldsFrame(frame))
        return;
    const double width = mKeptRect.Width();
    const double height = mKeptRect.Height();
    zan_SPoint origin;
    cdc_GetScrollOrigin(frame->GetWindowHandle(), origin);
    // A frame kept at left 100 with scroll origin 0 goes to 60 when the window is now scrolled to
    // 40.
    const zan_SPoint target(mKeptRect.left - (origin.h - mKeptScrollOrigin.h),
                            mKeptRect.top - (origin.v - mKeptScrollOrigin.v));
    // Read before anything moves; this is the placement the next swap returns to.
    const zan_SRect current = frame->GetFrameRect();
    if (current.left != target.h || current.top != target.v)
        container->MoveFrameTo(*frame, target);
    // A plain move leaves the size equal, so the size and the collapsed state are not touched.
    if (current.Width() != width || current.Height() != height) {
        zan_SPoint size(width, height);
        container->SetFrameSize(*frame, size);
        zan_SRect limits;
        frame->GetSizeLimits(limits);
        // Same rule as at the end of a resize drag: the smallest size means collapsed, another
        // size expanded. Undoing a resize that collapsed the frame therefore expands it again to
        // its old size.
        const bool atMinimum = width == limits.left && height == limits.top;
        if (!frame->IsCollapsedPending() && atMinimum)
            frame->Collapse();
        else if (frame->IsCollapsedPending() && !atMinimum)
            frame->Expand(zan_SPoint(width, height));
    }
    // Rectangle and origin are replaced together, since the rectangle only has meaning at the
    // scroll origin it was read with.
    mKeptRect = current;
    mKeptScrollOrigin = origin;
}
