// zo_CToolbarWindow: the toolbar band's window: it paints the toolbar and routes the mouse to it.
#pragma once

#include "zo_CToolbarFrame.h"

#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"

#include <memory>

class zan_CEventDispatcher;

/// The 35-pixel window along the top of the main window's client area that holds the toolbar frame. It
/// spans the band's width; mouse presses inside the frame go through its event dispatcher, moves set the
/// cursor and the status text. A component tool pressed and dragged onto the page is placed where the
/// button is let go.
class zo_CToolbarWindow : public zan_mfc_LWndDispatcher<zan_win_CWnd> {
public:
    static constexpr int kHeight = 35;

    zo_CToolbarWindow();
    ~zo_CToolbarWindow() override;

    /// Becomes a child of the parent, 35 high and as wide as the parent, and makes its frame view.
    bool Create(QWidget* iParent);
    /// Makes the toolbar frame over the client rectangle and draws it; 1.
    int MakeFrameView();
    [[nodiscard]] zo_CToolbarFrame* GetToolbarFrame() const noexcept { return mFrameView.get(); }

    bool HandleMouseMove(const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;
    void resizeEvent(QResizeEvent* iEvent) override;

private:
    /// After a component tool's button was held and let go over another framework window (the page),
    /// that window gets the move and the release there: the button's tracker held the mouse meanwhile.
    void PrivHandOverRelease();

    std::unique_ptr<zan_CEventDispatcher> mEventDispatcher;
    std::unique_ptr<zo_CToolbarFrame> mFrameView;
};
