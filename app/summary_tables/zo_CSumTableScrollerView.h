// The scroller view of a summary table: body, headers and summaries scroll together.
#pragma once

#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CCorneredScrollerView.h"

/**
 * Scrolls the table's body ('VTbd') both ways with table scroll infos; the column header ('VTch') and
 * column summary ('VTcs') follow it horizontally, the row header ('VTrh') and row summary ('VTrs')
 * vertically (parts not found are skipped). Places its bars itself: the horizontal one as wide as the
 * body along the bottom, the vertical one as high as the body right after the table's content or at the
 * right edge, whichever comes first. Paints the corner box between the bars and redraws it when activated or
 * deactivated.
 */
class zo_CSumTableScrollerView : public zan_CCorneredScrollerView {
public:
    static constexpr uint32_t kViewId = zan_FourCC("MTSV");
    static constexpr uint32_t kBodyId = zan_FourCC("VTbd");
    static constexpr uint32_t kColumnHeaderId = zan_FourCC("VTch");
    static constexpr uint32_t kColumnSummaryId = zan_FourCC("VTcs");
    static constexpr uint32_t kRowHeaderId = zan_FourCC("VTrh");
    static constexpr uint32_t kRowSummaryId = zan_FourCC("VTrs");
    static constexpr double kBarSize = 11.0;

    zo_CSumTableScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, uint32_t iId);
    ~zo_CSumTableScrollerView() override;

    /** The body, found afresh. */
    [[nodiscard]] zan_CView* GetScrolledView() const override;
    /** The kept view, then the headers and summaries tied to their directions. */
    void SetScrolledView(zan_CView* iView) override;
    void AttachScrolledView() override;
    /** The base's layout of the bars, then PlaceScrollBars. */
    void LayoutScrollBars() override;
    void CreateScrollBars() override;
    void Initialize() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    bool SubViewExtentChanged(zan_CView* iView) override;

    /** The kept view's extent plus the bars it needs; (0, 0) without a kept view. */
    [[nodiscard]] zan_SPoint GetPreferredSize() const;
    void PlaceScrollBars();

private:
    void PrivFixBars();
    [[nodiscard]] zan_CView* PrivKeptView() const { return zan_CScrollerView::GetScrolledView(); }
};
