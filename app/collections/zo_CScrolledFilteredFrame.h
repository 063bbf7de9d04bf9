// zo_CScrolledFilteredFrame: the filtered frame whose body is a scroller below a title bar.
#pragma once

#include "app/shell/components/zo_CFilteredFrame.h"
#include "framework/ui/views/zan_CScrollerView.h"

#include <cstdint>
#include <memory>
#include <span>

class zan_CView;

/// The shared part of the collection and table frames: a title bar along the top, a scroller filling the
/// rest inside a one-pixel border above the filter bar, the scroller's bars registered as windows of the
/// frame once it is finished, a sizing box where the bars meet, and the status line of counts shown
/// while the mouse is over the frame. Adds no streamed level: its frames' levels follow the filtered
/// frame's.
class zo_CScrolledFilteredFrame : public zo_CFilteredFrame {
public:
    /// FindPart's answer over the sizing box.
    static constexpr std::int32_t kSizeBoxPart = 8;

    ~zo_CScrolledFilteredFrame() override;

    /// The square where the scroller's bars meet, in the frame's coordinates; empty without a scroller.
    [[nodiscard]] zan_SRect GetCornerBox() const;
    /// kSizeBoxPart over the sizing box (the point in window coordinates), else 0.
    [[nodiscard]] std::int32_t HitPart(const zan_SPoint& iPoint) const override;
    /// The sizing cursor over the sizing box of a frame on a page.
    bool AdjustCursor(const zan_SPoint& iPoint) override;

protected:
    explicit zo_CScrolledFilteredFrame(zan_HWND iWindow) : zo_CFilteredFrame(iWindow) {}
    zo_CScrolledFilteredFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zo_CFilteredFrame(iComponent, iWindow, iBounds) {}

    /// The sizing box: the corner box unless the frame narrows it.
    [[nodiscard]] virtual zan_SRect GetSizeBox() const { return GetCornerBox(); }

    /// The title bar's bounds across the top, and its binding to the top and both sides.
    [[nodiscard]] zan_SRect GetTitleBounds() const;
    static void BindTitle(zan_CView& ioTitle);
    /// Where the scroller goes: below the title, inside the border, above the filter bar when it shows.
    [[nodiscard]] zan_SRect GetBodyBounds() const;
    /// Takes the scroller as the body, bound to follow the frame's size.
    void SetBodyScroller(zan_CScrollerView* iScroller);
    /// Registers the body scroller's bars anew (none without a scroller).
    void RegisterScrollBars();

    /// Fills item 0 of string list iList with the counts for its placeholders 1, 2, ...
    static void FormatCounts(std::int32_t iList, std::span<const std::int32_t> iCounts, zan_CString& oText);
    /// Writes the text on the status bar of the frame's window.
    void WriteStatusLine(const zan_CString& iText);
    /// After a notification other than a filter's, the status line again while the mouse is over the
    /// frame, unless the sender is in a bracket.
    void RefreshStatusLine(const zan_CNotification& iNotification);

    zan_CScrollerView* mScroller = nullptr; // a subview

private:
    std::unique_ptr<zan_CScrollerView::ScrollBarRegistration> mScrollLock;
};
