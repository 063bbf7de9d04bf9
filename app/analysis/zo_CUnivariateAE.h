// The engine of one numeric attribute split into cells.
#pragma once

#include "zo_CCellAnalysisEngine.h"
#include "zo_UAnalysis.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"

#include <bit>
#include <cmath>
#include <memory>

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
    /** As VisitSourceValues, calling iFunction(value, cell, legend, case, selected) directly. */
    template <class Function> void ForEachSourceValue(Function&& iFunction);
};

template <class Function> void zo_CUnivariateAE::ForEachSourceValue(Function&& iFunction) {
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
    auto visit = [&](int32_t iCase, double iValue) {
        if (!std::isfinite(iValue))
            return;
        const int32_t cell = GetCellOfCase(iCase);
        if (cell == -1)
            return;
        iFunction(iValue, cell, GetLegendCategoryOfCase(iCase), iCase,
                  anySelected && selection->Contains(iCase));
    };
    iterator->First();
    int64_t count = 0;
    uint64_t emptyBits = 0;
    if (const double* packed = iterator->GetPackedDoubles(count, emptyBits)) {
        // A column of plain doubles is read straight from its storage.
        for (int64_t i = 0; i < count; ++i) {
            if (std::bit_cast<uint64_t>(packed[i]) != emptyBits)
                visit(static_cast<int32_t>(i), packed[i]);
        }
        return;
    }
    for (; !iterator->IsDone(); iterator->Next()) {
        if (iterator->IsNumber())
            visit(iterator->GetIndex(), iterator->GetDouble());
    }
}
