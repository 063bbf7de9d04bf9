// cdc_COverlapFrameContainer: the frame container of a document page, where frames overlap.
#pragma once

#include "cdc_CFrameContainer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class zan_CMouseEvent;

/// The page's frames in a z-order (the frame list, bottom first), with one current frame and a selection
/// in the order frames were selected. Adding, removing, a real move and every resize broadcast `frms`;
/// selection, current-frame and z-order changes only invalidate what must be redrawn. A removed frame
/// always leaves the selection.
///
/// On the page, frames are drawn bottom first, each clipped to what no frame above covers, and a selected
/// frame wears a handle ring: a band 5 wide on the left, right and bottom and a grip strip 14 high on top.
/// A mouse down on a handle moves or resizes the frame through a tracker and posts one undoable move
/// command when the frame changed; a mouse down in a frame brings it to the front and makes it current
/// before the frame sees the event; with the move modifier (Alt, or Ctrl+Shift where the desktop takes
/// Alt+drag) a mouse down drags any frame by its body.
class cdc_COverlapFrameContainer : public cdc_CFrameContainer {
public:
    /// How far a selected frame's handle ring reaches beyond its rectangle.
    static constexpr double kHandleReachSide = 5.0;
    static constexpr double kHandleReachTop = 14.0;

    cdc_COverlapFrameContainer(zan_HWND iHostWindow, const zan_SRect& iBounds)
        : cdc_CFrameContainer(iHostWindow, iBounds) {}
    ~cdc_COverlapFrameContainer() override;

    [[nodiscard]] bool HoldsManyFrames() const override { return true; }
    /// Below the page's corner by the grip strip, which moves a frame.
    [[nodiscard]] zan_SPoint GetFrameCorner() const override {
        const zan_SPoint corner = GetPageCorner();
        return {corner.h, corner.v + kHandleReachTop};
    }
    /// Puts the frame on top and raises the page extent; neither selects it nor makes it current.
    void AddFrame(std::unique_ptr<zan_CComponentFrame> iFrame) override;
    std::unique_ptr<zan_CComponentFrame> RemoveFrame(zan_CComponentFrame& ioFrame) override;
    /// Hiding the current frame clears the current frame first.
    void ShowFrame(zan_CComponentFrame& ioFrame, bool iShow) override;
    void SetCurrentFrame(zan_CComponentFrame* iFrame) override;
    void ActivateCurrentFrame() override;
    void MoveFrameTo(zan_CComponentFrame& ioFrame, const zan_SPoint& iPoint) override;
    void SetFrameSize(zan_CComponentFrame& ioFrame, zan_SPoint& ioSize) override;
    /// The union of every frame's page rectangle, hidden ones included; all zeros without frames.
    [[nodiscard]] zan_SRect GetFramesBounds() const override;
    /// The frame regions of the visible frames and the handle rings of the selected ones.
    void GetFramesRegion(zan_CRegion& oRegion) const override;
    /// The frame's region less every visible frame above it and, for selected ones, their handle rings.
    void GetFrameClipRegion(const zan_CComponentFrame& iFrame, zan_CRegion& ioRegion) const override;

    [[nodiscard]] bool IsSelected(const zan_CComponentFrame* iFrame) const;
    [[nodiscard]] zan_CComponentFrame* GetFirstSelectedFrame() const;
    [[nodiscard]] const std::vector<zan_CComponentFrame*>& GetSelection() const noexcept {
        return mSelection;
    }
    void SelectFrame(zan_CComponentFrame& ioFrame);
    void DeselectFrame(zan_CComponentFrame& ioFrame);
    /// Selects every visible frame not yet selected, then deactivates and clears the current frame.
    void SelectAllFrames();
    void DeselectAllFrames();
    /// Puts the frame at the top of the z-order (when it is held and not there already) and invalidates it.
    void BringToFront(zan_CComponentFrame& ioFrame);
    /// The host window's forms: a held component frame to the front; made current and active.
    void BringFrameToFront(zan_MEventFrame& ioFrame) override;
    void SetActiveFrame(zan_MEventFrame& ioFrame) override;
    /// Puts every live native child window registered for the frame above its siblings.
    static void RaiseNativeWindows(const zan_CComponentFrame& iFrame);
    /// The frame's rectangle grown by the reach of its handle ring (window coordinates).
    [[nodiscard]] static zan_SRect HandleBounds(const zan_CComponentFrame& iFrame);

    /// Handle codes: 0 none; 1 and 3 (top edge and its middle) move; 2, 4, 8, 10 the corners from the top
    /// left, 5, 7, 11 the right, bottom and left edges and 6, 9, 12 their middles resize.
    static constexpr double kHandleThickness = 14.0;
    static constexpr double kHandleArmLength = 25.0;

    /// Draws the visible frames whose reach meets the canvas bounds, bottom first; on screen each is
    /// clipped to its visible part (its native child windows too), selected ones get their marks and the
    /// canvas is shifted back by the viewport origin; on a printer neither.
    void DrawFrames(zan_CCanvas& ioCanvas) override;
    /// The handle ring (filled with the button-face colour), the two rounded outlines and the grip lines.
    virtual void DrawSelection(zan_CCanvas& ioCanvas, const zan_CComponentFrame& iFrame);
    /// The handle code of the point (window coordinates): the frame's own answer first, else the code of
    /// the handle zones when the point lies in the handle ring; whether or not the frame is selected.
    [[nodiscard]] std::int32_t HitHandle(const zan_SPoint& iPoint, const zan_CComponentFrame& iFrame) const;
    /// The handle ring: the frame's rectangle grown by the reach of the handles, less the rectangle.
    void GetHandleRegion(const zan_CComponentFrame& iFrame, zan_CRegion& oRegion) const;
    /// Invalidates the handle ring and the band from 1 outside to 2 inside the frame's edges.
    void InvalidateSelectionMarks(const zan_CComponentFrame& iFrame);
    /// Invalidates the bounding rectangle of the handle ring.
    void InvalidateHandleBounds(const zan_CComponentFrame& iFrame);
    /// Sets the cursor of an accepted handle under the point (window coordinates), or the move cursor
    /// while the move modifier is held; answers whether it set one.
    bool AdjustCursor(const zan_SPoint& iPoint);
    [[nodiscard]] bool ClaimsHover(const zan_SPoint& iPoint) override { return AdjustCursor(iPoint); }
    /// A mouse down on a handle tracks it; an event inside a frame goes to the topmost such frame (with the
    /// move modifier a mouse down drags it instead); a mouse down on the empty page clears the current
    /// frame and a context-menu click there shows the page menu. The point is in window coordinates.
    bool DispatchToFrameAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                           const zan_SPoint& iPoint) override;
    /// A mouse down or context-menu event first brings the frame to the front and makes it current.
    bool DispatchToFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                         zan_CComponentFrame* iFrame) override;
    /// Moves (codes 1, 3) or resizes (2, 4-12) the frame by the handle; answers whether it changed.
    bool TrackHandle(const zan_CMouseEvent& iEvent, zan_CComponentFrame& ioFrame, std::int32_t iCode);
    /// Drags the frame to a new place; when it moved, posts the move command. Answers whether it moved.
    virtual bool DragFrameLocation(zan_CComponentFrame& ioFrame, const zan_CMouseEvent& iEvent);
    /// Drags the handle; when the frame changed, posts the resize command. Answers whether it changed.
    virtual bool DragFrameSize(zan_CComponentFrame& ioFrame, const zan_CMouseEvent& iEvent,
                               std::int32_t iCode);
    /// With a page event handler: the point (window coordinates) becomes the pending insert position in
    /// page coordinates and the handler's chain is offered the event. Answers whether it was handled.
    bool ShowPageContextMenu(const zan_CMouseEvent& iEvent, const zan_SPoint& iPoint);
    /// Alt is held, or Ctrl and Shift together (for desktops whose window manager takes Alt+drag).
    [[nodiscard]] static bool IsMoveModifierDown();
    /// The move modifier is held for a press at the point of the frame: Alt, or Ctrl and Shift where the
    /// frame's views do not take that click themselves (a plot shrinks with it).
    [[nodiscard]] static bool IsMoveModifierDownAt(zan_CComponentFrame& ioFrame, const zan_SPoint& iPoint);

private:
    void PrivDrawFrames(zan_CCanvas& ioCanvas, bool iPrinting);
    bool PrivDragFrame(zan_CComponentFrame& ioFrame, const zan_CMouseEvent& iEvent, std::int32_t iCode);
    void PrivInvalidateFrameArea(const zan_CComponentFrame& iFrame);
    void PrivInvalidateSelectionMarks(const zan_CComponentFrame& iFrame);
    void PrivRaiseExtent(const zan_SRect& iPageRect) {
        mPageExtent.h = std::max(mPageExtent.h, iPageRect.right);
        mPageExtent.v = std::max(mPageExtent.v, iPageRect.bottom);
    }

    std::vector<zan_CComponentFrame*> mSelection;
};
