// The legend of the bar charts.
#include "zo_CFillLegendView.h"

#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "framework/graphics/zan_UDrawing.h"

// Draws the cells of a nominal legend. DrawCells hands a functor to the engine's walk over its
// categories, and the functor places a swatch and a label at the origin worked out for each shown
// cell.
zan_SFillStyle zo_CFillLegendView::GetSwatchFill(std::int32_t iCategory) {
    // Zero and negative indexes share the bars' fill, so the unsigned cast below sees positive
    // values only; index 3 asks the palette for colour 3.
    if (iCategory <= 0)
        return zo_CPlotSpec::kBarFill;
    return zan_SFillStyle(zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(iCategory)),
                          zan_SColor(255, 255, 255), 0);
}

void zo_CFillLegendView::CLegendDrawCellFunc::operator()(std::int32_t iCategory, const zan_CString& iName,
                                                         std::int32_t, std::int32_t) {
    if (!IsCellShown(iCategory))
        return;
    const zan_SPoint origin = GetCellOrigin(iCategory);
    const zan_SRect swatch(origin.h, origin.v, origin.h + kSwatchSize, origin.v + kSwatchSize);
    // The category's fill goes down before the black pass over the same rectangle; swapped, the
    // fill would come last.
    zan_DrawRect(mContext, swatch, 2, GetSwatchFill(iCategory), zo_CPlotSpec::GetPatternPen(iCategory));
    zan_DrawRect(mContext, swatch, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    DrawLabel(iName, origin.h, origin.v, 15.0, 0.0);
}

void zo_CFillLegendView::DrawCells(zan_CGraphicsContext& ioContext) {
    zo_CNominalAnalysisEngine* engine = GetNominalEngine();
    if (engine == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    CLegendDrawCellFunc draw(ioContext, bounds, engine->GetCategoryCount(), GetLineHeight());
    engine->DoToEachCategory(draw);
}
