// The base of plots that show each case as one point.
#include "zo_CCasePlot.h"

#include "app/analysis/zo_CBivariateAE.h"

std::unique_ptr<zo_CAnalysisEngine> zo_CCasePlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CBivariateAE>(GetDocumentKey());
}

bool zo_CCasePlot::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    return dynamic_cast<const zo_CBivariateAE*>(&iEngine) != nullptr;
}
