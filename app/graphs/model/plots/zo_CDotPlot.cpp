// The base of the dot plots.
#include "zo_CDotPlot.h"

#include "app/analysis/zo_CUnivariateAE.h"

#include "zo_UPlotKinds.h"

bool zo_CDotPlot::IsReadyToPlot() const {
    // The attribute count is asked only once the base test has passed; a count of 0 means not
    // ready.
    return zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() > 0;
}

std::uint32_t zo_CDotPlot::GetOverlayKind() const {
    return zo_kDescPlotKind;
}

std::unique_ptr<zo_CAnalysisEngine> zo_CDotPlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CUnivariateAE>(GetDocumentKey());
}

bool zo_CDotPlot::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    // An engine derived from the univariate one passes too, since the cast looks at more than the
    // exact type.
    return dynamic_cast<const zo_CUnivariateAE*>(&iEngine) != nullptr;
}
