// zan_CPrivWinScrollBarHelper: the native scroll bar control of a scroll bar view.
#pragma once

#include "framework/ui/controls/zan_CControlHelper.h"

#include <memory>

class QScrollBar;
class zan_CScrollBar;
class zan_win_CWnd;

/// A toolkit scroll bar in a framework window of its own (the control window, which carries the handle
/// and answers the helper through `FromWindow`), a child of the view's window. The user's actions become
/// the view's scroll requests: line and page steps, thumb tracking and the final thumb position.
class zan_CPrivWinScrollBarHelper : public zan_CControlHelper {
public:
    explicit zan_CPrivWinScrollBarHelper(zan_CScrollBar* iView);
    ~zan_CPrivWinScrollBarHelper() override;

    [[nodiscard]] int GetValue() override;
    [[nodiscard]] int GetMinimum() override;
    [[nodiscard]] int GetMaximum() override;
    void SetBounds(const zan_win_SIntRect& iBounds) override;
    void SetValue(int iValue) override;
    void SetValueAndPage(int iValue, int iPage) override;
    void SetMinimum(int iMinimum) override;
    void SetMaximum(int iMaximum) override;
    void SetRange(int iMinimum, int iMaximum) override;
    [[nodiscard]] bool IsShown() override;
    void Show(bool iShow) override;
    [[nodiscard]] const char* GetWindowClass() override { return "zan_SCROLLBAR"; }
    zan_HWND CreateControlWindow(zan_HWND iParent, const zan_win_SIntPoint& iTopLeft,
                                 const zan_win_SIntPoint& iSize) override;
    /// The toolkit bar (tests drive it).
    [[nodiscard]] QScrollBar* GetScrollBar() const noexcept { return mBar; }
    [[nodiscard]] zan_CScrollBar* GetView() const noexcept { return mView; }
    [[nodiscard]] zan_CView* GetControlView() const override;

private:
    zan_CScrollBar* mView;
    std::unique_ptr<zan_win_CWnd> mHost;
    QScrollBar* mBar = nullptr;
};

/// The native helper of a scroll bar view.
[[nodiscard]] std::unique_ptr<zan_CControlHelper> zan_MakeScrollBarHelper(zan_CScrollBar* iView);
