// zo_mfc_CAboutBoxWindow: the about box: a borderless window centred over the main window, run modally.
#pragma once

#include "zo_CAboutBoxFrame.h"

#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"

#include "platform/zan_CWidgetGuard.h"

#include <QTimer>

#include <memory>

class QEventLoop;
class zan_CEventDispatcher;

/// The about box window: borderless, the size of the about picture, centred on its owner's rectangle
/// (also when that leaves it partly off the screen), with the owner disabled while it is open. A left
/// click or double click anywhere, any key press or closing the window ends it; right and middle clicks,
/// the Alt key alone, keys pressed with Alt held and F10 do nothing. While it runs its own loop, idle time
/// steps the program's idle tasks, the about box animations among them.
class zo_mfc_CAboutBoxWindow : public zan_mfc_LWndDispatcher<zan_win_CWnd> {
public:
    static constexpr std::uint32_t kWindowId = 0x61626F78; // 'abox'

    /// The window for the owner (none allowed); disables the owner's top-level window while it is open.
    explicit zo_mfc_CAboutBoxWindow(QWidget* iOwner);
    ~zo_mfc_CAboutBoxWindow() override;

    /// Shows the about box over the owner until it closes; true when its loop ended with a non-zero
    /// result (closing gives 1).
    static bool RunModal(QWidget* iOwner, zo_CAboutBoxFrame::SAnimationSources iSources = {});
    /// The width and height of the about picture.
    [[nodiscard]] static zan_SPoint GetPictureSize();

    /// Centres the window on the owner's rectangle, builds the root view and shows the window.
    virtual bool Open();
    void StartAnimations(zo_CAboutBoxFrame::SAnimationSources iSources = {});
    /// Runs the modal loop until the window ends it; answers the loop's result.
    int RunModalLoop();
    /// Ends the modal loop with the result.
    void EndModalLoop(int iResult);
    /// Enables and activates the owner again and takes the window down.
    void Close();

    [[nodiscard]] zo_CAboutBoxFrame* GetRootView() const noexcept { return mRootView.get(); }
    [[nodiscard]] bool IsClosed() const noexcept { return mClosed; }
    [[nodiscard]] int GetResult() const noexcept { return mResult; }
    [[nodiscard]] QWidget* GetOwnerWindow() const noexcept { return mOwnerWindow; }

    bool HandleMouseMessage(const zan_win_SMessage& iMessage) override;
    bool HandleKeyMessage(const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;
    void closeEvent(QCloseEvent* iEvent) override;
    /// Takes the key presses that would be system keys (any key with Alt held but not Ctrl, and F10)
    /// before they become key-downs, so that they leave the box open.
    bool event(QEvent* iEvent) override;

private:
    void PrivEnd();
    void PrivKickIdle();

    std::unique_ptr<zo_CAboutBoxFrame> mRootView;
    std::unique_ptr<zan_CEventDispatcher> mEventDispatcher;
    QWidget* mOwnerWindow = nullptr;
    bool mOwnerDisabled = false;
    /// The owner's widget that had the keys when the box disabled it.
    zan_CWidgetGuard mOwnerFocus;
    bool mClosed = false;
    int mResult = 0;
    QEventLoop* mLoop = nullptr;
    QTimer mIdleTimer;
};
