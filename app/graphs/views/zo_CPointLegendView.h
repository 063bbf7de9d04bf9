// The legend of the views that draw point symbols.
#pragma once

#include "zo_CNominalLegendView.h"

/** A nominal legend whose cells show each category's point symbol, centred in the row, and its name. */
class zo_CPointLegendView : public zo_CNominalLegendView {
public:
    /** The symbol of legend index i and the name beside it. */
    class CLegendDrawCellFunc : public CLegendBaseDrawCellFunc {
    public:
        using CLegendBaseDrawCellFunc::CLegendBaseDrawCellFunc;
        void operator()(std::int32_t iCategory, const zan_CString& iName, std::int32_t iCount,
                        std::int32_t iSelected) override;
    };

    using zo_CNominalLegendView::zo_CNominalLegendView;

    void DrawCells(zan_CGraphicsContext& ioContext) override;
};
