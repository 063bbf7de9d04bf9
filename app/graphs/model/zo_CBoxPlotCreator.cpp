// The creator of the box plot.
#include "zo_CBoxPlotCreator.h"

#include "framework/ui/zo_UPlotKinds.h"

// The box plot model comes with the other plot kinds.
std::unique_ptr<zo_CInquiry> zo_CBoxPlotCreator::CreatePlot(std::uint32_t /*iDocumentKey*/) const {
    return nullptr;
}

std::uint32_t zo_CBoxPlotCreator::GetKind() const {
    return zo_kBoxPlotKind;
}

bool zo_CBoxPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
