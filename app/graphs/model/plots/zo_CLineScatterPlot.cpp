// The scatter plot whose points are joined in case order, one chain per legend group.
#include "zo_CLineScatterPlot.h"

#include "app/analysis/zo_CBivariateAE.h"

#include <algorithm>

std::int32_t zo_CLineScatterPlot::CountGroups() const {
    zo_CBivariateAE* engine = GetBivariateEngine();
    if (!engine || !engine->GetLegendEngine())
        return 1;
    return std::max(engine->GetLegendCategoryCount(), 1);
}
