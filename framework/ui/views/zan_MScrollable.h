// zan_MScrollable: the mix-in of views that know the scroller scrolling them.
#pragma once

class zan_CScroller;

/// A view that records the scroller it was given to (`zan_CScroller::AddScrollable`); none until then.
class zan_MScrollable {
public:
    zan_MScrollable() = default;
    zan_MScrollable(const zan_MScrollable&) = delete;
    zan_MScrollable& operator=(const zan_MScrollable&) = delete;
    /// Leaves the scroller's infos, which would otherwise keep naming the view.
    virtual ~zan_MScrollable();

    [[nodiscard]] zan_CScroller* GetScroller() const noexcept { return mScroller; }
    void SetScroller(zan_CScroller* iScroller) noexcept { mScroller = iScroller; }

private:
    zan_CScroller* mScroller = nullptr;
};
