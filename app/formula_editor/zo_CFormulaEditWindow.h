// zo_CFormulaEditWindow: the top-level window in which one formula is edited in math notation.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"
#include "framework/ui/zan_UiCodes.h"
#include "platform/zan_CWidgetGuard.h"

#include <memory>
#include <vector>

class zan_win_CEventLoop;
class zo_CFormula;
class zo_CFormulaEditFrame;
class zo_CFormulaEditMenuHandler;

/// A captioned, sizable window over the frame of the formula editor. While it exists its owner's
/// top-level window is disabled. OK, the close box and Alt+F4 accept (loop result 1, 'EDac' broadcast),
/// Cancel and Escape give 0; Apply broadcasts 'EDac' and stays open, or accepts in a modal edit. Accept,
/// Cancel and Close act once. A receiver of the 'EDac' of OK may refuse the formula (RefuseFormula): the
/// window then stays open for the user to correct it. The next window opens at the rectangle the last one
/// closed at.
class zo_CFormulaEditWindow : public zan_mfc_LWndDispatcher<zan_win_CWnd>,
                              public zan_MNotifier,
                              public zan_MReceiver {
public:
    static constexpr std::uint32_t kAccepted = zan_kEditAccepted;
    static constexpr int kMinimumWidth = 280;
    static constexpr int kMinimumHeight = 265 + 12;

    /// The least size for the button font in use: 280 by 277 with the normal font, grown in proportion
    /// with a larger one so that the buttons hold their titles. The first window of a run opens at it.
    [[nodiscard]] static zan_SPoint GetMinimumSize();

    /// The rectangle (screen coordinates) of the next window, and whether none was opened yet.
    static inline zan_SRect sWindowRect{0, 0, kMinimumWidth, kMinimumHeight};
    static inline bool sFirstOpen = true;

    /// A hidden window with the title whose owner is the top-level window of `iFrom` (none allowed).
    zo_CFormulaEditWindow(QWidget* iFrom, const zan_CString& iTitle);
    ~zo_CFormulaEditWindow() override;

    [[nodiscard]] static int CountOpenWindows() noexcept { return static_cast<int>(sOpenWindows.size()); }

    void SetEditedFormula(zo_CFormula* iFormula) noexcept { mFormula = iFormula; }
    void SetModal(bool iModal) noexcept { mIsModal = iModal; }
    /// Builds the frame over the client area, centres the first window of the run on its owner, shows.
    void Open();
    /// Runs a nested event loop until Accept or Cancel ends it: 1 accepted, 0 cancelled, -1 when the
    /// application quits meanwhile (the edit is then cancelled).
    int RunModalLoop();
    /// A copy of the edited expression; also after Close.
    void GetFormula(zo_CFormula& oFormula) const;

    void Accept();
    /// Called by a receiver of 'EDac' during OK: the edit goes on.
    void RefuseFormula() noexcept { mRefused = true; }
    void Cancel();
    void Apply();
    void Close();

    [[nodiscard]] zo_CFormulaEditFrame* GetFrameView() const noexcept { return mFrame.get(); }
    [[nodiscard]] zo_CFormulaEditMenuHandler* GetEditMenuHandler() const;
    [[nodiscard]] bool IsClosed() const noexcept { return mClosed; }
    [[nodiscard]] QWidget* GetDisabledOwner() const noexcept { return mDisabledOwner; }

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    bool HandleKeyMessage(const zan_win_SMessage& iMessage) override;
    bool HandleMouseMove(const zan_win_SMessage& iMessage) override;
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;
    [[nodiscard]] bool OnCloseRequest() override;
    void OnResized() override;
    /** Tab and Shift+Tab belong to the formula (its next and previous place): they never move the
     * toolkit's focus among the window's children, which took the first Tab of every window. */
    bool focusNextPrevChild(bool /*iNext*/) override { return false; }

private:
    void PrivEndLoop(int iResult);

    static inline std::vector<zo_CFormulaEditWindow*> sOpenWindows;

    std::unique_ptr<zo_CFormulaEditFrame> mFrame;
    zo_CFormula* mFormula = nullptr;
    zan_CWidgetGuard mDisabledOwner;
    bool mOwnerWasDisabled = false;
    /// The widgets that had the keys in the owner and the top-level window when the edit disabled them.
    zan_CWidgetGuard mOwnerFocus;
    zan_CWidgetGuard mTopFocus;
    /// The application's top-level window, disabled too when the owner is a window of its own.
    zan_CWidgetGuard mDisabledTop;
    bool mIsModal = false;
    bool mClosed = false;
    bool mEnded = false;
    bool mRefused = false;
    int mResult = 0;
    zan_win_CEventLoop* mLoop = nullptr;
};
