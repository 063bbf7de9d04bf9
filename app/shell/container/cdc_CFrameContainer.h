// cdc_CFrameContainer: the frames of components laid out on one host window.
#pragma once

#include "cdc_CFrameAddressSet.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/table/zan_CTableCell.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class zan_CCanvas;
class zan_CRegion;
class zan_MEventHandler;

/// The frames of a host window in stacking order (bottom first), owned by the container, with the frame
/// that receives keyboard and menu events (the current frame). It passes events to frames, draws them,
/// invalidates their areas on the host window, places new frames and moves every frame when the page
/// scrolls. Page coordinates are host-window coordinates less the top-left corner of the bounds. It
/// listens to the preferences: on `apch` every frame refreshes its collapsed view.
class cdc_CFrameContainer : public zan_MNotifier, public zan_MReceiver, public cdc_MFrameContainer {
public:
    /// The notification of the overlapping container's changes of frames.
    static constexpr std::uint32_t kFramesChangedCode = cdc_kFramesChangedCode;

    cdc_CFrameContainer(zan_HWND iHostWindow, const zan_SRect& iBounds);
    /// Deletes the frames from the top down, deactivating an active one first.
    ~cdc_CFrameContainer() override;

    [[nodiscard]] virtual bool HoldsManyFrames() const = 0;
    [[nodiscard]] virtual std::int32_t GetFrameCount() const {
        return static_cast<std::int32_t>(mFrames.size());
    }
    virtual void AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) = 0;
    /// Makes room for that many more frames, so that adding them one by one does not grow the list.
    void ReserveFrames(std::size_t iMore);
    /// Between these, changes of frames are told (kFramesChangedCode) once, when the outermost batch
    /// ends, not at each change; the two nest. The places invalidated in a batch are drawn as one, the
    /// rectangle around them all, when it ends. Frames added in a batch join the membership table in one
    /// pass, at the first lookup after them.
    void BeginFramesBatch() noexcept { ++mBatchDepth; }
    void EndFramesBatch();
    /// Takes the frame out; the caller owns it then. Null for a frame not held.
    virtual std::unique_ptr<zan_CComponentFrame> RemoveFrame(zan_CComponentFrame& ioFrame) = 0;
    virtual void ShowFrame(zan_CComponentFrame& ioFrame, bool iShow);
    [[nodiscard]] virtual zan_CComponentFrame* GetCurrentFrame() const { return mCurrentFrame; }
    virtual void SetCurrentFrame(zan_CComponentFrame* iFrame) = 0;
    virtual void ClearCurrentFrame() { SetCurrentFrame(nullptr); }
    virtual void ActivateCurrentFrame();
    virtual void DeactivateCurrentFrame();
    /// The topmost visible frame whose rectangle on the page holds the point (page coordinates), edges
    /// included.
    [[nodiscard]] virtual zan_CComponentFrame* FindFrameAt(const zan_SPoint& iPoint) const;
    /// Moves the page origin and every frame by minus the delta.
    virtual void ScrollBy(const zan_SPoint& iDelta);
    virtual void MoveFrameTo(zan_CComponentFrame& ioFrame, const zan_SPoint& iPoint) = 0;
    /// Sets the frame's size, clamped to its limits; hands back the size used.
    virtual void SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) = 0;
    /// Width and height of the union of the frames' bounds and (0, 0, 1, 1).
    [[nodiscard]] virtual zan_SPoint GetPageExtent() const;
    [[nodiscard]] virtual zan_SRect GetFramesBounds() const = 0;
    virtual bool DispatchToCurrentFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow);
    virtual bool DispatchToFrameAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                   const zan_SPoint& iPoint);
    virtual bool DispatchToFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                 zan_CComponentFrame* iFrame);
    /// Activation (kind 14) activates or deactivates the current frame first; then every visible frame
    /// gets the event in list order.
    virtual void BroadcastToFrames(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow);
    virtual void InvalidateAll();
    /// Invalidates the page rectangle, moved by the bounds' top-left and clipped to the bounds.
    virtual void InvalidateRect(const zan_SRect& iPageRect);
    /// Invalidates the page region, moved by the bounds' top-left and clipped to the bounds.
    virtual void InvalidateRegion(const zan_CRegion& iPageRegion);
    /// Draws every visible frame, bottom first. On screen each is clipped to the part of it that no frame
    /// above covers (GetFrameClipRegion), its native child windows are clipped to that part too, and the
    /// canvas is shifted back by the device's viewport origin (frames lie at window coordinates).
    void DrawFrames(zan_CCanvas& ioCanvas) override;
    /// The union of the frame regions of the visible frames (window coordinates).
    void GetFramesRegion(zan_CRegion& oRegion) const override;
    /// The part of the frame to draw; the base leaves the region as it is.
    virtual void GetFrameClipRegion(const zan_CComponentFrame& /*iFrame*/, zan_CRegion& /*ioRegion*/) const {}
    /// The frame's rectangle as a region, clipped to the bounds (window coordinates).
    void GetFrameRegion(const zan_CComponentFrame& iFrame, zan_CRegion& oRegion) const;
    /// Shows each live native child window registered for the frame only where it meets the region
    /// (client coordinates of the frame's window, where the frames lie: a frame's clip region is passed
    /// as it is, or a child window would show a pixel into the selection ring of a frame above), and
    /// updates it.
    void ClipChildWindows(const zan_CComponentFrame& iFrame, const zan_CRegion& iRegion) const;
    [[nodiscard]] zan_HWND GetHostWindow() const noexcept { return mHostWindow; }
    virtual void SetBounds(const zan_SRect& iBounds) { mBounds = iBounds; }
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zan_CComponentFrame* GetFirstFrame() const;
    [[nodiscard]] zan_CComponentFrame* GetNextFrame(const zan_CComponentFrame& iFrame) const;
    [[nodiscard]] const std::vector<std::unique_ptr<zan_CComponentFrame>>& GetFrames() const noexcept {
        return mFrames;
    }
    [[nodiscard]] bool HoldsFrame(const zan_CComponentFrame* iFrame) const;
    [[nodiscard]] bool IsCurrentFrame(const zan_CComponentFrame* iFrame) const {
        return iFrame != nullptr && iFrame == mCurrentFrame;
    }
    [[nodiscard]] std::int32_t CountHiddenFrames() const;
    [[nodiscard]] const zan_SPoint& GetPageOrigin() const noexcept { return mPageOrigin; }
    /// The page's top-left corner in the host window's coordinates: the page scrolls no further, and a
    /// frame dragged there stops.
    [[nodiscard]] zan_SPoint GetPageCorner() const noexcept {
        return {mBounds.left + mPageOrigin.h, mBounds.top + mPageOrigin.v};
    }
    /// The furthest up and left a dragged frame's rectangle goes: the page's corner, less for a frame whose
    /// handles lie outside it (they must stay on the page, or the frame could not be taken up again).
    [[nodiscard]] virtual zan_SPoint GetFrameCorner() const { return GetPageCorner(); }
    void SetPageOrigin(const zan_SPoint& iOrigin) noexcept { mPageOrigin = iOrigin; }
    void SetPageEventHandler(zan_MEventHandler* iHandler) noexcept { mPageEventHandler = iHandler; }
    [[nodiscard]] zan_MEventHandler* GetPageEventHandler() const noexcept { return mPageEventHandler; }

    /// The rectangle of a new frame in host-window coordinates: at the position when both its
    /// coordinates are finite, else placed automatically from (6, 15); shrunk to the window first when
    /// iFit is set.
    [[nodiscard]] zan_SRect NewFrameRect(const zan_SPoint& iPosition, const zan_SPoint& iSize,
                                         bool iFit) const;
    /// Moves the rectangle to the first free place of the page, scanning rows from its top-left corner,
    /// 10 apart horizontally and 20 vertically from every visible frame; unchanged when there is none.
    void AutoPlaceRect(zan_SRect& ioRect) const;

    /// The host window's client size; the window's own unless a subclass knows better.
    [[nodiscard]] virtual zan_SPoint GetHostClientSize() const;

    // The hover interface of the window's mouse-move dispatcher.
    [[nodiscard]] zan_SRect GetBounds() const override { return mBounds; }
    [[nodiscard]] zan_MEventFrame* FrameAt(const zan_SPoint& iPoint) override { return FindFrameAt(iPoint); }
    [[nodiscard]] bool ContainsFrame(const zan_MEventFrame* iFrame) const override;
    // The host window's interface: the current frame is the target frame.
    [[nodiscard]] zan_MEventFrame* GetTargetFrame() const override { return GetCurrentFrame(); }
    void SetTargetFrame(zan_MEventFrame* iFrame) override;
    bool DispatchToTarget(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) override {
        return DispatchToCurrentFrame(iKind, iMessage, iWindow);
    }
    /// The client point moved to page coordinates, to the frame under it.
    bool DispatchMouseAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                         const zan_SPoint& iPoint) override;
    bool BroadcastEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) override {
        BroadcastToFrames(iKind, iMessage, iWindow);
        return false;
    }

    /// The window's next activation edits no table cell again: a command whose dialog comes back to the
    /// page as it was (printing) leaves a cell's edit it ended closed. A kept text still gets the keys.
    void ForgetKeptCellEdit() noexcept { mKeptCell.SetUndefined(); }

protected:
    /// Drops the keyboard target kept for the window's next activation: a click on the page goes on from
    /// where it lands.
    void ForgetKeptTarget() noexcept;
    /// Invalidates the host-window rectangle without erasing.
    virtual void InvalidateHostRect(const zan_SRect& iWindowRect);
    /// Invalidates the host-window region without erasing.
    virtual void InvalidateHostRegion(const zan_CRegion& iWindowRegion);
    /// The live native child windows that the container interface's registry holds for the frame.
    [[nodiscard]] static std::vector<zan_HWND> GetNativeWindowsOf(const zan_CComponentFrame& iFrame);
    /// The frame's rectangle in page coordinates.
    [[nodiscard]] zan_SRect PageRectOf(const zan_CComponentFrame& iFrame) const;
    /// The rectangle in window coordinates moved to page coordinates.
    [[nodiscard]] zan_SRect WindowToPageRect(zan_SRect iWindowRect) const {
        iWindowRect.Offset(-mBounds.left, -mBounds.top);
        return iWindowRect;
    }
    /// Puts the frame at the top of the list; false (the frame dropped) when it is null or held already.
    /// In a batch only null is refused: a frame the caller owns is not held. Inline in a batch, where a
    /// page read adds its frames one after another.
    bool AppendFrame(std::unique_ptr<zan_CComponentFrame> iFrame) {
        // In a batch the table is filled at the next lookup, in one pass: a frame's slot lies anywhere in
        // it, and entering each between the reads of frames waits for memory each time. A page just read
        // is often drawn before anything is looked up in it.
        if (mBatchDepth > 0 && iFrame) {
            mFrames.push_back(std::move(iFrame));
            ++mUnindexed;
            return true;
        }
        return PrivAppendIndexed(std::move(iFrame));
    }
    /// Takes the frame out of the list; null when it is not there.
    [[nodiscard]] std::unique_ptr<zan_CComponentFrame> TakeFrame(const zan_CComponentFrame& iFrame);
    /// Moves a listed frame to the top of the list.
    void MoveFrameToTop(const zan_CComponentFrame& iFrame);
    void SetCurrentFramePointer(zan_CComponentFrame* iFrame) noexcept { mCurrentFrame = iFrame; }
    /// Tells kFramesChangedCode now, or when the open batch ends.
    void FramesChanged() {
        if (mBatchDepth > 0)
            mChangedInBatch = true;
        else
            BroadcastCode(kFramesChangedCode);
    }
    zan_SPoint mPageExtent;

private:
    /// Enters the frames added since the last entry into the membership table.
    void PrivIndexFrames() const;
    /// AppendFrame outside a batch: the frame enters the membership table at once.
    bool PrivAppendIndexed(std::unique_ptr<zan_CComponentFrame> iFrame);
    /// The current frame's keyboard target as the host window stops being active, to give the keys back
    /// to as it becomes active again (the frame's deactivation ends an edit in progress); also as a menu
    /// command reaches the frame, whose target may resign for it.
    void PrivKeepTarget();
    void PrivRestoreTarget();

    zan_HWND mHostWindow;
    zan_SRect mBounds;
    zan_SPoint mPageOrigin;
    std::vector<std::unique_ptr<zan_CComponentFrame>> mFrames;
    // The frames of the list but its last mUnindexed, for membership tests.
    mutable cdc_CFrameAddressSet mHeld;
    mutable std::size_t mUnindexed = 0;
    zan_CComponentFrame* mCurrentFrame = nullptr;
    zan_CComponentFrame* mTargetFrame = nullptr;          // the current frame when its target was kept
    const zan_MTargetableHandler* mKeptTarget = nullptr;  // only compared until found in that frame's tree
    std::pair<std::int32_t, std::int32_t> mKeptSelection; // a kept edit view's selection
    zan_CTableCell mKeptCell;                             // the cell a kept table's cell editor was editing
    zan_MEventHandler* mPageEventHandler = nullptr;
    int mBatchDepth = 0;
    bool mChangedInBatch = false;
    bool mInvalidInBatch = false;
    zan_SRect mBatchInvalid; // window coordinates; while mInvalidInBatch
};

/// Shrinks the rectangle, keeping its proportions and top-left corner, to at most a third of the client
/// width less margins ((W - 10) / 3 - 10) and half its height ((H - 10) / 2 - 10), but not below the
/// smallest frame size (42 x 56) unless the rectangle was smaller already.
void cdc_FitFrameSizeToWindow(const zan_SPoint& iClientSize, zan_SRect& ioRect);
void cdc_FitFrameSizeToWindow(zan_HWND iWindow, zan_SRect& ioRect);
