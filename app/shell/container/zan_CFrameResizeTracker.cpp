// zan_CFrameResizeTracker: resizes a component frame in its frame container by one of its handles.
#include "zan_CFrameResizeTracker.h"

#include "cdc_CFrameContainer.h"

#include "framework/ui/zan_CComponentFrame.h"

#include <algorithm>

namespace {

/// The edges a handle moves.
struct SEdges {
    // OnContinue returns at once when none of these is set, so a handle code without edges leaves
    // the frame as it is.
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

// Left and right are never both set, nor top and bottom; the else-if branches in OnContinue rely
// on that. Code 8 moves right and bottom, code 12 left alone, code 3 nothing. The top edge moves
// only together with a side, by codes 2 and 4.
SEdges PrivEdgesOf(std::int32_t iHandle) {
    SEdges edges;
    edges.left = iHandle == 2 || iHandle == 10 || iHandle == 11 || iHandle == 12;
    edges.right = iHandle == 4 || iHandle == 5 || iHandle == 6 || iHandle == 8;
    edges.top = iHandle == 2 || iHandle == 4;
    edges.bottom = iHandle == 7 || iHandle == 8 || iHandle == 9 || iHandle == 10;
    return edges;
}

} // namespace

zan_CFrameResizeTracker::zan_CFrameResizeTracker(cdc_CFrameContainer& ioContainer,
                                                 zan_CComponentFrame& ioFrame, std::int32_t iHandle,
                                                 bool iRequireDrag, bool iAutoScroll)
    : zan_CFrameLocationTracker(ioContainer, ioFrame, iRequireDrag, iAutoScroll), mHandle(iHandle),
      mStartOrigin(ioContainer.GetPageOrigin()) {}

void zan_CFrameResizeTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CFrameLocationTracker::OnBegin(oPoint, iPoint);
    // Taken together with the base class's start rectangle, because PrivStartRectNow measures the
    // scrolling between the two moments; an origin from another moment would shift every later
    // step.
    mStartOrigin = GetContainer().GetPageOrigin();
}

zan_SRect zan_CFrameResizeTracker::PrivStartRectNow() const {
    // Scrolling moves every frame with the page origin.
    const zan_SPoint origin = GetContainer().GetPageOrigin();
    zan_SRect rect = GetStartRect();
    // A page origin that went from 0 to -30 puts the start rectangle 30 further left.
    rect.Offset(origin.h - mStartOrigin.h, origin.v - mStartOrigin.v);
    return rect;
}

void zan_CFrameResizeTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint&,
                                         const zan_SPoint& iPoint) {
    oPoint = iPoint;
    zan_CComponentFrame* frame = GetFrame();
    const SEdges edges = PrivEdgesOf(mHandle);
    if (frame == nullptr || !(edges.left || edges.top || edges.right || edges.bottom)) {
        return;
    }
    // The mouse's way on the page: what it moved in the window plus what the page scrolled under it.
    const zan_SRect start = PrivStartRectNow();
    const zan_SRect& first = GetStartRect();
    // If the mouse moved 10 to the right while the page went 30 to the left, the term in brackets
    // is -30 and dh is 10 + 30 = 40.
    const double dh = iPoint.h - iStart.h - (start.left - first.left);
    const double dv = iPoint.v - iStart.v - (start.top - first.top);
    zan_SRect limits;
    frame->GetSizeLimits(limits);
    zan_SPoint size(start.right - start.left, start.bottom - start.top);
    if (edges.left) {
        // Moving the left edge to the right narrows the frame, so the way is subtracted here and
        // added for the right edge.
        size.h -= dh;
    } else if (edges.right) {
        size.h += dh;
    }
    if (edges.top) {
        size.v -= dv;
    } else if (edges.bottom) {
        size.v += dv;
    }
    cdc_CFrameContainer& container = GetContainer();
    // A left or top edge stops at the page's edge, as a dragged frame does.
    const zan_SPoint corner = container.GetFrameCorner();
    if (edges.left) {
        // With the right edge fixed at 300 and the page corner at 20, the width can be at most
        // 280.
        size.h = std::min(size.h, start.right - corner.h);
    }
    if (edges.top) {
        size.v = std::min(size.v, start.bottom - corner.v);
    }
    // The limits rectangle holds the smallest size in left and top and the largest in right and
    // bottom. It is applied last, so the smallest size wins over the page edge above.
    size.h = std::min(std::max(size.h, limits.left), limits.right);
    size.v = std::min(std::max(size.v, limits.top), limits.bottom);
    const zan_SRect before = frame->GetFrameRect();
    // The size is set first and the position then follows from the limited size: with the right
    // edge at 300 and a width of 120, the left edge goes to 180.
    container.SetFrameSize(*frame, size);
    // A moving left or top edge keeps the opposite edge where it was.
    container.MoveFrameTo(*frame, zan_SPoint(edges.left ? start.right - size.h : start.left,
                                             edges.top ? start.bottom - size.v : start.top));
    zan_SRect touched = frame->GetFrameRect();
    if (!(touched == before)) {
        // The area covers the old and the new rectangle, so the place a shrinking frame leaves is
        // redrawn too. Frame rectangles are in window coordinates; subtracting the top left of the
        // bounds makes them relative to the container.
        touched.Union(before);
        const zan_SRect bounds = container.GetBounds();
        touched.Offset(-bounds.left, -bounds.top);
        container.InvalidateRect(touched);
    }
}

bool zan_CFrameResizeTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    zan_CComponentFrame* frame = GetFrame();
    if (frame == nullptr) {
        return false;
    }
    // Read before the last step and before Collapse or Expand, so that the result can tell whether
    // the state changed.
    const bool wasCollapsed = frame->IsCollapsed();
    zan_SPoint point;
    // Brings the frame to the release point first; the tests below judge the final size.
    OnContinue(point, iStart, iPoint, iPoint);
    zan_SRect limits;
    frame->GetSizeLimits(limits);
    const zan_SRect rect = frame->GetFrameRect();
    const zan_SPoint size(rect.right - rect.left, rect.bottom - rect.top);
    // An exact comparison can work because OnContinue asks for the limit value itself when the
    // drag goes below it.
    const bool atMinimum = size.h == limits.left && size.v == limits.top;
    const zan_SRect start = PrivStartRectNow();
    // A frame that already had its smallest size and did not change is not collapsed by a mere
    // click on a handle.
    if (!frame->IsCollapsed() && atMinimum && !(rect == start)) {
        frame->Collapse();
    } else if (frame->IsCollapsed() && !atMinimum) {
        frame->Expand(size);
    }
    // Compared with the start rectangle moved by the scrolling, so a page that only scrolled does
    // not count as a change.
    return frame->IsCollapsed() != wasCollapsed || !(frame->GetFrameRect() == start);
}
