// The engine of one categorical attribute whose result is the number of cases in each cell.
#include "zo_CCellCountAnalysisEngine.h"

#include "zo_CNominalAnalysisEngine.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"

namespace {

/** Adds (0), removes (1) or toggles (2) the cases of one cell in a run set. */
class SetSelectionIfInCell : public zo_UCell::CDoToEachCaseFunc {
public:
    // The run set is held by reference, so it must outlive this object; each call edits the
    // caller's set directly.
    SetSelectionIfInCell(int32_t iCell, zan_CRunSet& ioSelection, int32_t iMode)
        : mCell(iCell), mSelection(ioSelection), mMode(iMode) {}
    void operator()(int32_t iCell, int32_t iCase, bool /*iSelected*/) override {
        // Every case that lies in some cell is passed in, so cases of other cells are filtered out
        // here and their selection state stays as it was.
        if (iCell != mCell)
            return;
        if (mMode == 0)
            mSelection.Add(iCase);
        else if (mMode == 1)
            mSelection.Remove(iCase);
        else if (mMode == 2)
            mSelection.Toggle(iCase);
    }

private:
    int32_t mCell;
    zan_CRunSet& mSelection;
    int32_t mMode;
};

} // namespace

zo_CCellCountAnalysisEngine::zo_CCellCountAnalysisEngine(uint32_t iDocumentKey)
    : zo_CCellAnalysisEngine(iDocumentKey) {}

zo_CCellCountAnalysisEngine::~zo_CCellCountAnalysisEngine() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CCellCountAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CCellCountAnalysisEngine>(iDocumentKey);
}

void zo_CCellCountAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                                const std::vector<bool>& iCategorical) {
    zo_CCellAnalysisEngine::SetAttributes(iReferences, iCategorical);
    // An empty list or an unresolved first reference turns the swap off again, so the roles follow
    // the latest call, not an earlier one.
    SetRolesSwapped(!iReferences.empty() && iReferences[0].IsResolved());
}

void zo_CCellCountAnalysisEngine::GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) {
    // Other roles leave oLow and oHigh untouched, so the caller has to set them beforehand.
    if (iRole == 0) {
        oLow = 0.0;
        oHigh = GetMaxCellCaseCount();
    }
    oAllWhole = true;
}

void zo_CCellCountAnalysisEngine::SelectCellCases(int32_t iCell) {
    PrivChangeCellSelection(iCell, 0);
}

void zo_CCellCountAnalysisEngine::DeselectCellCases(int32_t iCell) {
    PrivChangeCellSelection(iCell, 1);
}

void zo_CCellCountAnalysisEngine::ToggleCellCases(int32_t iCell) {
    PrivChangeCellSelection(iCell, 2);
}

void zo_CCellCountAnalysisEngine::DoToEachCaseInCells(zo_UCell::CDoToEachCaseFunc& iFunc) {
    // References are resolved first because the readiness test and the source used below depend on
    // them.
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return;
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source->GetSelection();
    zo_CAttributeReference reference;
    GetCellAttributeRef(reference);
    std::unique_ptr<zo_CCaseIterator> iterator = source->NewValueIterator(reference);
    if (!iterator)
        return;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        const int32_t c = iterator->GetIndex();
        const int32_t cell = GetCellAxisEngine()->GetCaseCategory(c);
        // A category of -1 means the case lies in no cell, so it is not passed on. The selected
        // flag is false when the source has no selection.
        if (cell != -1)
            iFunc(cell, c, selection && selection->Contains(c));
    }
}

// Edits a copy of the source's selection and stores it once after the pass, so the loop in
// DoToEachCaseInCells reads the selection as it was before the change. A source without a
// selection starts from an empty set. If the engine is not ready, no case is visited and the copy
// is stored unchanged.
void zo_CCellCountAnalysisEngine::PrivChangeCellSelection(int32_t iCell, int32_t iMode) {
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return;
    const zan_CRunSet* current = source->GetSelection();
    zan_CRunSet selection = current ? *current : zan_CRunSet();
    SetSelectionIfInCell change(iCell, selection, iMode);
    DoToEachCaseInCells(change);
    source->SetSelection(selection);
}
