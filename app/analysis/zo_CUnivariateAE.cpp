// The engine of one numeric attribute split into cells.
#include "zo_CUnivariateAE.h"

#include "app/data/zo_CCaseDataNode.h"
#include "app/data/zo_CCaseIterator.h"

#include <cmath>

zo_CUnivariateAE::zo_CUnivariateAE(uint32_t iDocumentKey) : zo_CCellAnalysisEngine(iDocumentKey) {}

zo_CUnivariateAE::~zo_CUnivariateAE() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CUnivariateAE::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CUnivariateAE>(iDocumentKey);
}

void zo_CUnivariateAE::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                     const std::vector<bool>& iCategorical) {
    zo_CCellAnalysisEngine::SetAttributes(iReferences, iCategorical);
    const bool numericAtOne = iReferences.size() > 1 && iReferences[1].IsResolved() &&
                              !(iCategorical.size() > 1 && iCategorical[1]);
    SetRolesSwapped(numericAtOne);
}

void zo_CUnivariateAE::DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    VisitSourceValues(iFunc);
}

void zo_CUnivariateAE::VisitSourceValues(zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    ResolveReferences();
    if (!IsReady())
        return;
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    if (GetCaseCount() <= 0 || !reference.IsResolved())
        return;
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source->GetSelection();
    const bool anySelected = selection && !selection->IsEmpty();
    std::unique_ptr<zo_CCaseIterator> iterator = source->NewValueIterator(reference);
    if (!iterator)
        return;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        if (!iterator->IsNumber())
            continue;
        const double value = iterator->GetDouble();
        if (!std::isfinite(value))
            continue;
        const int32_t c = iterator->GetIndex();
        const int32_t cell = GetCellOfCase(c);
        if (cell == -1)
            continue;
        iFunc(value, cell, GetLegendCategoryOfCase(c), c, anySelected && selection->Contains(c));
    }
}
