// The notification that a plotted value or function, or its view, was added or removed.
#pragma once

#include "framework/core/zan_CNotification.h"
#include "zo_GraphsCodes.h"

#include <cstdint>

/** 'WNwa' or 'WNwr' with the widget concerned (none from a plot model) and its index in its owner's list. */
class zo_CWidgetNotification : public zan_CNotification {
public:
    zo_CWidgetNotification(std::uint32_t iCode, void* iWidget, std::int16_t iIndex)
        : zan_CNotification(iCode), mWidget(iWidget), mIndex(iIndex) {}

    [[nodiscard]] void* GetWidget() const { return mWidget; }
    [[nodiscard]] std::int16_t GetIndex() const { return mIndex; }

private:
    void* mWidget;
    std::int16_t mIndex;
};
