// The scroller view around a summary table view: the table's parts scroll, the table view is sized.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/zan_CCorneredScrollerView.h"

/**
 * Finds the table's parts below it by their view ids when given the table view: the body scrolls both
 * ways, the column header and the column summary horizontally, the row header and the row summary
 * vertically; the table view itself only takes the room the bars leave.
 */
class zo_CMTScrollerView : public zan_CCorneredScrollerView {
public:
    zo_CMTScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zo_CMTScrollerView() override;

    void SetScrolledView(zan_CView* iView) override;
    void AttachScrolledView() override;
    /** The table view's minimum size plus the bars shown. */
    [[nodiscard]] zan_SPoint GetMinimumSize() const;
};
