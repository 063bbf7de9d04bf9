// zan_CControl: a view shown by a native control, reached through its control helper.
#pragma once

#include "zan_CControlHelper.h"
#include "framework/ui/views/zan_CView.h"

#include "framework/core/zan_MNotifier.h"

#include <cstdint>
#include <memory>

/// The native-control view: a view and a notifier whose look and input belong to a native control
/// window, reached only through the control helper it owns. While the view is visible, activation and
/// deactivation reach the helper; drawing the view asks the helper to draw the control into the
/// canvas's device (printing and off-screen drawing). It keeps two values for its subclasses.
class zan_CControl : public zan_CView, public zan_MNotifier {
public:
    zan_CControl(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId,
                 std::int32_t iValue1 = 0, std::int32_t iValue2 = 0);
    /// Deletes the helper (and so the control window) before the view goes.
    ~zan_CControl() override;

    [[nodiscard]] zan_CControlHelper* GetHelper() const noexcept { return mHelper.get(); }
    [[nodiscard]] std::int32_t GetValue1() const noexcept { return mValue1; }
    [[nodiscard]] std::int32_t GetValue2() const noexcept { return mValue2; }

    void Activated() override;
    void Deactivated() override;
    void Draw(zan_CCanvas& ioCanvas) override;

protected:
    /// Takes the helper (replacing any earlier one).
    void SetHelper(std::unique_ptr<zan_CControlHelper> iHelper) { mHelper = std::move(iHelper); }

private:
    std::unique_ptr<zan_CControlHelper> mHelper;
    std::int32_t mValue1;
    std::int32_t mValue2;
};
