// zan_mfc_CView: the document view window: a scrolling framework window that hosts component frames.
#pragma once

#include "framework/graphics/zan_SRect.h"
#include "framework/ui/cdc_MContainerDropHandler.h"
#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"
#include "platform/zan_win_CWnd.h"

#include <memory>

class zan_CCanvas;
class zan_CUndoHistory;
class zan_MComponentOwner;
class zan_mfc_COleDropTarget;

/// The window that shows a document's page. It holds no view tree of its own: its frame container
/// (made once by `CreateFrameContainer`, which the application's view answers with its overlapping
/// container) lays out, hit-tests and draws the component frames and keeps the target frame. Mouse events
/// go to the frame under the point, keys and menu events to the target frame, activation to every frame;
/// a command or scroll message sent by a control inside a frame first makes that frame the target. The
/// window scrolls its page (line, page, thumb and to a rectangle), paints the frames and then the
/// background around them, registers its drop target, and serves Undo and Redo on its document's history.
class zan_mfc_CView : public zan_mfc_LWndDispatcher<zan_win_CWnd>, public cdc_MFrameDispatcherWnd {
public:
    explicit zan_mfc_CView(bool iAcceptsDrops, QWidget* iParent = nullptr);
    /// Deletes the container, then the drop target.
    ~zan_mfc_CView() override;

    /// Makes the frame container for the client rectangle; called once, by `InitialUpdate`.
    [[nodiscard]] virtual std::unique_ptr<cdc_MFrameContainer>
    CreateFrameContainer(const zan_SRect& iClient) = 0;
    /// The drop handling of the container's frames that the drop target serves; none by default, and
    /// then the window takes no drops.
    [[nodiscard]] virtual std::unique_ptr<cdc_MContainerDropHandler> CreateDropHandler() { return nullptr; }
    /// Makes the container (once) and, when the window accepts drops, its drop target.
    void InitialUpdate();

    [[nodiscard]] cdc_MFrameContainer* GetFrameContainer() override { return mFrameContainer.get(); }
    /// The container when its bounds hold the point, edges included.
    [[nodiscard]] cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override;
    [[nodiscard]] cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override;
    /// The container's target frame; none without a container.
    [[nodiscard]] virtual zan_MEventFrame* GetTargetFrame() const;
    /// Makes the frame (one of the container's) the target of keys and menus.
    void SetTargetFrame(zan_MEventFrame* iFrame);
    [[nodiscard]] zan_mfc_COleDropTarget* GetDropTarget() const noexcept { return mDropTarget.get(); }

    // Scrolling, in logical units: the page is the total size, the position its offset in the window.
    void SetTotalSize(const zan_SPoint& iSize);
    [[nodiscard]] zan_SPoint GetTotalSize() const noexcept { return mTotalSize; }
    [[nodiscard]] virtual zan_SPoint GetScrollOrigin() const { return mScrollPosition; }
    /// Scrolls by the amounts within the range; answers whether the position changed.
    bool ScrollByAmount(int iDx, int iDy);
    /// Scrolls so that the rectangle (window coordinates) lies inside the client area with a margin of 5.
    virtual void ScrollRectIntoView(const zan_SRect& iRect);
    /// After the position changed by the delta: the frames move by minus the delta (the container's
    /// business); the window is repainted.
    virtual void PageScrolled(const zan_SPoint&) {}

    /// The document shown: this window's, else that of the nearest enclosing document view window
    /// that has one; none at the end of the chain.
    [[nodiscard]] virtual zan_MComponentOwner* FindDocument() const;
    void SetDocument(zan_MComponentOwner* iDocument) noexcept { mDocument = iDocument; }
    /// The undo history of the document found; none without one.
    [[nodiscard]] virtual zan_CUndoHistory* GetUndoHistory();
    /// Greys the items outside the standard command range, then names and enables Undo and Redo.
    bool PrepareMenuBar(zan_CMenuBar* ioMenuBar) override;
    /// Undo and Redo on the history.
    bool DoMenuCommand(std::uint16_t iCommandId) override;
    void SetMenuBar(zan_CMenuBar* iMenuBar) noexcept { mMenuBar = iMenuBar; }
    [[nodiscard]] zan_CMenuBar* GetMenuBar() override { return mMenuBar; }

    /// Activation messages go to every frame as event kind 14; the platform's handling continues.
    bool HandleActivateMessage(const zan_win_SMessage& iMessage) override;
    /// Through the override frame when there is one, else to the container's target frame.
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;
    /// The event to one frame, through the container that holds it.
    virtual bool DispatchEventToFrame(int iKind, const zan_win_SMessage& iMessage, zan_MEventFrame* iFrame);
    /// The event to every frame of the container.
    virtual bool BroadcastEvent(int iKind, const zan_win_SMessage& iMessage);
    /// Events of the override frame; not handled here.
    virtual bool DispatchToOverrideFrame(int, const zan_win_SMessage&, zan_MEventFrame*) { return false; }
    /// The view's own scroll bars (no control) scroll the page; a control's message first makes the
    /// frame that holds the control the target, then goes to the control, and what the control leaves
    /// goes to that frame as event kind 16.
    bool HandleScrollMessage(const zan_win_SMessage& iMessage) override;
    [[nodiscard]] bool IsViewWindow() const override { return true; }
    [[nodiscard]] bool AcceptsDrops() const noexcept { return mAcceptsDrops; }

    /// Draws the frames through the container (moved by the scroll origin when printing), takes the area
    /// they cover out of the clip on the screen, then paints the background.
    virtual void OnDraw(zan_CCanvas& ioCanvas);
    /// Fills the canvas's bounds with the window colour; nothing when printing.
    virtual void DrawBackground(zan_CCanvas& ioCanvas);

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;

private:
    bool PrivScrollByCode(bool iVertical, int iCode, int iThumb);

    std::unique_ptr<zan_mfc_COleDropTarget> mDropTarget;
    std::unique_ptr<cdc_MFrameContainer> mFrameContainer;
    zan_MComponentOwner* mDocument = nullptr;
    zan_CMenuBar* mMenuBar = nullptr;
    zan_SPoint mTotalSize;
    zan_SPoint mScrollPosition;
    bool mAcceptsDrops;
};
