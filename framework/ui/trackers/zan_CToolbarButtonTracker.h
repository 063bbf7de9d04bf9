// zan_CToolbarButtonTracker: keeps the program going while a toolbar button is held.
#pragma once

#include "zan_CInWindowTracker.h"

class zan_CToolbarButtonView;

/// Tracks a held toolbar button: while the mouse is held, pending work of other windows goes on (the
/// tracking loop's wait dispatches it) and the window under the pointer is sent its moves; the end always
/// releases the button. Tracking stops at once when something dispatched meanwhile destroys the button.
class zan_CToolbarButtonTracker : public zan_CInWindowTracker {
public:
    explicit zan_CToolbarButtonTracker(zan_CToolbarButtonView& iButton);
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint&, const zan_SPoint&) override { return true; }
    [[nodiscard]] zan_CToolbarButtonView* GetButton() const;

private:
    /// Sends a mouse move to the window under the pointer when that is another window and the pointer has
    /// moved since the last one sent.
    void PrivForwardMove();

    zan_HWND mMovedWindow = nullptr;
    zan_win_SIntPoint mMovedTo{};
};
