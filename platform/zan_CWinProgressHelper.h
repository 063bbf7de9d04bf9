// zan_CWinProgressHelper: the window of a progress dialog: status line, Cancel button and progress bar.
#pragma once

#include "framework/core/zan_CString.h"

#include <chrono>
#include <cstdint>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;
class zan_CProgressDialog;

/// The modeless window of a zan_CProgressDialog (its owner, not owned): made by Create, destroyed by a
/// cancel or with the helper. Every call that addresses the window does nothing and answers 0 while it
/// does not exist; the status text is kept even then and goes into the window once it exists.
class zan_CWinProgressHelper {
public:
    /// Control ids of the window's parts.
    static constexpr int kStatusId = 4100;
    static constexpr int kProgressId = 4099;

    zan_CWinProgressHelper(zan_CProgressDialog* iOwner, QWidget* iParent);
    ~zan_CWinProgressHelper();
    zan_CWinProgressHelper(const zan_CWinProgressHelper&) = delete;
    zan_CWinProgressHelper& operator=(const zan_CWinProgressHelper&) = delete;

    /// Makes and shows the window titled "Progress": status text, Cancel, and a bar of range 0 to 100,
    /// step 10, position 0. Nothing when it exists.
    void Create();
    /// The window, or null.
    [[nodiscard]] QDialog* GetSafeHandle() const noexcept;
    /// The progress bar while the window exists, else null.
    [[nodiscard]] QProgressBar* GetProgressControl() const noexcept;
    [[nodiscard]] const zan_CString& GetStatusText() const noexcept { return mStatusText; }

    void SetTitle(const zan_CString& iTitle);
    void SetStatusText(const zan_CString& iText);
    void SetRange(std::int32_t iLow, std::int32_t iHigh);
    /// Moves the position by n within the range; answers the previous position.
    std::int32_t OffsetPosition(std::int32_t iDelta);
    /// Answers the previous step.
    std::int32_t SetStep(std::int32_t iStep);
    /// Advances by the step, starting over from the low end past the high end; answers the previous
    /// position.
    std::int32_t StepIt();

    /// Cancel or Escape: the owner's Abort, then the window is destroyed.
    void OnCancel();

private:
    class CWindow;

    void PrivDestroyWindow();
    /// At least 243 dialog units wide, and as wide as the title, the status text and Cancel need.
    void PrivFitWidth();
    /// Shows the position on the bar when asked, at either end, once it moved a 16th of the range away
    /// from what the bar shows, or a 128th when the bar last took a position 16 ms ago or more; the bar
    /// paints at the next event pass.
    void PrivShowPosition(bool iNow);

    zan_CProgressDialog* mOwner;
    QWidget* mParent;
    zan_CString mStatusText;
    CWindow* mWindow = nullptr;
    QLabel* mStatus = nullptr;
    QProgressBar* mBar = nullptr;
    std::int32_t mStep = 10;
    /// The position, which the bar shows within a 16th of its range.
    std::int32_t mPosition = 0;
    std::chrono::steady_clock::time_point mShownAt;
};
