// zan_CCorneredScrollerView: a scroller view that paints the corner box where its bars meet.
#pragma once

#include "zan_CScrollerView.h"

/// The box at the bottom right, in the button-face colour while active and white while inactive;
/// repainted on every activation change, never printed.
class zan_CCorneredScrollerView : public zan_CScrollerView {
public:
    using zan_CScrollerView::zan_CScrollerView;
    ~zan_CCorneredScrollerView() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void Activated() override { InvalidateRect(GetCornerRect()); }
    void Deactivated() override { InvalidateRect(GetCornerRect()); }
    /// The bar sizes at the bottom right, or empty when no bar is shown.
    [[nodiscard]] zan_SRect GetCornerRect() const;
};
