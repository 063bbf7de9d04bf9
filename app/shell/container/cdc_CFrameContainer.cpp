// cdc_CFrameContainer: the frames of components laid out on one host window.
#include "cdc_CFrameContainer.h"

#include "app/shell/zo_CAppInfo.h"
#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CRegion.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Lays component frames out on one host window, owning them in a list that runs from the bottom
// frame to the top one. Drawing walks that list forwards and hit testing walks it backwards. Frame
// rectangles are in window coordinates; page coordinates start at the corner of the bounds. Events
// go to the current frame, to the frame under a point or to the visible frames in turn. Membership
// is answered from an address set that takes in newly added frames late, so they must stay last in
// the list until PrivIndexFrames has run.
constexpr int kActivationEvent = 14;
constexpr zan_SPoint kDefaultPosition(6.0, 15.0);
constexpr double kPlaceMarginH = 10.0;
constexpr double kPlaceMarginV = 20.0;
constexpr double kPlaceStep = 5.0;
constexpr double kRowStart = 6.0;
constexpr double kPlaceLimit = 10000.0;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// 106 and one starting at 106 are apart.
bool PrivOverlaps(const zan_SRect& a, const zan_SRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

cdc_CFrameContainer::cdc_CFrameContainer(zan_HWND iHostWindow, const zan_SRect& iBounds)
    : mHostWindow(iHostWindow), mBounds(iBounds) {
    ListenTo(zo_GetAppInfo().GetPreferences(), zan_CAppPreferences::kChangedCode);
}

cdc_CFrameContainer::~cdc_CFrameContainer() {
    while (!mFrames.empty()) {
        // Each frame leaves the list, the address set and the current frame pointer before it is
        // deactivated and destroyed, so code reached from there no longer finds it in this
        // container.
        std::unique_ptr<zan_CComponentFrame> frame = std::move(mFrames.back());
        mFrames.pop_back();
        // Frames not yet entered in the set are the last of the list, so they are popped first and
        // only counted down. With five frames of which two are not entered, two pops lower the
        // count and the other three erase an address.
        if (mUnindexed > 0)
            --mUnindexed;
        else
            mHeld.Erase(frame.get());
        if (frame.get() == mCurrentFrame)
            mCurrentFrame = nullptr;
        if (frame->IsActive())
            frame->Deactivate();
    }
    StopListeningToAllNotifiers();
}

void cdc_CFrameContainer::ShowFrame(zan_CComponentFrame& ioFrame, bool iShow) {
    ioFrame.SetShown(iShow);
}

void cdc_CFrameContainer::ActivateCurrentFrame() {
    if (mCurrentFrame != nullptr && !mCurrentFrame->IsActive())
        mCurrentFrame->Activate();
}

void cdc_CFrameContainer::DeactivateCurrentFrame() {
    if (mCurrentFrame != nullptr && mCurrentFrame->IsActive())
        mCurrentFrame->Deactivate();
}

zan_SRect cdc_CFrameContainer::PageRectOf(const zan_CComponentFrame& iFrame) const {
    return WindowToPageRect(iFrame.GetFrameRect());
}

// Searches from the top frame down, so the upper of two overlapping frames is found. All four
// edges count as inside, and the point is in page coordinates.
zan_CComponentFrame* cdc_CFrameContainer::FindFrameAt(const zan_SPoint& iPoint) const {
    for (auto it = mFrames.rbegin(); it != mFrames.rend(); ++it) {
        const zan_SRect rect = PageRectOf(**it);
        if ((*it)->IsVisible() && iPoint.h >= rect.left && iPoint.h <= rect.right && iPoint.v >= rect.top &&
            iPoint.v <= rect.bottom)
            return it->get();
    }
    return nullptr;
}

void cdc_CFrameContainer::ScrollBy(const zan_SPoint& iDelta) {
    // The origin and the frames move together by minus the delta: with a delta of (0, 50), an
    // origin of (0, 0) becomes (0, -50) and a frame at 80 down goes to 30.
    mPageOrigin = zan_SPoint(mPageOrigin.h - iDelta.h, mPageOrigin.v - iDelta.v);
    // Moving may reorder nothing, but a frame's move can reach code that adds frames: walk a copy.
    std::vector<zan_CComponentFrame*> frames;
    for (const auto& frame : mFrames)
        frames.push_back(frame.get());
    for (zan_CComponentFrame* frame : frames) {
        const zan_SPoint location = frame->GetLocation();
        MoveFrameTo(*frame, zan_SPoint(location.h - iDelta.h, location.v - iDelta.v));
    }
}

zan_SPoint cdc_CFrameContainer::GetPageExtent() const {
    zan_SRect rect = GetFramesBounds();
    // Joining the unit square at the origin makes the extent count from the origin: frames
    // reaching from 20 to 120 across give a width of 120, not 100.
    rect.Union(zan_SRect(0.0, 0.0, 1.0, 1.0));
    return {rect.Width(), rect.Height()};
}

bool cdc_CFrameContainer::DispatchToCurrentFrame(int iKind, const zan_win_SMessage& iMessage,
                                                 zan_HWND iWindow) {
    zan_CComponentFrame* const frame = mCurrentFrame;
    if (frame == nullptr)
        return false;
    // Only a menu command sent to an active frame needs its target kept; other events go straight
    // through.
    if (iKind != zan_kEventMenuCommand || !frame->IsActive())
        return DispatchToFrame(iKind, iMessage, iWindow, frame);
    // A command its target does not take ends the target's edit before it runs on; when it makes the window
    // inactive (a new document, a dialog), the keys go back to that target as the window becomes active.
    PrivKeepTarget();
    const bool handled = DispatchToFrame(iKind, iMessage, iWindow, frame);
    // The command may have removed the frame, so its address is checked against the current frame
    // and the set before it is followed. The kept target is worth holding only if the keys fell
    // back to the frame itself; when another handler has them, it is forgotten.
    if (frame != mCurrentFrame || !HoldsFrame(frame) || frame->GetTarget() != frame)
        ForgetKeptTarget();
    return handled;
}

bool cdc_CFrameContainer::DispatchToFrameAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                            const zan_SPoint& iPoint) {
    // A mouse press or a context menu ends the claim of the kept target, even when no frame lies
    // under the point. Other mouse events leave it alone.
    if (iKind == zan_kEventMouseDown || iKind == zan_kEventContextMenu)
        ForgetKeptTarget();
    zan_CComponentFrame* frame = FindFrameAt(iPoint);
    return frame != nullptr && DispatchToFrame(iKind, iMessage, iWindow, frame);
}

bool cdc_CFrameContainer::DispatchToFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                          zan_CComponentFrame* iFrame) {
    // Without a frame or an event dispatcher the event counts as not handled.
    if (iFrame == nullptr || iFrame->GetEventDispatcher() == nullptr)
        return false;
    return iFrame->GetEventDispatcher()->Dispatch(iKind, iMessage, iWindow, iFrame);
}

void cdc_CFrameContainer::BroadcastToFrames(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) {
    if (iKind == kActivationEvent) {
        if (zan_CSystemEvent::ComputeActive(iMessage)) {
            // The frame has to be active before the target is restored, because PrivRestoreTarget
            // gives up on an inactive frame.
            ActivateCurrentFrame();
            PrivRestoreTarget();
        } else {
            // The target is kept before the frame is deactivated: PrivKeepTarget treats an
            // inactive current frame as none and would forget everything.
            PrivKeepTarget();
            DeactivateCurrentFrame();
        }
    }
    // The handlers may add or remove frames, so a copy of the list is walked. Frames added
    // meanwhile do not get this event.
    std::vector<zan_CComponentFrame*> frames;
    for (const auto& frame : mFrames)
        frames.push_back(frame.get());
    for (zan_CComponentFrame* frame : frames) {
        // HoldsFrame compares the address without following it, so it must come before IsVisible:
        // an earlier handler may have destroyed this frame.
        if (HoldsFrame(frame) && frame->IsVisible())
            (void)DispatchToFrame(iKind, iMessage, iWindow, frame);
    }
}

void cdc_CFrameContainer::PrivKeepTarget() {
    // An inactive current frame counts as no frame here.
    zan_CComponentFrame* const frame =
        mCurrentFrame != nullptr && mCurrentFrame->IsActive() ? mCurrentFrame : nullptr;
    const zan_MTargetableHandler* const target = frame != nullptr ? frame->GetTarget() : nullptr;
    // Without an active current frame both pointers are null, so this branch is taken as well and
    // forgets the kept target.
    if (target == frame) {
        // The frame's own keys: what a command of this frame took them from stays kept.
        if (frame == nullptr || frame != mTargetFrame)
            ForgetKeptTarget();
        return;
    }
    mTargetFrame = frame;
    mKeptTarget = target;
    // The cell is cleared first, so that a target which is no cell editor is not paired with the
    // cell of an earlier one.
    mKeptCell.SetUndefined();
    // The edit's end puts its caret at the start: the keys go on where they were.
    if (const auto* edit = dynamic_cast<const zan_CEditView*>(target)) {
        edit->GetSelection(mKeptSelection.first, mKeptSelection.second);
        // A table's cell editor is hidden as its edit ends: the keys go back into an edit of the same cell.
        const auto* table = dynamic_cast<const zan_CTableView*>(edit->GetSuperView());
        if (table != nullptr && table->GetCurrentEditView() == edit)
            (void)table->GetEditCell(mKeptCell);
    }
}

// The kept selection stays as it is: it is read only for a kept edit view, and PrivKeepTarget
// fills it in whenever it keeps one.
void cdc_CFrameContainer::ForgetKeptTarget() noexcept {
    mTargetFrame = nullptr;
    mKeptTarget = nullptr;
    mKeptCell.SetUndefined();
}

void cdc_CFrameContainer::PrivRestoreTarget() {
    zan_CComponentFrame* const frame = mTargetFrame;
    const zan_MTargetableHandler* const kept = mKeptTarget;
    const zan_CTableCell cell = mKeptCell;
    // The members are copied and cleared before any check, so a kept target is tried once at most
    // and nothing done below can find it still kept.
    ForgetKeptTarget();
    // The frame is followed only after it has proved to be the current one and held here.
    if (kept == nullptr || frame != mCurrentFrame || !HoldsFrame(frame) || !frame->IsActive())
        return;
    // The handler may have gone while the window was inactive: only a view still in the frame's tree.
    const auto find = [kept](const auto& iSelf, const zan_CSuperView& iView) -> zan_CView* {
        for (zan_CView* view : iView.GetSubViews()) {
            // The cast turns the view into its handler base, so that like addresses are compared.
            // The kept pointer itself is never followed, as its object may be gone.
            if (static_cast<const zan_MTargetableHandler*>(view) == kept)
                return view;
            // Goes down depth first; the lambda is handed itself as an argument because it cannot
            // name itself.
            if (const auto* super = dynamic_cast<const zan_CSuperView*>(view))
                if (zan_CView* found = iSelf(iSelf, *super))
                    return found;
        }
        return nullptr;
    };
    zan_CView* view = find(find, *frame);
    // When something inside the frame has taken the keys already, they stay there.
    if (view == nullptr || frame->GetTarget() != frame)
        return;
    auto* edit = dynamic_cast<zan_CEditView*>(view);
    // Only an edit kept together with a defined cell is reopened through its table. An edit that
    // sits in a table without having been its cell editor takes the ordinary way below.
    if (auto* table = dynamic_cast<zan_CTableView*>(view->GetSuperView());
        table != nullptr && edit != nullptr && cell.IsDefined()) {
        if (!table->IsVisible())
            return;
        table->BeginEdit(cell);
        // The table may have opened another editor or none, and the kept selection belongs to this
        // edit alone.
        if (table->GetCurrentEditView() != edit || !edit->IsTarget())
            return;
    } else if (!view->IsVisible() || !view->BecomeTarget(false)) {
        return;
    }
    // The selection is set last, once the edit has the keys again.
    if (edit != nullptr)
        edit->SetSelection(mKeptSelection.first, mKeptSelection.second);
}

void cdc_CFrameContainer::InvalidateAll() {
    InvalidateRect(zan_SRect(0.0, 0.0, mBounds.Width(), mBounds.Height()));
}

void cdc_CFrameContainer::InvalidateRect(const zan_SRect& iPageRect) {
    // With bounds of (200, 50, 1000, 700) as left, top, right and bottom, the page rectangle (-10,
    // 20, 100, 60) becomes (190, 70, 300, 110) in the window and is clipped to (200, 70, 300,
    // 110).
    zan_SRect rect = iPageRect;
    rect.Offset(mBounds.left, mBounds.top);
    // Clipped to the bounds as zan_SRect::Intersect does, in place: a page read asks it once a frame.
    rect.left = mBounds.left > rect.left ? mBounds.left : rect.left;
    rect.top = mBounds.top > rect.top ? mBounds.top : rect.top;
    rect.right = mBounds.right < rect.right ? mBounds.right : rect.right;
    rect.bottom = mBounds.bottom < rect.bottom ? mBounds.bottom : rect.bottom;
    if (rect.IsEmpty())
        return;
    // A page read frame by frame is drawn once, when its batch ends, not asked to at every frame.
    if (mBatchDepth > 0) {
        // The flag tells whether the batch has a rectangle yet; without it the first one would be
        // joined to what an earlier batch left behind. The union is one covering rectangle, so two
        // far corners also invalidate what lies between them.
        if (mInvalidInBatch)
            mBatchInvalid.Union(rect);
        else
            mBatchInvalid = rect;
        mInvalidInBatch = true;
        return;
    }
    InvalidateHostRect(rect);
}

void cdc_CFrameContainer::InvalidateHostRect(const zan_SRect& iWindowRect) {
    if (mHostWindow != nullptr)
        zan_InvalidateRect(mHostWindow, zan_CoveringIntRect(iWindowRect));
}

// Takes a region in page coordinates. Unlike InvalidateRect it goes to the host window at once,
// even inside a batch.
void cdc_CFrameContainer::InvalidateRegion(const zan_CRegion& iPageRegion) {
    zan_CRegion region = iPageRegion;
    region.Offset(mBounds.TopLeft());
    region.Intersect(zan_CRegion(mBounds));
    if (!region.IsEmpty())
        InvalidateHostRegion(region);
}

void cdc_CFrameContainer::InvalidateHostRegion(const zan_CRegion& iWindowRegion) {
    if (mHostWindow != nullptr && iWindowRegion.GetHandle() != nullptr)
        zan_InvalidateRegion(mHostWindow, *iWindowRegion.GetHandle());
}

namespace {

/// Shifts the canvas transform by a delta for the scope.
class CTransformShift {
public:
    CTransformShift(zan_CCanvas& ioCanvas, const zan_SPoint& iDelta) : mCanvas(ioCanvas), mDelta(iDelta) {
        mCanvas.TranslateTransform(mDelta.h, mDelta.v);
    }
    // Undoes the shift by the opposite translation and not from a saved transform, so whatever
    // else changes the transform within the scope has to undo that itself.
    ~CTransformShift() { mCanvas.TranslateTransform(-mDelta.h, -mDelta.v); }
    CTransformShift(const CTransformShift&) = delete;
    CTransformShift& operator=(const CTransformShift&) = delete;

private:
    zan_CCanvas& mCanvas;
    zan_SPoint mDelta;
};

} // namespace

// Draws from the bottom frame to the top one, so that upper frames cover lower ones. The list is
// walked in place: drawing a frame must not add or remove frames.
void cdc_CFrameContainer::DrawFrames(zan_CCanvas& ioCanvas) {
    const bool onScreen = !ioCanvas.IsPrinting();
    zan_SPoint shift;
    if (onScreen) {
        const zan_SPoint origin = ioCanvas.GetViewportOrigin();
        // On the screen the viewport origin is taken back out, so an origin of (0, 100) shifts the
        // drawing by (0, -100). Printing uses neither this shift nor the frame clips below.
        shift = zan_SPoint(-origin.h, -origin.v);
    }
    const CTransformShift shifted(ioCanvas, shift);
    zan_CRegion outer;
    ioCanvas.GetClipRegion(outer);
    for (const auto& frame : mFrames) {
        if (!frame->IsVisible())
            continue;
        // Restores the clip after each frame, so one frame's clip does not narrow the next.
        const zan_CClipSaver saver(ioCanvas);
        if (onScreen) {
            zan_CRegion region;
            GetFrameRegion(*frame, region);
            GetFrameClipRegion(*frame, region);
            zan_CRegion clip = region;
            // An empty region from the canvas is read as having no clip, not as having nothing to
            // draw.
            if (!outer.IsEmpty())
                clip.Intersect(outer);
            ioCanvas.SetClipRegion(clip);
            // The child windows get the frame's region without the canvas clip, because a window
            // region outlasts this paint and must not shrink to the part being redrawn.
            ClipChildWindows(*frame, region);
        }
        (void)frame->DrawIfVisible(ioCanvas);
    }
}

std::vector<zan_HWND> cdc_CFrameContainer::GetNativeWindowsOf(const zan_CComponentFrame& iFrame) {
    std::vector<zan_HWND> windows;
    if (const cdc_CContainerInterface* face = cdc_GetContainerInterface()) {
        for (const auto& [window, frame] : face->GetNativeWindows()) {
            // Entries whose window no longer exists are passed over. Without a container interface
            // the list is empty.
            if (frame == &iFrame && zan_IsWindow(window))
                windows.push_back(window);
        }
    }
    return windows;
}

void cdc_CFrameContainer::ClipChildWindows(const zan_CComponentFrame& iFrame,
                                           const zan_CRegion& iRegion) const {
    const std::vector<zan_HWND> windows = GetNativeWindowsOf(iFrame);
    if (windows.empty())
        return;
    zan_win_SIntPoint hostOrigin{0, 0};
    zan_ClientToScreenPoint(iFrame.GetWindowHandle(), hostOrigin);
    for (zan_HWND window : windows) {
        zan_win_SIntRect rect = zan_GetWindowRect(window);
        // The window rectangle is in screen coordinates, and subtracting the screen position of
        // the host's client corner makes it comparable with the frame's region.
        const zan_SPoint topLeft(rect.left - hostOrigin.x, rect.top - hostOrigin.y);
        zan_CRegion region(
            zan_SRect(topLeft.h, topLeft.v, topLeft.h + rect.Width(), topLeft.v + rect.Height()));
        region.Intersect(iRegion);
        // A window region is measured from the window's own corner. For a window at 50 to 150
        // across and a frame region ending at 120, the intersection of 50 to 120 becomes 0 to 70.
        region.Offset(zan_SPoint(-topLeft.h, -topLeft.v));
        if (const zan_win_CRegionHandle* handle = region.GetHandle())
            zan_SetWindowRegion(window, *handle, true);
        zan_UpdateWindow(window);
    }
}

void cdc_CFrameContainer::GetFrameRegion(const zan_CComponentFrame& iFrame, zan_CRegion& oRegion) const {
    zan_SRect rect = iFrame.GetFrameRect();
    rect.Intersect(mBounds);
    oRegion.SetRect(rect);
}

void cdc_CFrameContainer::GetFramesRegion(zan_CRegion& oRegion) const {
    oRegion.SetEmpty();
    for (const auto& frame : mFrames) {
        if (!frame->IsVisible())
            continue;
        zan_CRegion region;
        GetFrameRegion(*frame, region);
        oRegion.Union(region);
    }
}

void cdc_CFrameContainer::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_CAppPreferences::kChangedCode)
        return;
    // Hidden frames are refreshed too, so they are up to date when shown.
    for (const auto& frame : mFrames)
        frame->RefreshCollapsed();
}

zan_CComponentFrame* cdc_CFrameContainer::GetFirstFrame() const {
    return mFrames.empty() ? nullptr : mFrames.front().get();
}

zan_CComponentFrame* cdc_CFrameContainer::GetNextFrame(const zan_CComponentFrame& iFrame) const {
    // Written as i + 1 < size so that an empty list does not wrap below zero. The last frame and a
    // frame not in the list both answer null.
    for (std::size_t i = 0; i + 1 < mFrames.size(); ++i) {
        if (mFrames[i].get() == &iFrame)
            return mFrames[i + 1].get();
    }
    return nullptr;
}

// Enters the outstanding frames first, since the set alone would miss them. The address is only
// compared, so it may belong to a frame that is gone; null is never held.
bool cdc_CFrameContainer::HoldsFrame(const zan_CComponentFrame* iFrame) const {
    PrivIndexFrames();
    return mHeld.Contains(iFrame);
}

void cdc_CFrameContainer::SetTargetFrame(zan_MEventFrame* iFrame) {
    auto* frame = dynamic_cast<zan_CComponentFrame*>(iFrame);
    // The test is on the argument and not on the cast result: null clears the current frame, while
    // an event frame that is no component frame casts to null, is not held and changes nothing.
    if (iFrame == nullptr || HoldsFrame(frame))
        SetCurrentFrame(frame);
}

bool cdc_CFrameContainer::DispatchMouseAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                          const zan_SPoint& iPoint) {
    // Turns window into page coordinates: with the bounds at (200, 50), the point (230, 90)
    // becomes (30, 40).
    return DispatchToFrameAt(iKind, iMessage, iWindow,
                             zan_SPoint(iPoint.h - mBounds.left, iPoint.v - mBounds.top));
}

bool cdc_CFrameContainer::ContainsFrame(const zan_MEventFrame* iFrame) const {
    return HoldsFrame(dynamic_cast<const zan_CComponentFrame*>(iFrame));
}

bool cdc_CFrameContainer::PrivAppendIndexed(std::unique_ptr<zan_CComponentFrame> iFrame) {
    if (!iFrame)
        return false;
    // Earlier frames are entered first, so that a duplicate among them is noticed and the new
    // frame, entered at once, does not end up behind frames still counted as not entered.
    PrivIndexFrames();
    // One lookup answers both whether the frame is held already and where it goes.
    if (!mHeld.Insert(iFrame.get()))
        return false;
    mFrames.push_back(std::move(iFrame));
    return true;
}

void cdc_CFrameContainer::PrivIndexFrames() const {
    if (mUnindexed == 0)
        return;
    mHeld.Reserve(mFrames.size());
    // With ten frames of which three are not entered, this starts at index 7.
    for (std::size_t i = mFrames.size() - mUnindexed; i < mFrames.size(); ++i)
        (void)mHeld.Insert(mFrames[i].get());
    mUnindexed = 0;
}

void cdc_CFrameContainer::EndFramesBatch() {
    // Only the end of the outermost batch goes on: at depth 2 the first call leaves 1 and returns.
    // A call outside a batch does nothing.
    if (mBatchDepth == 0 || --mBatchDepth > 0)
        return;
    if (mInvalidInBatch) {
        mInvalidInBatch = false;
        // The collected rectangle is already in window coordinates and clipped, so it skips
        // InvalidateRect.
        InvalidateHostRect(mBatchInvalid);
    }
    if (!mChangedInBatch)
        return;
    // Cleared before the broadcast, so that changes a listener makes in a batch of its own are
    // recorded afresh.
    mChangedInBatch = false;
    BroadcastCode(kFramesChangedCode);
}

void cdc_CFrameContainer::ReserveFrames(std::size_t iMore) {
    // The membership table gets its room when the frames are entered.
    mFrames.reserve(mFrames.size() + iMore);
}

std::unique_ptr<zan_CComponentFrame> cdc_CFrameContainer::TakeFrame(const zan_CComponentFrame& iFrame) {
    // HoldsFrame also enters the outstanding frames, which lets a frame be erased anywhere in the
    // list without upsetting their count. It also ensures that the search below finds the frame.
    if (!HoldsFrame(&iFrame))
        return nullptr;
    // Frames leave mostly from the top (undo of a new component): search from there.
    const auto found =
        std::find_if(mFrames.rbegin(), mFrames.rend(), [&](const auto& f) { return f.get() == &iFrame; });
    std::unique_ptr<zan_CComponentFrame> frame = std::move(*found);
    // The base of a reverse iterator lies one past its element, so the next one's base is the
    // element itself. For the last of five frames that is index 4.
    mFrames.erase(std::next(found).base());
    mHeld.Erase(&iFrame);
    return frame;
}

void cdc_CFrameContainer::MoveFrameToTop(const zan_CComponentFrame& iFrame) {
    // The frames not yet entered are the list's last: moving one would hide another.
    PrivIndexFrames();
    const auto found =
        std::find_if(mFrames.begin(), mFrames.end(), [&](const auto& f) { return f.get() == &iFrame; });
    // The rotation keeps the order of the others: moving B up in A, B, C, D gives A, C, D, B. A
    // frame that is not in the list changes nothing.
    if (found != mFrames.end())
        std::rotate(found, std::next(found), mFrames.end());
}

std::int32_t cdc_CFrameContainer::CountHiddenFrames() const {
    return static_cast<std::int32_t>(
        std::count_if(mFrames.begin(), mFrames.end(), [](const auto& f) { return !f->IsVisible(); }));
}

zan_SPoint cdc_CFrameContainer::GetHostClientSize() const {
    const zan_win_SIntPoint size = zan_GetClientSize(mHostWindow);
    return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

zan_SRect cdc_CFrameContainer::NewFrameRect(const zan_SPoint& iPosition, const zan_SPoint& iSize,
                                            bool iFit) const {
    zan_SRect rect(0.0, 0.0, iSize.h, iSize.v);
    // The size is settled before the place is sought, since AutoPlaceRect tests the rectangle at
    // its final size.
    if (iFit)
        cdc_FitFrameSizeToWindow(GetHostClientSize(), rect);
    // A position with an infinite or NaN coordinate asks for automatic placement, even if the
    // other coordinate is a number.
    if (std::isfinite(iPosition.h) && std::isfinite(iPosition.v)) {
        rect.MoveTo(iPosition.h, iPosition.v);
    } else {
        rect.MoveTo(kDefaultPosition.h, kDefaultPosition.v);
        AutoPlaceRect(rect);
    }
    rect.Offset(mBounds.left, mBounds.top);
    return rect;
}

void cdc_CFrameContainer::AutoPlaceRect(zan_SRect& ioRect) const {
    std::vector<zan_SRect> taken;
    for (const auto& frame : mFrames) {
        if (frame->IsVisible())
            taken.push_back(frame->GetFrameRect());
    }
    const double width = ioRect.Width();
    const double height = ioRect.Height();
    const zan_SPoint start = ioRect.TopLeft();
    // With no visible frame the rectangle stays at its starting position, as it also does when the
    // search below finds no room.
    if (taken.empty())
        return;
    // A rectangle as wide as the client area or wider leaves no column to try.
    const double limit = GetHostClientSize().h - width;
    // Tries places row by row; only the first row begins at the given left edge. Take a frame at 6
    // to 106 across and 15 to 65 down and a new one of 100 by 50 starting at (6, 15): the first
    // free place is (116, 15), where the margin of 10 just touches. In a client area 200 wide the
    // columns end before 100, and the search goes down to (6, 85).
    for (double v = start.v, h0 = start.h; v < kPlaceLimit; v += kPlaceStep, h0 = kRowStart) {
        for (double h = h0; h < limit; h += kPlaceStep) {
            const zan_SRect candidate(h - kPlaceMarginH, v - kPlaceMarginV, h + width + kPlaceMarginH,
                                      v + height + kPlaceMarginV);
            if (std::none_of(taken.begin(), taken.end(),
                             [&candidate](const zan_SRect& r) { return PrivOverlaps(candidate, r); })) {
                ioRect.MoveTo(h, v);
                return;
            }
        }
    }
}

void cdc_FitFrameSizeToWindow(const zan_SPoint& iClientSize, zan_SRect& ioRect) {
    // A client area of 640 by 490 allows 200 by 230. A 400 by 300 rectangle then becomes 200 by
    // 150, provided the smallest frame size does not hold it larger.
    const double maxWidth = (iClientSize.h - 10.0) * (1.0 / 3.0) - 10.0;
    const double maxHeight = (iClientSize.v - 10.0) * 0.5 - 10.0;
    double w = ioRect.Width();
    double h = ioRect.Height();
    if (w > maxWidth) {
        // The height is scaled before the width is replaced, because the ratio needs the old
        // width.
        h = std::nearbyint(maxWidth / w * h);
        w = std::nearbyint(maxWidth);
    }
    // Tests the height already scaled: within 200 by 230, a 400 by 600 rectangle is first 200 by
    // 300 and then 153 by 230.
    if (h > maxHeight) {
        w = std::nearbyint(maxHeight / h * w);
        h = std::nearbyint(maxHeight);
    }
    // A narrow window shrinks the frame no further than the smallest frame size (the maxima go negative
    // under 40 wide); a smaller rectangle keeps its own size.
    w = std::clamp(w, std::min(ioRect.Width(), zan_CComponentFrame::kMinimumWidth), ioRect.Width());
    // The upper bound is the original size, so the frame never grows. Taking the smaller of the
    // original and the minimum keeps the lower bound from passing the upper one, which std::clamp
    // requires.
    h = std::clamp(h, std::min(ioRect.Height(), zan_CComponentFrame::kMinimumHeight), ioRect.Height());
    // The top left corner stays where it was.
    ioRect.right = ioRect.left + w;
    ioRect.bottom = ioRect.top + h;
}

void cdc_FitFrameSizeToWindow(zan_HWND iWindow, zan_SRect& ioRect) {
    const zan_win_SIntPoint size = zan_GetClientSize(iWindow);
    cdc_FitFrameSizeToWindow(zan_SPoint(size.x, size.y), ioRect);
}
