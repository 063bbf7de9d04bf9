// The creator of the descriptive statistics plot.
#include "zo_CDescPlotCreator.h"

#include "zo_CDescPlot.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CDescPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CDescPlot>(iDocumentKey);
}

std::uint32_t zo_CDescPlotCreator::GetKind() const {
    return zo_kDescPlotKind;
}

bool zo_CDescPlotCreator::Accepts(const zo_CAttributePlacement& /*iPlacement*/) const {
    // Refusing every placement means a choice by placement cannot land here. CreatePlot does not
    // consult this answer, so a direct request still works.
    return false;
}
