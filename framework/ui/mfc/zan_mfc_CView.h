// zan_mfc_CView: the document view window: a scrolling framework window that hosts component frames.
#pragma once

#include "framework/graphics/zan_SRect.h"
#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"
#include "platform/zan_win_CWnd.h"

#include <memory>

class zan_CUndoHistory;

/// The window that shows a document's page. It holds no view tree of its own: its frame container
/// (made once by `CreateFrameContainer`, which the application's view answers with its overlapping
/// container) lays out the component frames. Mouse events go to the frame under the point, keys and menu
/// events to the target frame (the frame last clicked or made the target); a command sent by a control
/// inside a frame first makes that frame the target. The window scrolls its page (line, page, thumb and
/// to a rectangle), paints the background around the frames, and serves Undo and Redo on the history.
class zan_mfc_CView : public zan_mfc_LWndDispatcher<zan_win_CWnd>, public cdc_MFrameDispatcherWnd {
public:
    explicit zan_mfc_CView(bool iAcceptsDrops, QWidget* iParent = nullptr);
    ~zan_mfc_CView() override;

    /// Makes the frame container for the client rectangle; called once, by `InitialUpdate`.
    [[nodiscard]] virtual std::unique_ptr<cdc_MFrameContainer>
    CreateFrameContainer(const zan_SRect& iClient) = 0;
    /// Makes the container (once) and registers for drops when the window accepts them.
    void InitialUpdate();

    [[nodiscard]] cdc_MFrameContainer* GetFrameContainer() override { return mFrameContainer.get(); }
    /// The container when its bounds hold the point, edges included.
    [[nodiscard]] cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override;
    [[nodiscard]] cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override;
    [[nodiscard]] zan_MEventFrame* GetTargetFrame() const noexcept { return mTargetFrame; }
    /// Makes the frame (one of the container's) the target of keys and menus.
    void SetTargetFrame(zan_MEventFrame* iFrame);

    // Scrolling, in logical units: the page is the total size, the position its offset in the window.
    void SetTotalSize(const zan_SPoint& iSize);
    [[nodiscard]] zan_SPoint GetTotalSize() const noexcept { return mTotalSize; }
    [[nodiscard]] zan_SPoint GetScrollOrigin() const noexcept { return mScrollPosition; }
    /// Scrolls by the amounts within the range; answers whether the position changed.
    bool ScrollByAmount(int iDx, int iDy);
    /// Scrolls so that the rectangle (window coordinates) lies inside the client area with a margin of 5.
    virtual void ScrollRectIntoView(const zan_SRect& iRect);
    /// After the position changed by the delta: the frames move by minus the delta (the container's
    /// business); the window is repainted.
    virtual void PageScrolled(const zan_SPoint&) {}

    /// The document's undo history; none by default.
    [[nodiscard]] virtual zan_CUndoHistory* GetUndoHistory() { return nullptr; }
    /// Greys the items outside the standard command range, then names and enables Undo and Redo.
    bool PrepareMenuBar(zan_CMenuBar* ioMenuBar) override;
    /// Undo and Redo on the history.
    bool DoMenuCommand(std::uint16_t iCommandId) override;
    void SetMenuBar(zan_CMenuBar* iMenuBar) noexcept { mMenuBar = iMenuBar; }
    [[nodiscard]] zan_CMenuBar* GetMenuBar() override { return mMenuBar; }

    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;
    /// The view's own scroll bars (no control) scroll the page; a control's command first makes the
    /// frame that holds the control the target, then goes to the control.
    bool HandleScrollMessage(const zan_win_SMessage& iMessage) override;
    [[nodiscard]] bool IsViewWindow() const override { return true; }
    [[nodiscard]] bool AcceptsDrops() const noexcept { return mAcceptsDrops; }

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;

private:
    bool PrivScrollByCode(bool iVertical, int iCode, int iThumb);

    std::unique_ptr<cdc_MFrameContainer> mFrameContainer;
    zan_MEventFrame* mTargetFrame = nullptr;
    zan_CMenuBar* mMenuBar = nullptr;
    zan_SPoint mTotalSize;
    zan_SPoint mScrollPosition;
    bool mAcceptsDrops;
};
