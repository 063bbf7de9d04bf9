// zan_ScrollByWheel: the mouse wheel over a frame scrolls the scroller around the view under the pointer.
#include "zan_UWheelScrolling.h"

#include "zan_CScroller.h"
#include "zan_CScrollerView.h"
#include "framework/ui/zan_MEventFrame.h"

#include "platform/zan_win_UMessages.h"

#include <algorithm>
#include <cstdlib>

bool zan_ScrollByWheel(zan_MEventFrame& ioFrame, const zan_SPoint& iWindowPoint, std::int32_t iRotation) {
    if (iRotation == 0)
        return false;
    for (auto* view = dynamic_cast<zan_CView*>(ioFrame.HandlerAt(ioFrame.WindowToFrame(iWindowPoint)));
         view != nullptr; view = view->GetSuperView()) {
        auto* scrollerView = dynamic_cast<zan_CScrollerView*>(view);
        zan_CScroller* scroller = scrollerView != nullptr ? scrollerView->GetScroller() : nullptr;
        if (scroller == nullptr || scroller->GetInfo(2) == nullptr)
            continue;
        const std::int32_t lines =
            std::max<std::int32_t>(1, 3 * std::abs(iRotation) / zan_win_UMessages::kWheelDelta);
        const std::int32_t direction = iRotation > 0 ? 2 : 1;
        bool moved = false;
        for (std::int32_t i = 0; i < lines; ++i) {
            if (!scroller->ScrollLine(2, direction))
                break;
            moved = true;
        }
        // A scroller already at its end in that direction leaves the turn to what lies around it (the
        // page), so that the wheel never stays caught over a table.
        if (moved)
            return true;
    }
    return false;
}
