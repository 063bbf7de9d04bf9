// The legend of the bar charts.
#pragma once

#include "zo_CNominalLegendView.h"

#include "framework/graphics/zan_SFillStyle.h"

/** A nominal legend whose cells show a 12 × 12 swatch in each category's bar fill and its name. */
class zo_CFillLegendView : public zo_CNominalLegendView {
public:
    /** The swatch of legend index i and the name beside it. */
    class CLegendDrawCellFunc : public CLegendBaseDrawCellFunc {
    public:
        using CLegendBaseDrawCellFunc::CLegendBaseDrawCellFunc;
        void operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t iCount,
                        std::int32_t iSelected) override;
    };

    static constexpr double kSwatchSize = 12.0;

    using zo_CNominalLegendView::zo_CNominalLegendView;

    /** Category 0 the bars' grey, the others their palette colour, on white. */
    [[nodiscard]] static zan_SFillStyle GetSwatchFill(std::int32_t iCategory);

    void DrawCells(zan_CGraphicsContext& ioContext) override;
};
