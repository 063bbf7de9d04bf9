// The grid of cell engines of a summary table.
#include "zo_CBreakdownWorlds.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/data/zo_DataCodes.h"

// Owns one analysis engine per grid cell and passes source and formula changes on to each of them,
// so the cells answer the same formulas for the same source. The engines are made here with the
// shared document key and live until the destructor deletes them. The grid listens to each engine
// and repeats its data changes as its own broadcast, so an observer needs to listen only to the
// grid.
zo_CBreakdownWorlds::zo_CBreakdownWorlds(int32_t iRows, int32_t iColumns, uint32_t iDocumentKey)
    : zan_LFixedArray2D<zo_CBreakdownAnalysisEngine*>(iRows, iColumns, nullptr) {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c) {
            auto* engine = new zo_CBreakdownAnalysisEngine(iDocumentKey);
            ListenTo(*engine, zo_kNamespaceDataChanged);
            Set(r, c, engine);
        }
}

zo_CBreakdownWorlds::~zo_CBreakdownWorlds() {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c) {
            delete Get(r, c);
            // Clears the slot so that the base array holds no pointer to a deleted engine.
            Set(r, c, nullptr);
        }
}

void zo_CBreakdownWorlds::SetSource(zo_CCaseDataNode* iSource) {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c)
            Get(r, c)->SetSource(iSource);
}

zo_CCaseDataNode* zo_CBreakdownWorlds::GetSource() const {
    // SetSource gives each engine the same node, so the first cell can speak for all; an empty
    // grid has none to ask.
    return GetRowCount() > 0 && GetColumnCount() > 0 ? Get(0, 0)->GetSource() : nullptr;
}

// A formula index has to mean the same formula in each cell, so formulas should be changed through
// the grid, not on one engine.
void zo_CBreakdownWorlds::SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iNotify) {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c)
            Get(r, c)->SetFormula(iIndex, iFormula, iNotify);
}

void zo_CBreakdownWorlds::InsertFormula(int16_t iIndex, const zo_CFormula& iFormula) {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c)
            Get(r, c)->InsertFormula(iIndex, iFormula);
}

void zo_CBreakdownWorlds::AddFormula(const zo_CFormula& iFormula) {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c)
            Get(r, c)->AppendFormulaCopy(iFormula);
}

void zo_CBreakdownWorlds::RemoveEmptyFormulas() {
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < GetColumnCount(); ++c)
            (void)Get(r, c)->RemoveEmptyFormulas();
}

void zo_CBreakdownWorlds::ReceiveNotification(zan_CNotification& ioNotification) {
    // Repeats are not merged: if all engines of a 2 x 3 grid notify, the grid broadcasts six
    // times.
    if (ioNotification.GetCode() == zo_kNamespaceDataChanged)
        BroadcastCode(ioNotification.GetCode());
}
