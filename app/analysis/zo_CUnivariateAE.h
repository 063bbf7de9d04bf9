// The engine of one numeric attribute split into cells.
#pragma once

#include "zo_CCellAnalysisEngine.h"
#include "zo_UAnalysis.h"

/**
 * Puts the numeric attribute into role 0 whichever axis it sits on, and visits every finite value of it
 * that lies in a cell with its cell, legend category, case index and selection. Its 'anuv' level is empty.
 */
class zo_CUnivariateAE : public zo_CCellAnalysisEngine {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CUnivariateAE, zo_CCellAnalysisEngine, zan_FourCC("anuv"))

    explicit zo_CUnivariateAE(uint32_t iDocumentKey);
    ~zo_CUnivariateAE() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    /** The cell engine's, then the roles swap when position 1 holds a resolved numeric attribute. */
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    /** Keeps the swap SetAttributes chose. */
    void UpdateRoleSwap() override {}
    /** Every finite role-0 value in a cell, in the order of the source's cases. */
    virtual void DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& iFunc);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    /** The visit of the source's values, whatever a derived engine makes of DoToEachValue. */
    void VisitSourceValues(zo_UAnalysis::CDoToEachValueFunc& iFunc);
};
