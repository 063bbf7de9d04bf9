// cdc_CSingleFrameContainer: the frame container of a window that shows exactly one frame.
#include "cdc_CSingleFrameContainer.h"

#include <algorithm>

// Keeps one frame filling the window by passing sizes both ways. New bounds are pushed down to the
// frame unclamped, while a size asked of the frame is clamped to its limits and handed up to the
// host window. SetFrame only places the frame; SetCurrentFrame must follow before GetFramesBounds
// reports it.
cdc_CSingleFrameContainer::cdc_CSingleFrameContainer(zan_HWND iHostWindow, const zan_SRect& iBounds)
    : cdc_CFrameContainer(iHostWindow, iBounds) {
    mPageExtent = zan_SPoint(iBounds.Width(), iBounds.Height());
}

cdc_CSingleFrameContainer::~cdc_CSingleFrameContainer() = default;

void cdc_CSingleFrameContainer::SetFrame(std::unique_ptr<zan_CComponentFrame> iFrame) {
    if (!iFrame)
        return;
    // The reference is taken first because the move leaves iFrame null.
    zan_CComponentFrame& frame = *iFrame;
    AppendFrame(std::move(iFrame));
    frame.SetLocation(zan_SPoint());
    frame.zan_CFrameView::SetFrameSize(zan_SPoint(GetBounds().Width(), GetBounds().Height()));
    InvalidateRect(frame.GetFrameRect());
}

void cdc_CSingleFrameContainer::AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) {
    if (GetFrameCount() == 0)
        SetFrame(std::move(iFrame));
}

std::unique_ptr<zan_CComponentFrame>
cdc_CSingleFrameContainer::RemoveFrame(zan_CComponentFrame& /*ioFrame*/) {
    return nullptr;
}

void cdc_CSingleFrameContainer::SetCurrentFrame(zan_CComponentFrame* iFrame) {
    if (iFrame == GetCurrentFrame())
        return;
    // Stored before Activate, so a nested call for the same frame returns at the check above.
    SetCurrentFramePointer(iFrame);
    if (iFrame != nullptr && !iFrame->IsActive())
        iFrame->Activate();
}

void cdc_CSingleFrameContainer::SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) {
    zan_SRect limits;
    ioFrame.GetSizeLimits(limits);
    // The limits rectangle holds minimums in left and top, maximums in right and bottom: with 50
    // to 400, a width of 30 becomes 50. The caller gets the clamped size back.
    ioSize.h = std::min(std::max(ioSize.h, limits.left), limits.right);
    ioSize.v = std::min(std::max(ioSize.v, limits.top), limits.bottom);
    ioFrame.zan_CFrameView::SetFrameSize(ioSize);
    ResizeHostWindow(ioSize);
}

zan_SRect cdc_CSingleFrameContainer::GetFramesBounds() const {
    const zan_CComponentFrame* current = GetCurrentFrame();
    if (current == nullptr)
        return {};
    zan_SPoint size;
    current->GetSize(size);
    return {0.0, 0.0, size.h, size.v};
}

void cdc_CSingleFrameContainer::SetBounds(const zan_SRect& iBounds) {
    cdc_CFrameContainer::SetBounds(iBounds);
    // The count check keeps front() off an empty list.
    if (GetFrameCount() == 1)
        GetFrames().front()->zan_CFrameView::SetFrameSize(zan_SPoint(iBounds.Width(), iBounds.Height()));
}
