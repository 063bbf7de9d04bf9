// zan_CProgressDialog: the modeless progress window of a long operation, with its Cancel.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "zan_PlatformCodes.h"

#include <cstdint>
#include <memory>

class QDialog;
class zan_CWinProgressHelper;

/// A long operation owns one, shows it, sets its title, status, range and step, advances it, and calls
/// PumpMessages between steps so that it repaints and its Cancel (or Escape) works. Cancelling stops
/// nothing by itself: the dialog broadcasts 'Pstp' once and closes, and the operation, listening for the
/// code, stops. The calls that address the window do nothing and answer 0 while it does not exist.
class zan_CProgressDialog : public zan_MNotifier {
public:
    zan_CProgressDialog();
    ~zan_CProgressDialog() override;

    void Show();
    [[nodiscard]] QDialog* GetWindowHandle() const noexcept;
    [[nodiscard]] zan_CWinProgressHelper& GetHelper() const noexcept { return *mWindow; }

    void SetTitle(const zan_CString& iTitle);
    /// Stored even while the window does not exist.
    void SetStatusText(const zan_CString& iText);
    /// The range keeps its full 32-bit bounds.
    void SetRange(std::int32_t iLow, std::int32_t iHigh);
    std::int32_t OffsetPosition(std::int32_t iDelta);
    std::int32_t SetStep(std::int32_t iStep);
    std::int32_t StepIt();

    /// Handles what is waiting and returns without waiting: input for the progress window goes to it
    /// (Cancel, Escape, Tab); input for every other window is dropped; queued commands of the other windows
    /// wait until the operation's loop is done; anything else (painting, timers) is handled.
    void PumpMessages();
    /// Broadcasts 'Pstp'.
    void Abort();

private:
    std::unique_ptr<zan_CWinProgressHelper> mWindow;
};
