// cdc_COverlapFrameContainer: the frame container of a document page, where frames overlap.
#include "cdc_COverlapFrameContainer.h"

#include "framework/graphics/zan_CRegion.h"

#include <algorithm>

cdc_COverlapFrameContainer::~cdc_COverlapFrameContainer() {
    mSelection.clear();
}

zan_SRect cdc_COverlapFrameContainer::HandleBounds(const zan_CComponentFrame& iFrame) {
    zan_SRect rect = iFrame.GetFrameRect();
    rect.left -= kHandleReachSide;
    rect.right += kHandleReachSide;
    rect.top -= kHandleReachTop;
    rect.bottom += kHandleReachSide;
    return rect;
}

void cdc_COverlapFrameContainer::PrivInvalidateSelectionMarks(const zan_CComponentFrame& iFrame) {
    zan_SRect rect = HandleBounds(iFrame);
    rect.Offset(-GetBounds().left, -GetBounds().top);
    InvalidateRect(rect);
}

void cdc_COverlapFrameContainer::PrivInvalidateFrameArea(const zan_CComponentFrame& iFrame) {
    if (IsSelected(&iFrame))
        PrivInvalidateSelectionMarks(iFrame);
    else
        InvalidateRect(PageRectOf(iFrame));
}

void cdc_COverlapFrameContainer::PrivRaiseExtent(const zan_SRect& iPageRect) {
    mPageExtent.h = std::max(mPageExtent.h, iPageRect.right);
    mPageExtent.v = std::max(mPageExtent.v, iPageRect.bottom);
}

void cdc_COverlapFrameContainer::AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) {
    if (!iFrame || HoldsFrame(iFrame.get()))
        return;
    zan_CComponentFrame& frame = *iFrame;
    AppendFrame(std::move(iFrame));
    PrivRaiseExtent(frame.GetFrameRect());
    InvalidateRect(PageRectOf(frame));
    BroadcastCode(kFramesChangedCode);
}

std::unique_ptr<zan_CComponentFrame> cdc_COverlapFrameContainer::RemoveFrame(zan_CComponentFrame& ioFrame) {
    if (IsCurrentFrame(&ioFrame))
        ClearCurrentFrame();
    if (IsSelected(&ioFrame))
        DeselectFrame(ioFrame);
    std::unique_ptr<zan_CComponentFrame> frame = TakeFrame(ioFrame);
    if (!frame)
        return nullptr;
    const zan_SRect rect = PageRectOf(*frame);
    InvalidateRect(rect);
    PrivRaiseExtent(rect);
    BroadcastCode(kFramesChangedCode);
    return frame;
}

void cdc_COverlapFrameContainer::ShowFrame(zan_CComponentFrame& ioFrame, bool iShow) {
    if (!iShow && IsCurrentFrame(&ioFrame))
        ClearCurrentFrame();
    ioFrame.SetShown(iShow);
}

void cdc_COverlapFrameContainer::SetCurrentFrame(zan_CComponentFrame* iFrame) {
    zan_CComponentFrame* old = GetCurrentFrame();
    if (iFrame == old)
        return;
    bool carry = true;
    if (old != nullptr) {
        carry = old->IsActive();
        if (carry)
            old->Deactivate();
        if (IsSelected(old))
            DeselectFrame(*old);
    }
    SetCurrentFramePointer(iFrame);
    if (iFrame == nullptr)
        return;
    if (carry) {
        BringToFront(*iFrame);
        iFrame->Activate();
    }
    if (!IsSelected(iFrame))
        SelectFrame(*iFrame);
}

void cdc_COverlapFrameContainer::ActivateCurrentFrame() {
    zan_CComponentFrame* current = GetCurrentFrame();
    if (current != nullptr && !current->IsActive()) {
        BringToFront(*current);
        current->Activate();
    }
}

void cdc_COverlapFrameContainer::MoveFrameTo(zan_CComponentFrame& ioFrame, const zan_SPoint& iPoint) {
    const zan_SPoint location = ioFrame.GetLocation();
    if (location.h == iPoint.h && location.v == iPoint.v)
        return;
    PrivInvalidateFrameArea(ioFrame);
    ioFrame.SetLocation(iPoint);
    PrivInvalidateFrameArea(ioFrame);
    BroadcastCode(kFramesChangedCode);
}

void cdc_COverlapFrameContainer::SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) {
    const bool selected = IsSelected(&ioFrame);
    if (selected)
        PrivInvalidateSelectionMarks(ioFrame);
    zan_SRect limits;
    ioFrame.GetSizeLimits(limits);
    ioSize.h = std::min(std::max(ioSize.h, limits.left), limits.right);
    ioSize.v = std::min(std::max(ioSize.v, limits.top), limits.bottom);
    ioFrame.zan_CFrameView::SetFrameSize(ioSize);
    if (selected)
        PrivInvalidateSelectionMarks(ioFrame);
    BroadcastCode(kFramesChangedCode);
}

zan_SRect cdc_COverlapFrameContainer::GetFramesBounds() const {
    zan_SRect bounds;
    bool first = true;
    for (const auto& frame : GetFrames()) {
        const zan_SRect rect = PageRectOf(*frame);
        if (first)
            bounds = rect;
        else
            bounds.Union(rect);
        first = false;
    }
    return bounds;
}

bool cdc_COverlapFrameContainer::IsSelected(const zan_CComponentFrame* iFrame) const {
    return std::find(mSelection.begin(), mSelection.end(), iFrame) != mSelection.end();
}

zan_CComponentFrame* cdc_COverlapFrameContainer::GetFirstSelectedFrame() const {
    return mSelection.empty() ? nullptr : mSelection.front();
}

void cdc_COverlapFrameContainer::SelectFrame(zan_CComponentFrame& ioFrame) {
    if (IsSelected(&ioFrame) || !HoldsFrame(&ioFrame))
        return;
    mSelection.push_back(&ioFrame);
    PrivInvalidateSelectionMarks(ioFrame);
}

void cdc_COverlapFrameContainer::DeselectFrame(zan_CComponentFrame& ioFrame) {
    const auto found = std::find(mSelection.begin(), mSelection.end(), &ioFrame);
    if (found == mSelection.end())
        return;
    mSelection.erase(found);
    PrivInvalidateSelectionMarks(ioFrame);
}

void cdc_COverlapFrameContainer::SelectAllFrames() {
    for (const auto& frame : GetFrames()) {
        if (frame->IsVisible() && !IsSelected(frame.get())) {
            mSelection.push_back(frame.get());
            PrivInvalidateSelectionMarks(*frame);
        }
    }
    if (zan_CComponentFrame* current = GetCurrentFrame()) {
        current->Deactivate();
        SetCurrentFramePointer(nullptr);
    }
}

void cdc_COverlapFrameContainer::DeselectAllFrames() {
    for (zan_CComponentFrame* frame : mSelection)
        PrivInvalidateSelectionMarks(*frame);
    mSelection.clear();
    if (zan_CComponentFrame* current = GetCurrentFrame()) {
        current->Deactivate();
        SetCurrentFramePointer(nullptr);
    }
}

void cdc_COverlapFrameContainer::BringToFront(zan_CComponentFrame& ioFrame) {
    const auto& frames = GetFrames();
    if (frames.empty() || frames.back().get() == &ioFrame)
        return;
    MoveFrameToTop(ioFrame);
    InvalidateRect(PageRectOf(ioFrame));
}

void cdc_COverlapFrameContainer::BringFrameToFront(zan_MEventFrame& ioFrame) {
    auto* frame = dynamic_cast<zan_CComponentFrame*>(&ioFrame);
    if (frame != nullptr && HoldsFrame(frame))
        BringToFront(*frame);
}

void cdc_COverlapFrameContainer::SetActiveFrame(zan_MEventFrame& ioFrame) {
    auto* frame = dynamic_cast<zan_CComponentFrame*>(&ioFrame);
    if (frame == nullptr || !HoldsFrame(frame) || (IsCurrentFrame(frame) && frame->IsActive()))
        return;
    SetCurrentFrame(frame);
    ActivateCurrentFrame();
    BringToFront(*frame);
}

void cdc_COverlapFrameContainer::GetFramesRegion(zan_CRegion& oRegion) const {
    oRegion.SetEmpty();
    for (const auto& frame : GetFrames()) {
        if (!frame->IsVisible())
            continue;
        zan_CRegion region;
        GetFrameRegion(*frame, region);
        oRegion.Union(region);
        if (IsSelected(frame.get()))
            oRegion.Union(zan_CRegion(HandleBounds(*frame)));
    }
}

void cdc_COverlapFrameContainer::GetFrameClipRegion(const zan_CComponentFrame& iFrame,
                                                    zan_CRegion& ioRegion) const {
    GetFrameRegion(iFrame, ioRegion);
    const auto& frames = GetFrames();
    auto it = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.get() == &iFrame; });
    if (it == frames.end())
        return;
    for (++it; it != frames.end(); ++it) {
        const zan_CComponentFrame& upper = **it;
        if (!upper.IsVisible())
            continue;
        const bool selected = IsSelected(&upper);
        const zan_SRect reach = selected ? HandleBounds(upper) : upper.GetFrameRect();
        if (!ioRegion.IntersectsRect(reach))
            continue;
        zan_CRegion covered;
        GetFrameRegion(upper, covered);
        ioRegion.Subtract(covered);
        if (selected)
            ioRegion.Subtract(zan_CRegion(HandleBounds(upper)));
    }
}
