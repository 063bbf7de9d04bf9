// zan_CButtonNotification: the click of a button view, with the view's id and the click's modifiers.
#pragma once

#include "framework/ui/views/zan_CNotifierView.h"

#include "framework/core/zan_CNotification.h"

#include <cstdint>

/// `VwCh` from a clicked button: the button's view id and the modifiers of the click (8 = Control).
class zan_CButtonNotification : public zan_CNotification {
public:
    zan_CButtonNotification(std::uint32_t iViewId, std::uint32_t iModifiers)
        : zan_CNotification(zan_kViewChangedCode), mViewId(iViewId), mModifiers(iModifiers) {}
    [[nodiscard]] std::uint32_t GetViewId() const noexcept { return mViewId; }
    [[nodiscard]] std::uint32_t GetModifiers() const noexcept { return mModifiers; }

private:
    std::uint32_t mViewId;
    std::uint32_t mModifiers;
};
