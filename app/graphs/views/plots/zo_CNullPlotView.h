// The view of the empty plot.
#pragma once

#include "zo_CPlotView.h"

/// The view of a graph without attributes (kind 'plnl'): it labels the horizontal axis it is given
/// "Drop an attribute here." and keeps no axis view.
class zo_CNullPlotView : public zo_CPlotView {
public:
    zo_CNullPlotView() = default;

    void SetPrimaryAxisView(zo_CAxisView* iView) override;
    void SetSecondaryAxisView(zo_CAxisView* /*iView*/) override {}
};
