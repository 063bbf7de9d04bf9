// The legend of the views that draw point symbols.
#include "zo_CPointLegendView.h"

#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

// Draws each shown category as its point symbol with the name beside it. DrawCells builds the
// functor from the legend's current bounds and hands it to the engine, which calls it per
// category.
void zo_CPointLegendView::CLegendDrawCellFunc::operator()(std::int32_t iCategory, const zan_CString& iName,
                                                          std::int32_t, std::int32_t) {
    if (!IsCellShown(iCategory))
        return;
    zo_CPlotSpec& spec = zo_CPlotSpec::GetPlotSpec();
    const double size = spec.GetSymbolSize();
    const zan_SPoint origin = GetCellOrigin(iCategory);
    // Centres the symbol: a row height of 20 and a symbol size of 8 put it 6 below the cell's top.
    const zan_SPoint corner(origin.h, origin.v + (mRowHeight - size) * 0.5);
    spec.DrawSymbols(mContext, static_cast<std::uint32_t>(iCategory), false, false, {&corner, 1});
    // An indent of two symbol sizes clears the symbol; size 8 in a column of 100 leaves the name
    // 100 - 32 = 68.
    DrawLabel(iName, origin.h, origin.v, 2.0 * size, 0.0);
}

void zo_CPointLegendView::DrawCells(zan_CGraphicsContext& ioContext) {
    zo_CNominalAnalysisEngine* engine = GetNominalEngine();
    if (engine == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    CLegendDrawCellFunc draw(ioContext, bounds, engine->GetCategoryCount(), GetLineHeight());
    engine->DoToEachCategory(draw);
}
