// zan_mfc_CView: the document view window: a scrolling framework window that hosts component frames.
#pragma once

#include "framework/graphics/zan_SRect.h"
#include "framework/ui/mfc/zan_mfc_LFrameDispatcherWnd.h"
#include "platform/zan_win_CWnd.h"

#include <memory>

class zan_CUndoHistory;
class zan_MComponentOwner;

/// The window that shows a document's page. It holds no view tree of its own: its frame container
/// (made once by `CreateFrameContainer`, which the application's view answers with its overlapping
/// container) lays out, hit-tests and draws the component frames and keeps the target frame. Mouse events
/// go to the frame under the point, keys and menu events to the target frame, activation to every frame;
/// a command or scroll message sent by a control inside a frame first makes that frame the target. The
/// window scrolls its page (line, page, thumb and to a rectangle), paints the frames and then the
/// background around them, registers its drop target, and serves Undo and Redo on its document's history.
class zan_mfc_CView : public zan_mfc_LFrameDispatcherWnd<zan_win_CWnd> {
public:
    explicit zan_mfc_CView(bool iAcceptsDrops, QWidget* iParent = nullptr);
    /// Deletes the container (the template then deletes the drop target).
    ~zan_mfc_CView() override;

    /// Makes the container (once) and, when the window accepts drops, its drop target.
    void InitialUpdate();

    [[nodiscard]] cdc_MFrameContainer* GetFrameContainer() override { return mFrameContainer.get(); }
    /// The container when its bounds hold the point, edges included.
    [[nodiscard]] cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override;
    [[nodiscard]] cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override;
    /// Makes the frame (one of the container's) the target of keys and menus.
    void SetTargetFrame(zan_MEventFrame* iFrame);

    // Scrolling, in logical units: the page is the total size, the position its offset in the window.
    void SetTotalSize(const zan_SPoint& iSize);
    [[nodiscard]] zan_SPoint GetTotalSize() const noexcept { return mTotalSize; }
    [[nodiscard]] zan_SPoint GetScrollOrigin() const override { return mScrollPosition; }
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

    /// The view's own scroll bars (no control) scroll the page; a control's message goes the template's
    /// way.
    bool HandleScrollMessage(const zan_win_SMessage& iMessage) override;
    [[nodiscard]] bool IsViewWindow() const override { return true; }
    /// A drag held near the view's edge scrolls it (trackers and drops alike).
    [[nodiscard]] bool CanDragScroll() const override { return true; }
    /// A line step for each direction the code names (low byte horizontal, high byte vertical, 0xFF
    /// neither), or only whether the page would move.
    bool ScrollByCode(std::uint16_t iCode, bool iDoScroll) override;

private:
    bool PrivScrollByCode(bool iVertical, int iCode, int iThumb);
    /// The scroll position moved by the amounts and kept within the page.
    [[nodiscard]] zan_SPoint PrivScrolledBy(int iDx, int iDy) const;
    /// The line step along one direction: a tenth of the scroll bar's page, itself a tenth of the total.
    [[nodiscard]] static int PrivLineStep(double iTotal);

    std::unique_ptr<cdc_MFrameContainer> mFrameContainer;
    zan_MComponentOwner* mDocument = nullptr;
    zan_CMenuBar* mMenuBar = nullptr;
    zan_SPoint mTotalSize;
    zan_SPoint mScrollPosition;
};
