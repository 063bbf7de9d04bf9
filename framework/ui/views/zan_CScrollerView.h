// zan_CScrollerView: shows one scrolled view with scroll bars along the bottom and right edges.
#pragma once

#include "zan_CScrollInfo.h"
#include "zan_CSuperView.h"

#include <cstdint>
#include <memory>

class zan_CScrollBar;
class zan_CScroller;

/// A super view that shows its scrolled view (one of its subviews) and puts a scroll bar on the bottom
/// (bit 0 of the bars) and the right (bit 1) while the scrolled view's extent does not fit; the scrolled
/// view gets the room the shown bars leave. The infos, the scroller and the bars are made when the tree
/// is built; the scroller is owned, the bars and the scrolled view are subviews.
class zan_CComponentFrame;

class zan_CScrollerView : public zan_CSuperView {
public:
    /// Registers the native windows of the scroller view's bars as windows of the frame view with the
    /// component container, for as long as it lives; bars the scroller view makes again are registered in
    /// place of the old ones.
    class ScrollBarRegistration {
    public:
        ScrollBarRegistration(zan_CView* iFrameView, zan_CScrollerView& ioScrollerView);
        ~ScrollBarRegistration();
        ScrollBarRegistration(const ScrollBarRegistration&) = delete;
        ScrollBarRegistration& operator=(const ScrollBarRegistration&) = delete;

    private:
        friend class zan_CScrollerView;
        void PrivRegister();
        void PrivUnregister();

        zan_CComponentFrame* mFrame = nullptr;
        zan_CScrollerView* mScrollerView = nullptr;
        zan_HWND mHorizontal = nullptr;
        zan_HWND mVertical = nullptr;
    };

    zan_CScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      std::unique_ptr<zan_CScrollInfo> iHorizontal,
                      std::unique_ptr<zan_CScrollInfo> iVertical);
    zan_CScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      std::uint32_t iBars);
    ~zan_CScrollerView() override;

    /// Keeps the view (a subview already), fixes its binding and attaches it to the scroller.
    virtual void SetScrolledView(zan_CView* iView);
    [[nodiscard]] virtual zan_CView* GetScrolledView() const { return mScrolledView; }
    [[nodiscard]] virtual std::unique_ptr<zan_CScrollInfo> CreateHorizontalScrollInfo();
    [[nodiscard]] virtual std::unique_ptr<zan_CScrollInfo> CreateVerticalScrollInfo();
    [[nodiscard]] virtual std::unique_ptr<zan_CScroller>
    CreateScroller(std::unique_ptr<zan_CScrollInfo> iHorizontal, std::unique_ptr<zan_CScrollInfo> iVertical);
    /// (11, 11): the vertical bar's width and the horizontal bar's height.
    [[nodiscard]] virtual zan_SPoint GetScrollBarSizes() const { return zan_SPoint(11.0, 11.0); }
    virtual void CreateScrollBars();
    virtual void AttachScrolledView();
    /// Shows the bars the extent needs and gives the scrolled view the rest.
    virtual void LayoutScrollBars();
    /// The scroller view's extent: the scrolled view's plus the shown bars.
    virtual void UpdateExtent();
    /// Scrolls each info whose position lies past its end back to the end, so that content that shrank
    /// under a view scrolled towards its end stays in sight.
    virtual void KeepPositionsInRange();

    void CreateSubViews() override;
    void Initialize() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    bool SubViewExtentChanged(zan_CView* iView) override;

    [[nodiscard]] zan_CScroller* GetScroller() const noexcept { return mScroller.get(); }
    [[nodiscard]] bool IsHorizontalBarShown() const noexcept {
        return mHorizontalBar != nullptr && mHorizontalBarNeeded;
    }
    [[nodiscard]] bool IsVerticalBarShown() const noexcept {
        return mVerticalBar != nullptr && mVerticalBarNeeded;
    }
    [[nodiscard]] zan_CScrollBar* GetHorizontalBar() const noexcept { return mHorizontalBar; }
    [[nodiscard]] zan_CScrollBar* GetVerticalBar() const noexcept { return mVerticalBar; }

protected:
    /// The info of the orientation while it is still held here (before the tree is built).
    [[nodiscard]] zan_CScrollInfo* PrivHeldInfo(std::int32_t iOrientation) const;

private:
    void PrivLayoutScrollBarsOnce();

    zan_CView* mScrolledView = nullptr;
    std::unique_ptr<zan_CScroller> mScroller;
    std::unique_ptr<zan_CScrollInfo> mHorizontalInfo;
    std::unique_ptr<zan_CScrollInfo> mVerticalInfo;
    zan_CScrollBar* mHorizontalBar = nullptr;
    zan_CScrollBar* mVerticalBar = nullptr;
    ScrollBarRegistration* mRegistration = nullptr; // not owned
    std::uint32_t mBars;
    bool mHorizontalBarNeeded = false;
    bool mVerticalBarNeeded = false;
    bool mLayingOut = false;
    bool mLayoutAgain = false;
};
