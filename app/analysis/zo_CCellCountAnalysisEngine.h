// The engine of one categorical attribute whose result is the number of cases in each cell.
#pragma once

#include "zo_CCellAnalysisEngine.h"
#include "zo_UCell.h"

/**
 * Counts come from the cell axis engine; role 1 is the categorical attribute and role 0 the count axis.
 * Selects, deselects or toggles all cases of one cell. Its 'ancc' level is empty.
 */
class zo_CCellCountAnalysisEngine : public zo_CCellAnalysisEngine {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CCellCountAnalysisEngine, zo_CCellAnalysisEngine, zan_FourCC("ancc"))

    explicit zo_CCellCountAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CCellCountAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    /** The cell engine's; the roles swap when position 0 holds a resolved reference. */
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    /** Role 0: 0 to the largest cell count; other roles leave the bounds. Whole in every case. */
    void GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) override;
    virtual void SelectCellCases(int32_t iCell);
    virtual void DeselectCellCases(int32_t iCell);
    virtual void ToggleCellCases(int32_t iCell);
    /** Every case of the source that lies in a cell, in case order. */
    void DoToEachCaseInCells(zo_UCell::CDoToEachCaseFunc& iFunc);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

private:
    void PrivChangeCellSelection(int32_t iCell, int32_t iMode);
};
