// The engine of one numeric attribute split into cells.
#include "zo_CUnivariateAE.h"

// Settles which position holds the numeric attribute, then streams its values to a visitor object.
// The public visit goes through VisitSourceValues, which wraps the visitor in a lambda for
// ForEachSourceValue.
zo_CUnivariateAE::zo_CUnivariateAE(uint32_t iDocumentKey) : zo_CCellAnalysisEngine(iDocumentKey) {}

zo_CUnivariateAE::~zo_CUnivariateAE() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CUnivariateAE::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CUnivariateAE>(iDocumentKey);
}

void zo_CUnivariateAE::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                     const std::vector<bool>& iCategorical) {
    zo_CCellAnalysisEngine::SetAttributes(iReferences, iCategorical);
    // A missing categorical flag counts as numeric: two references with an empty flag list swap
    // the roles if the second is resolved.
    const bool numericAtOne = iReferences.size() > 1 && iReferences[1].IsResolved() &&
                              !(iCategorical.size() > 1 && iCategorical[1]);
    SetRolesSwapped(numericAtOne);
}

void zo_CUnivariateAE::DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    VisitSourceValues(iFunc);
}

void zo_CUnivariateAE::VisitSourceValues(zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    ForEachSourceValue([&](double iValue, int32_t iCell, int32_t iLegend, int32_t iCase, bool iSelected) {
        iFunc(iValue, iCell, iLegend, iCase, iSelected);
    });
}
