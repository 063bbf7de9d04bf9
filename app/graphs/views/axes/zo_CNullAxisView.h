// The axis view of an axis without attribute.
#pragma once

#include "zo_CAxisView.h"

/// A plain axis line in a strip 20 pixels thick, waiting for a dropped attribute (kind 'axnl').
class zo_CNullAxisView : public zo_CAxisView {
public:
    zo_CNullAxisView() = default;

    [[nodiscard]] double GetThickness() override { return 20.0; }
    void Draw(zan_CCanvas& ioCanvas) override;
};
