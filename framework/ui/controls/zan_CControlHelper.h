// zan_CControlHelper: the base of the helpers that bind a framework control to a native control window.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "platform/zan_win_SIntRect.h"
#include "platform/zan_win_UMessages.h"

class zan_CString;
class zan_CView;
class zan_win_CDeviceContext;

/// A notifier with the native window of the control it serves. A control window made by a helper is
/// entered under its handle, so code that holds only the handle reaches the helper (`FromWindow`).
class zan_CControlHelper : public zan_MNotifier {
public:
    zan_CControlHelper() = default;
    ~zan_CControlHelper() override;

    [[nodiscard]] zan_HWND GetWindow() const noexcept { return mWindow; }
    /// Sets the window and enters this helper under it (a previous window's entry goes).
    void SetWindow(zan_HWND iWindow);
    /// The helper of a control window, or none.
    [[nodiscard]] static zan_CControlHelper* FromWindow(zan_HWND iWindow);
    /// The framework view that the control shows; none by default.
    [[nodiscard]] virtual zan_CView* GetControlView() const { return nullptr; }

    [[nodiscard]] virtual int GetValue() = 0;
    [[nodiscard]] virtual int GetMinimum() { return 0; }
    [[nodiscard]] virtual int GetMaximum() { return 1; }
    virtual void GetText(zan_CString& oText);
    virtual void SetBounds(const zan_win_SIntRect& iBounds) = 0;
    virtual void SetValue(int iValue) = 0;
    virtual void SetValueAndPage(int iValue, int) { SetValue(iValue); }
    virtual void SetMinimum(int) {}
    virtual void SetMaximum(int) {}
    /// Hidden while the bounds change when it is shown, and shown again afterwards, also on failure.
    virtual void SetRange(int iMinimum, int iMaximum);
    virtual void SetText(const zan_CString&) {}
    [[nodiscard]] virtual bool IsShown() { return true; }
    virtual void Show(bool iShow) = 0;
    [[nodiscard]] virtual bool IsActive() { return true; }
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void DrawToDevice(zan_win_CDeviceContext&) {}
    [[nodiscard]] virtual const char* GetWindowClass() = 0;
    virtual zan_HWND CreateControlWindow(zan_HWND iParent, const zan_win_SIntPoint& iTopLeft,
                                         const zan_win_SIntPoint& iSize) = 0;

private:
    zan_HWND mWindow = nullptr;
};
