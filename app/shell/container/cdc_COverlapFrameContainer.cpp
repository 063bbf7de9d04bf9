// cdc_COverlapFrameContainer: the frame container of a document page, where frames overlap.
#include "cdc_COverlapFrameContainer.h"

#include "zan_CFrameResizeTracker.h"
#include "zan_CMoveFrameCommand.h"
#include "zo_PendingInsertRecord.h"

#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CRegion.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "framework/ui/zan_MEventHandler.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>
#include <cmath>

// The selection holds plain pointers to frames the base class owns. The base destructor, which
// deletes those frames, runs after this body, so no selected pointer outlives its frame.
cdc_COverlapFrameContainer::~cdc_COverlapFrameContainer() {
    mSelection.clear();
}

// The frame's rectangle with the room its selection ring takes, in host-window coordinates like
// GetFrameRect. Drawing, hit testing, clipping and invalidation all take the ring from here, so a
// change of reach must suit them together.
zan_SRect cdc_COverlapFrameContainer::HandleBounds(const zan_CComponentFrame& iFrame) {
    zan_SRect rect = iFrame.GetFrameRect();
    rect.left -= kHandleReachSide;
    rect.right += kHandleReachSide;
    rect.top -= kHandleReachTop;
    rect.bottom += kHandleReachSide;
    return rect;
}

// Invalidates the whole handle rectangle, contents included, unlike InvalidateSelectionMarks,
// which leaves the inside alone. It serves moves and size changes, where the contents have to be
// drawn again too.
void cdc_COverlapFrameContainer::PrivInvalidateSelectionMarks(const zan_CComponentFrame& iFrame) {
    InvalidateHandleBounds(iFrame);
}

// Covers what the frame occupies on screen at this moment: with its ring when selected, else just
// its rectangle. MoveFrameTo calls it on both sides of the move.
void cdc_COverlapFrameContainer::PrivInvalidateFrameArea(const zan_CComponentFrame& iFrame) {
    if (IsSelected(&iFrame))
        PrivInvalidateSelectionMarks(iFrame);
    else
        InvalidateRect(PageRectOf(iFrame));
}

void cdc_COverlapFrameContainer::AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) {
    // Taken before the move, which empties iFrame. When AppendFrame refuses, the frame may be gone
    // already, so this pointer must not be followed after the early return.
    const zan_CComponentFrame* frame = iFrame.get();
    if (!AppendFrame(std::move(iFrame)))
        return;
    const zan_SRect rect = frame->GetFrameRect();
    PrivRaiseExtent(rect);
    InvalidateRect(WindowToPageRect(rect));
    FramesChanged();
}

// Strips the frame of its roles before it leaves the list, so neither the current pointer nor the
// selection can point to a frame the caller may delete.
std::unique_ptr<zan_CComponentFrame> cdc_COverlapFrameContainer::RemoveFrame(zan_CComponentFrame& ioFrame) {
    if (IsCurrentFrame(&ioFrame))
        ClearCurrentFrame();
    // ClearCurrentFrame has already deselected a current frame; this catches one that is selected
    // without being current.
    if (IsSelected(&ioFrame))
        DeselectFrame(ioFrame);
    std::unique_ptr<zan_CComponentFrame> frame = TakeFrame(ioFrame);
    if (!frame)
        return nullptr;
    // The frame is still alive here, owned by the local pointer, so the place it leaves can still
    // be worked out and redrawn.
    const zan_SRect rect = PageRectOf(*frame);
    InvalidateRect(rect);
    PrivRaiseExtent(rect);
    FramesChanged();
    return frame;
}

// A hidden frame can't stay current, so hiding the current one first deactivates and deselects it
// through SetCurrentFrame. Showing a frame does not make it current.
void cdc_COverlapFrameContainer::ShowFrame(zan_CComponentFrame& ioFrame, bool iShow) {
    if (!iShow && IsCurrentFrame(&ioFrame))
        ClearCurrentFrame();
    ioFrame.SetShown(iShow);
}

// Makes the frame current and hands on the old frame's active state. If the old frame was
// inactive, the new one becomes current and selected but is neither raised nor activated;
// ActivateCurrentFrame does that later. With no old frame, the new one is activated at once. Null
// just ends the old frame's role.
void cdc_COverlapFrameContainer::SetCurrentFrame(zan_CComponentFrame* iFrame) {
    zan_CComponentFrame* old = GetCurrentFrame();
    // Nothing happens for the frame that is current already, not even raising or activating, so
    // callers that need those ask for them separately.
    if (iFrame == old)
        return;
    bool carry = true;
    if (old != nullptr) {
        carry = old->IsActive();
        if (carry)
            old->Deactivate();
        // Just the old current frame leaves the selection; other selected frames stay in it.
        if (IsSelected(old))
            DeselectFrame(*old);
    }
    // Set before raising and activating, so that code reached from Activate already finds the new
    // frame as the current one.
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

// Does the part of SetCurrentFrame that is left out when the previous frame was inactive. A frame
// already active is left as it is, without being raised.
void cdc_COverlapFrameContainer::ActivateCurrentFrame() {
    zan_CComponentFrame* current = GetCurrentFrame();
    if (current != nullptr && !current->IsActive()) {
        BringToFront(*current);
        current->Activate();
    }
}

void cdc_COverlapFrameContainer::MoveFrameTo(zan_CComponentFrame& ioFrame, const zan_SPoint& iPoint) {
    const zan_SPoint location = ioFrame.GetLocation();
    // A move to the same place costs no redraw and sends no change notification.
    if (location.h == iPoint.h && location.v == iPoint.v)
        return;
    // Invalidated once at the old place and, after SetLocation, once at the new one; without the
    // first call the old image and ring would stay on the page.
    PrivInvalidateFrameArea(ioFrame);
    ioFrame.SetLocation(iPoint);
    PrivInvalidateFrameArea(ioFrame);
    FramesChanged();
}

void cdc_COverlapFrameContainer::SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) {
    const bool selected = IsSelected(&ioFrame);
    // The ring lies outside the frame's rectangle and moves with its edges, so a selected frame
    // has it invalidated at the old size here and at the new size below.
    if (selected)
        PrivInvalidateSelectionMarks(ioFrame);
    zan_SRect limits;
    ioFrame.GetSizeLimits(limits);
    // In the limits, left and top are the smallest width and height, right and bottom the largest.
    // With left 50 and right 400, a width of 30 becomes 50 and 500 becomes 400. The upper limit is
    // applied last, so it wins if the two conflict. The caller gets the clamped size back in
    // ioSize.
    ioSize.h = std::min(std::max(ioSize.h, limits.left), limits.right);
    ioSize.v = std::min(std::max(ioSize.v, limits.top), limits.bottom);
    // The qualified name calls the zan_CFrameView version directly, bypassing any override further
    // down the class hierarchy.
    ioFrame.zan_CFrameView::SetFrameSize(ioSize);
    if (selected)
        PrivInvalidateSelectionMarks(ioFrame);
    FramesChanged();
}

// The union of the frames' rectangles in page coordinates, hidden frames included. With no frames
// it is a default rectangle.
zan_SRect cdc_COverlapFrameContainer::GetFramesBounds() const {
    zan_SRect bounds;
    bool first = true;
    for (const auto& frame : GetFrames()) {
        const zan_SRect rect = PageRectOf(*frame);
        // The first rectangle replaces the initial one instead of joining it, or the default
        // rectangle would count as part of the frames' area.
        if (first)
            bounds = rect;
        else
            bounds.Union(rect);
        first = false;
    }
    return bounds;
}

// Compares addresses without following the pointer, so null is simply not found.
bool cdc_COverlapFrameContainer::IsSelected(const zan_CComponentFrame* iFrame) const {
    return std::find(mSelection.begin(), mSelection.end(), iFrame) != mSelection.end();
}

// The selection keeps the order in which frames were selected, not their stacking order, so this
// is the frame that has been selected longest.
zan_CComponentFrame* cdc_COverlapFrameContainer::GetFirstSelectedFrame() const {
    return mSelection.empty() ? nullptr : mSelection.front();
}

void cdc_COverlapFrameContainer::SelectFrame(zan_CComponentFrame& ioFrame) {
    // Refusing frames not held keeps every selected pointer within the list; refusing duplicates
    // lets DeselectFrame remove a frame with a single erase.
    if (IsSelected(&ioFrame) || !HoldsFrame(&ioFrame))
        return;
    mSelection.push_back(&ioFrame);
    InvalidateSelectionMarks(ioFrame);
}

void cdc_COverlapFrameContainer::DeselectFrame(zan_CComponentFrame& ioFrame) {
    const auto found = std::find(mSelection.begin(), mSelection.end(), &ioFrame);
    if (found == mSelection.end())
        return;
    mSelection.erase(found);
    InvalidateSelectionMarks(ioFrame);
}

// Adds the visible frames to what is selected already, then leaves the container without a current
// frame.
void cdc_COverlapFrameContainer::SelectAllFrames() {
    for (const auto& frame : GetFrames()) {
        if (frame->IsVisible() && !IsSelected(frame.get())) {
            mSelection.push_back(frame.get());
            InvalidateSelectionMarks(*frame);
        }
    }
    if (zan_CComponentFrame* current = GetCurrentFrame()) {
        current->Deactivate();
        // The pointer is reset directly because ClearCurrentFrame would also deselect the frame,
        // which has just been selected with the others.
        SetCurrentFramePointer(nullptr);
    }
}

void cdc_COverlapFrameContainer::DeselectAllFrames() {
    // The marks are invalidated while the list still names the frames; after the clear there would
    // be nothing left to go through.
    for (zan_CComponentFrame* frame : mSelection)
        InvalidateSelectionMarks(*frame);
    mSelection.clear();
    if (zan_CComponentFrame* current = GetCurrentFrame()) {
        current->Deactivate();
        SetCurrentFramePointer(nullptr);
    }
}

// The end of the list is the top of the stack, so a frame already last needs no work. The frame
// must be in the list; the callers that get a frame from outside test that first.
void cdc_COverlapFrameContainer::BringToFront(zan_CComponentFrame& ioFrame) {
    const auto& frames = GetFrames();
    if (frames.empty() || frames.back().get() == &ioFrame)
        return;
    MoveFrameToTop(ioFrame);
    // Native child windows have a stacking order of their own, which moving the frame in the list
    // does not change.
    RaiseNativeWindows(ioFrame);
    InvalidateRect(PageRectOf(ioFrame));
}

void cdc_COverlapFrameContainer::BringFrameToFront(zan_MEventFrame& ioFrame) {
    // The interface hands over a general event frame. One of another type gives null, and one that
    // belongs elsewhere fails HoldsFrame; both are ignored.
    auto* frame = dynamic_cast<zan_CComponentFrame*>(&ioFrame);
    if (frame != nullptr && HoldsFrame(frame))
        BringToFront(*frame);
}

void cdc_COverlapFrameContainer::SetActiveFrame(zan_MEventFrame& ioFrame) {
    auto* frame = dynamic_cast<zan_CComponentFrame*>(&ioFrame);
    if (frame == nullptr || !HoldsFrame(frame) || (IsCurrentFrame(frame) && frame->IsActive()))
        return;
    // SetCurrentFrame may leave the frame inactive, either because the previous one was inactive
    // or because this one was current already. ActivateCurrentFrame covers both cases.
    SetCurrentFrame(frame);
    ActivateCurrentFrame();
    BringToFront(*frame);
}

void cdc_COverlapFrameContainer::RaiseNativeWindows(const zan_CComponentFrame& iFrame) {
    for (zan_HWND window : GetNativeWindowsOf(iFrame))
        zan_BringWindowToTop(window);
}

void cdc_COverlapFrameContainer::GetFramesRegion(zan_CRegion& oRegion) const {
    oRegion.SetEmpty();
    for (const auto& frame : GetFrames()) {
        if (!frame->IsVisible())
            continue;
        zan_CRegion region;
        GetFrameRegion(*frame, region);
        oRegion.Union(region);
        // A selected frame also counts with its ring, which is drawn outside the frame's own
        // rectangle.
        if (IsSelected(frame.get()))
            oRegion.Union(zan_CRegion(HandleBounds(*frame)));
    }
}

// Starts from the frame's own region and cuts away every visible frame above it, rings of selected
// ones included. PrivDrawFrames uses the result both for the canvas and for the native child
// windows. A frame not in the list keeps its full region.
void cdc_COverlapFrameContainer::GetFrameClipRegion(const zan_CComponentFrame& iFrame,
                                                    zan_CRegion& ioRegion) const {
    GetFrameRegion(iFrame, ioRegion);
    const auto& frames = GetFrames();
    auto it = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.get() == &iFrame; });
    if (it == frames.end())
        return;
    // The first increment steps past the frame itself; the entries after it lie above it.
    for (++it; it != frames.end(); ++it) {
        const zan_CComponentFrame& upper = **it;
        if (!upper.IsVisible())
            continue;
        const bool selected = IsSelected(&upper);
        const zan_SRect reach = selected ? HandleBounds(upper) : upper.GetFrameRect();
        // Frames that don't reach what is left of the region are skipped before a region is built
        // for them.
        if (!ioRegion.IntersectsRect(reach))
            continue;
        zan_CRegion covered;
        GetFrameRegion(upper, covered);
        ioRegion.Subtract(covered);
        if (selected)
            ioRegion.Subtract(zan_CRegion(HandleBounds(upper)));
    }
}

// Drawing, handles and the mouse.

namespace {

/// Half-open, as the region of a rectangle.
bool HalfOpenContains(const zan_SRect& iRect, const zan_SPoint& iPoint) {
    // The right and bottom edges are left out: a rectangle from 0 to 10 holds 0 but not 10.
    // HitHandle relies on this, so a point exactly on a frame's right edge belongs to the ring,
    // not to the frame.
    return iPoint.h >= iRect.left && iPoint.h < iRect.right && iPoint.v >= iRect.top &&
           iPoint.v < iRect.bottom;
}

zan_SRect Grown(const zan_SRect& iRect, double iBy) {
    return {iRect.left - iBy, iRect.top - iBy, iRect.right + iBy, iRect.bottom + iBy};
}

// Codes 1 and 3 are the handles TrackHandle uses to move a frame, so they share the cursor shown
// for a drag with the modifier keys. The others resize it. Null, as for code 0, tells AdjustCursor
// to go on looking.
zan_CCursor* CursorOfHandle(std::int32_t iCode) {
    switch (iCode) {
    case 1:
    case 3:
        return &zan_GetResourceCursor30979();
    case 2:
    case 8:
        return &zan_GetSizeNWSECursor();
    case 4:
    case 10:
        return &zan_GetSizeNESWCursor();
    case 5:
    case 6:
    case 11:
    case 12:
        return &zan_GetSizeWECursor();
    case 7:
    case 9:
        return &zan_GetSizeNSCursor();
    default:
        return nullptr;
    }
}

// A copy of the list from top to bottom. Event handlers may add, remove or reorder frames while a
// caller walks it, so after running any handler a caller must test HoldsFrame before following a
// pointer.
std::vector<zan_CComponentFrame*> TopFirst(const std::vector<std::unique_ptr<zan_CComponentFrame>>& iFrames) {
    std::vector<zan_CComponentFrame*> frames;
    frames.reserve(iFrames.size());
    for (auto it = iFrames.rbegin(); it != iFrames.rend(); ++it)
        frames.push_back(it->get());
    return frames;
}

} // namespace

bool cdc_COverlapFrameContainer::IsMoveModifierDown() {
    return zan_IsAltKeyDown() || (zan_IsControlKeyDown() && zan_IsShiftKeyDown());
}

bool cdc_COverlapFrameContainer::IsMoveModifierDownAt(zan_CComponentFrame& ioFrame,
                                                      const zan_SPoint& iPoint) {
    if (zan_IsAltKeyDown())
        return true;
    // The frame may claim a Control+Shift click at this point for itself, and then it is no move.
    // Alt is decided above without asking the frame.
    return zan_IsControlKeyDown() && zan_IsShiftKeyDown() && !ioFrame.TakesControlShiftClickAt(iPoint);
}

void cdc_COverlapFrameContainer::GetHandleRegion(const zan_CComponentFrame& iFrame,
                                                 zan_CRegion& oRegion) const {
    oRegion.SetRect(HandleBounds(iFrame));
    oRegion.Subtract(zan_CRegion(iFrame.GetFrameRect()));
}

// Gives the handle code at the point, or 0 for none. The frame's own parts are asked first and win
// over the ring. Selection is not considered, so the ring of an unselected frame answers too.
std::int32_t cdc_COverlapFrameContainer::HitHandle(const zan_SPoint& iPoint,
                                                   const zan_CComponentFrame& iFrame) const {
    if (const std::int32_t own = iFrame.HitPart(iPoint); own != 0)
        return own;
    const zan_SRect rect = iFrame.GetFrameRect();
    if (!HalfOpenContains(HandleBounds(iFrame), iPoint) || HalfOpenContains(rect, iPoint))
        return 0;
    return Grown(rect, kHandleThickness).HitTestHandles(iPoint, kHandleThickness, kHandleArmLength);
}

// Redraws the marks alone, as selecting or deselecting leaves the frame's contents unchanged.
void cdc_COverlapFrameContainer::InvalidateSelectionMarks(const zan_CComponentFrame& iFrame) {
    // The ring and the band from 1 outside to 2 inside the edges, as four strips.
    const zan_SRect r = iFrame.GetFrameRect();
    // The top and bottom strips span the full width and the side strips fill the height between
    // them, so none overlap. For a frame from 100 to 200 vertically, the top strip ends at 102,
    // the side strips run from 102 to 198 and the bottom strip starts at 198.
    const zan_SRect strips[] = {
        {r.left - kHandleReachSide, r.top - kHandleReachTop, r.right + kHandleReachSide, r.top + 2},
        {r.left - kHandleReachSide, r.bottom - 2, r.right + kHandleReachSide, r.bottom + kHandleReachSide},
        {r.left - kHandleReachSide, r.top + 2, r.left + 2, r.bottom - 2},
        {r.right - 2, r.top + 2, r.right + kHandleReachSide, r.bottom - 2},
    };
    for (zan_SRect strip : strips) {
        // InvalidateRect expects page coordinates and adds the bounds' corner back itself, so it
        // is taken off here.
        strip.Offset(-GetBounds().left, -GetBounds().top);
        InvalidateRect(strip);
    }
}

void cdc_COverlapFrameContainer::InvalidateHandleBounds(const zan_CComponentFrame& iFrame) {
    zan_SRect rect = HandleBounds(iFrame);
    rect.Offset(-GetBounds().left, -GetBounds().top);
    InvalidateRect(rect);
}

void cdc_COverlapFrameContainer::DrawFrames(zan_CCanvas& ioCanvas) {
    const bool printing = ioCanvas.IsPrinting();
    // Frames lie at window places: on screen the canvas is shifted back by the viewport origin.
    const zan_SPoint origin = printing ? zan_SPoint() : ioCanvas.GetViewportOrigin();
    ioCanvas.TranslateTransform(-origin.h, -origin.v);
    PrivDrawFrames(ioCanvas, printing);
    // Undoes the shift above, so the caller gets its canvas back with the transform it had. When
    // printing both shifts are zero.
    ioCanvas.TranslateTransform(origin.h, origin.v);
}

void cdc_COverlapFrameContainer::PrivDrawFrames(zan_CCanvas& ioCanvas, bool iPrinting) {
    const zan_CClipSaver saver(ioCanvas);
    const zan_SRect drawable = ioCanvas.GetBounds();
    std::vector<zan_CComponentFrame*> frames;
    // Drawing a frame can run code that changes the list, so the loop works on a copy and checks
    // HoldsFrame before touching each pointer.
    for (const auto& frame : GetFrames())
        frames.push_back(frame.get());
    for (zan_CComponentFrame* frame : frames) {
        if (!HoldsFrame(frame) || !frame->IsVisible())
            continue;
        const zan_SRect rect = frame->GetFrameRect();
        const zan_SRect reach(rect.left - kHandleReachSide, rect.top - 9, rect.right + kHandleReachSide,
                              rect.bottom + kHandleReachSide);
        // Tested with the ring's reach, since a frame outside the drawable area may still have its
        // ring inside it. The frame's own rectangle is tested separately before its contents are
        // drawn.
        if (!reach.Intersects(drawable))
            continue;
        {
            // This clip ends with the inner block. The ring lies outside the frame's clip region
            // and would be cut off if it were drawn before the clip is restored.
            zan_CClipSaver frameClip(ioCanvas);
            if (!iPrinting) {
                zan_CRegion region;
                GetFrameClipRegion(*frame, region);
                ioCanvas.IntersectClipRegion(region);
                // Native windows paint themselves, so the canvas clip does not hold them back;
                // they need the same region set on them.
                ClipChildWindows(*frame, region);
            }
            if (rect.Intersects(ioCanvas.GetBounds()))
                (void)frame->DrawIfVisible(ioCanvas);
        }
        // Drawn right after its frame, so frames higher up, which come later in the loop, paint
        // over the ring where they overlap it.
        if (!iPrinting && IsSelected(frame))
            DrawSelection(ioCanvas, *frame);
    }
}

// Fills the ring first, then draws the inner and outer outlines and the two grip lines over it, so
// the fill has to stay first.
void cdc_COverlapFrameContainer::DrawSelection(zan_CCanvas& ioCanvas, const zan_CComponentFrame& iFrame) {
    zan_CGraphicsContext context(ioCanvas);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SColor white(255, 255, 255);
    zan_CRegion ring;
    GetHandleRegion(iFrame, ring);
    zan_DrawRegion(context, ring, 2, zan_SFillStyle(colors.GetButtonFaceColor(), white, zan_kFillOpaque),
                   zan_kDefaultPen);
    const zan_SRect grown = Grown(iFrame.GetFrameRect(), 1);
    zan_DrawRoundRect(context, zan_SPoint(4, 4), grown, 1, zan_kDefaultFill, zan_kDefaultPen);
    zan_DrawRoundRect(context, zan_SPoint(5, 5), HandleBounds(iFrame), 1, zan_kDefaultFill, zan_kDefaultPen);
    const zan_SFillStyle grip(colors.GetButtonShadowColor(), white, zan_kFillOpaque);
    // Truncated so that the grip lines start from whole coordinates. For a frame whose top is 100,
    // the grown top is 99 and the lines lie at 94 and 90.
    const double left = std::trunc(grown.left);
    const double top = std::trunc(grown.top);
    const double right = std::trunc(grown.right);
    for (const double offset : {5.0, 9.0})
        zan_DrawLine(context, zan_SPoint(left, top - offset), zan_SPoint(right, top - offset), 1, grip,
                     zan_kDefaultPen);
}

// Sets the cursor for a handle or a possible move, and gives false when the caller should choose
// one. The search ends at the topmost visible frame that contains the point, so handles of frames
// beneath it don't answer.
bool cdc_COverlapFrameContainer::AdjustCursor(const zan_SPoint& iPoint) {
    zan_CComponentFrame* under = nullptr;
    for (zan_CComponentFrame* frame : TopFirst(GetFrames())) {
        if (!frame->IsVisible())
            continue;
        const std::int32_t code = HitHandle(iPoint, *frame);
        if (code != 0 && frame->CanResize(code)) {
            if (zan_CCursor* cursor = CursorOfHandle(code)) {
                cursor->Set();
                return true;
            }
        }
        if (frame->GetFrameRect().Contains(iPoint)) {
            under = frame;
            break;
        }
    }
    // A frame under the point may claim Control+Shift for itself; over the empty page the keys
    // alone decide.
    if (!(under != nullptr ? IsMoveModifierDownAt(*under, iPoint) : IsMoveModifierDown()))
        return false;
    zan_GetResourceCursor30979().Set();
    return true;
}

// Finds the topmost visible frame concerned by the point. A press on a handle comes first, then a
// press with the move keys, and then the event goes to the frame. The point is compared with
// GetFrameRect, so it must be in the same coordinates as the frames.
bool cdc_COverlapFrameContainer::DispatchToFrameAt(int iKind, const zan_win_SMessage& iMessage,
                                                   zan_HWND iWindow, const zan_SPoint& iPoint) {
    // A context-menu message carries a screen point: the event has the window's point, as the caller gives
    // it.
    zan_CMouseEvent event(iKind, iMessage, iWindow, 1);
    event.SetLocalPoint(iPoint);
    const bool down = iKind == zan_kEventMouseDown;
    if (down || iKind == zan_kEventContextMenu)
        ForgetKeptTarget();
    for (zan_CComponentFrame* frame : TopFirst(GetFrames())) {
        if (!HoldsFrame(frame) || !frame->IsVisible())
            continue;
        const std::int32_t code = HitHandle(event.GetLocalPoint(), *frame);
        if (down && code != 0)
            return TrackHandle(event, *frame, code);
        if (!frame->GetFrameRect().Contains(iPoint))
            continue;
        if (down && IsMoveModifierDownAt(*frame, iPoint))
            return DragFrameLocation(*frame, event);
        const bool handled = DispatchToFrame(iKind, iMessage, iWindow, frame);
        // A press that a frame with a pending collapse leaves unhandled starts a move instead. The
        // dispatch may have removed the frame, hence the new HoldsFrame test before it is used.
        if (!handled && down && HoldsFrame(frame) && frame->IsCollapsedPending())
            return DragFrameLocation(*frame, event);
        // The frame under the point ends the search even when it does not handle the event; frames
        // below it never get it.
        return handled;
    }
    if (down) {
        // A press on the empty page takes the current frame's role away, but still counts as
        // unhandled.
        ClearCurrentFrame();
        return false;
    }
    return iKind == zan_kEventContextMenu && ShowPageContextMenu(event, iPoint);
}

bool cdc_COverlapFrameContainer::DispatchToFrame(int iKind, const zan_win_SMessage& iMessage,
                                                 zan_HWND iWindow, zan_CComponentFrame* iFrame) {
    if (iFrame == nullptr || !HoldsFrame(iFrame))
        return false;
    if (iKind == zan_kEventMouseDown || iKind == zan_kEventContextMenu) {
        BringToFront(*iFrame);
        SetCurrentFrame(iFrame);
        // Making the frame current deactivates another one and activates this one, which can run
        // code that removes frames, so it is looked up again before the event is passed on.
        if (!HoldsFrame(iFrame))
            return false;
    }
    return cdc_CFrameContainer::DispatchToFrame(iKind, iMessage, iWindow, iFrame);
}

bool cdc_COverlapFrameContainer::TrackHandle(const zan_CMouseEvent& iEvent, zan_CComponentFrame& ioFrame,
                                             std::int32_t iCode) {
    if (iCode == 0)
        return false;
    BringToFront(ioFrame);
    // Has to come before SetCurrentFrame, which selects the frame and would make this test true
    // every time. As it stands, only a frame selected before the press becomes the target here.
    if (IsSelected(&ioFrame))
        ioFrame.MakeTarget();
    SetCurrentFrame(&ioFrame);
    if (iCode == 1 || iCode == 3)
        return DragFrameLocation(ioFrame, iEvent);
    // Code 3 falls within this range but was taken as a move above.
    if (iCode >= 2 && iCode <= 12)
        return DragFrameSize(ioFrame, iEvent, iCode);
    return false;
}

bool cdc_COverlapFrameContainer::DragFrameLocation(zan_CComponentFrame& ioFrame,
                                                   const zan_CMouseEvent& iEvent) {
    // Code 0 stands for a move in PrivDragFrame; any other value is the handle being dragged to
    // resize.
    return PrivDragFrame(ioFrame, iEvent, 0);
}

bool cdc_COverlapFrameContainer::DragFrameSize(zan_CComponentFrame& ioFrame, const zan_CMouseEvent& iEvent,
                                               std::int32_t iCode) {
    return PrivDragFrame(ioFrame, iEvent, iCode);
}

bool cdc_COverlapFrameContainer::PrivDragFrame(zan_CComponentFrame& ioFrame, const zan_CMouseEvent& iEvent,
                                               std::int32_t iCode) {
    // The rectangle and the scroll origin are recorded before tracking, because the drag changes
    // the frame and the command needs the state from before it.
    const zan_SRect oldRect = ioFrame.GetFrameRect();
    zan_SPoint oldOrigin;
    cdc_GetScrollOrigin(ioFrame.GetWindowHandle(), oldOrigin);
    bool changed = false;
    if (iCode == 0) {
        zan_CFrameLocationTracker tracker(*this, ioFrame, true, true);
        changed = tracker.Track(iEvent);
    } else {
        zan_CFrameResizeTracker tracker(*this, ioFrame, iCode, true, true);
        changed = tracker.Track(iEvent);
    }
    // The command is posted only after a real change and while the frame is still held, as
    // tracking may end with it gone. A press without movement posts nothing and gives false.
    if (changed && HoldsFrame(&ioFrame)) {
        auto* command =
            new zan_CMoveFrameCommand(ioFrame.GetCommandOwner(), ioFrame, oldRect, oldOrigin, iCode != 0);
        (void)command->Post(true);
    }
    return changed;
}

bool cdc_COverlapFrameContainer::ShowPageContextMenu(const zan_CMouseEvent& iEvent,
                                                     const zan_SPoint& iPoint) {
    zan_MEventHandler* handler = GetPageEventHandler();
    if (handler == nullptr)
        return false;
    // Stored before the menu is offered, so the place is set while the menu is in use. It is in
    // page coordinates: with bounds starting at (10, 40), a click at (110, 90) is stored as (100,
    // 50).
    zo_SetPendingInsertRecord(zan_SPoint(iPoint.h - GetBounds().left, iPoint.v - GetBounds().top));
    zan_CMouseEvent event = iEvent;
    return zan_MEventHandler::OfferContextMenu(handler, event);
}
