// zan_CScrollBarScroller: a scroller whose infos drive scroll bars and follow their requests.
#pragma once

#include "framework/ui/views/zan_CScroller.h"

#include "framework/core/zan_MReceiver.h"

class zan_CScrollBar;

/// A scroller with a scroll bar per orientation: the bars show their infos' range, position and page,
/// and the user's requests on a bar scroll the info of its orientation.
class zan_CScrollBarScroller : public zan_CScroller, public zan_MReceiver {
public:
    zan_CScrollBarScroller(std::unique_ptr<zan_CScrollInfo> iHorizontal,
                           std::unique_ptr<zan_CScrollInfo> iVertical);
    ~zan_CScrollBarScroller() override;

    /// Attaches the bar (replacing the previous one), updates it and follows its requests.
    void SetHorizontalBar(zan_CScrollBar* iBar) { PrivSetBar(1, iBar); }
    void SetVerticalBar(zan_CScrollBar* iBar) { PrivSetBar(2, iBar); }
    [[nodiscard]] zan_CScrollBar* GetBar(std::int32_t iOrientation) const;
    /// Sets each bar's range, position and page from its info.
    void UpdateBars();
    void ReceiveNotification(zan_CNotification& ioNotification) override;

protected:
    void Scrolled(std::int32_t) override { UpdateBars(); }

private:
    void PrivSetBar(std::int32_t iOrientation, zan_CScrollBar* iBar);
    void PrivUpdateBar(std::int32_t iOrientation);

    zan_CScrollBar* mHorizontalBar = nullptr;
    zan_CScrollBar* mVerticalBar = nullptr;
};
