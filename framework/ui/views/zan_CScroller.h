// zan_CScroller: ties a horizontal and a vertical scroll info to the views they scroll.
#pragma once

#include "zan_CScrollInfo.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class zan_CView;
class zan_MScrollable;

/// Owns a scroll info per orientation (either may be none) and scrolls by lines, pages and to the ends.
class zan_CScroller {
public:
    zan_CScroller(std::unique_ptr<zan_CScrollInfo> iHorizontal, std::unique_ptr<zan_CScrollInfo> iVertical);
    zan_CScroller(const zan_CScroller&) = delete;
    zan_CScroller& operator=(const zan_CScroller&) = delete;
    virtual ~zan_CScroller();

    /// Adds the view to the infos of the bits (1 horizontal, 2 vertical); a view already held stays once.
    void AddScrollable(zan_CView* iView, std::uint32_t iBits);
    /// A scrollable view that goes away leaves the infos (its destructor calls this).
    void ForgetScrollable(const zan_MScrollable* iScrollable);
    [[nodiscard]] zan_CScrollInfo* GetInfo(std::int32_t iOrientation) const;
    /// One line or page in the direction (1 forward, 2 backward); answers whether the position changed.
    bool ScrollLine(std::int32_t iOrientation, std::int32_t iDirection);
    bool ScrollPage(std::int32_t iOrientation, std::int32_t iDirection);
    bool ScrollToStart(std::int32_t iOrientation);
    bool ScrollToEnd(std::int32_t iOrientation);
    /// Page Up, Page Down, Home and End scroll vertically; answers whether the position changed.
    virtual bool HandleKey(std::uint16_t iVirtualKey);

protected:
    /// After the position of an info changed.
    virtual void Scrolled(std::int32_t) {}

private:
    std::unique_ptr<zan_CScrollInfo> mHorizontal;
    std::unique_ptr<zan_CScrollInfo> mVertical;
    /// The scrollable views given to this scroller, each with its view; told when the scroller goes first.
    std::vector<std::pair<zan_MScrollable*, zan_CView*>> mScrollables;
};
