// Bins that hold equal shares of one numeric attribute's values.
#include "zo_CNtigram.h"

#include "app/analysis/zo_CNtigramAnalysisEngine.h"

#include "framework/core/zan_CStringList.h"

// Passes bin requests on to an Ntigram engine, found by casting the plot's engine at each call.
// The cast gives null when there is no engine or one of another kind; edits and walks then do
// nothing, while the getters return a fallback. The engine factory and the kind test at the end
// name the same class, so an engine the plot makes itself passes the cast.
zo_CNtigramAnalysisEngine* zo_CNtigram::GetNtigramEngine() const {
    return dynamic_cast<zo_CNtigramAnalysisEngine*>(GetAnalysisEngine());
}

void zo_CNtigram::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis == 1)
        zan_CStringList(1476).GetItem(6, oLabel);
    else
        zo_CDistributionPlot::GetAxisLabel(iAxis, oLabel);
}

// The bin goes to the engine by reference, so a caller that goes on dragging must use the index it
// gets back.
void zo_CNtigram::DragBinEdge(std::int32_t iCell, std::int32_t& ioBin, std::int32_t iEdge, double iPosition) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        engine->DragBinEdge(iCell, ioBin, iEdge, iPosition);
}

// Without an Ntigram engine an edge is missing, whereas GetBinValue gives a plain 0.
double zo_CNtigram::GetBinEdge(std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge) {
    zo_CNtigramAnalysisEngine* engine = GetNtigramEngine();
    return engine ? engine->GetBinEdge(iCell, iBin, iEdge) : zo_UAnalysis::kMissing;
}

double zo_CNtigram::GetBinValue(std::int32_t iCell, std::int32_t iBin) {
    zo_CNtigramAnalysisEngine* engine = GetNtigramEngine();
    return engine ? engine->GetBinValue(iCell, iBin) : 0.0;
}

void zo_CNtigram::DoToEachBin(zo_CDoToEachDistBinFunc& ioFunc) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        engine->DoToEachBin(ioFunc);
}

bool zo_CNtigram::FindBin(std::int32_t& oCell, std::int32_t& oBin, zo_CTestDistBinFunc& ioTest) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        return engine->FindBin(oCell, oBin, ioTest);
    // Without an Ntigram engine the base class decides the result and both output indexes.
    return zo_CDistributionPlot::FindBin(oCell, oBin, ioTest);
}

void zo_CNtigram::SelectBinCases(std::int32_t iCell, std::int32_t iBin) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        engine->SelectBin(iCell, iBin);
}

void zo_CNtigram::DeselectBinCases(std::int32_t iCell, std::int32_t iBin) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        engine->DeselectBin(iCell, iBin);
}

void zo_CNtigram::ShiftBins(double iOffset) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        engine->ShiftBins(iOffset);
}

void zo_CNtigram::ChangeBinCount(std::int32_t iCell, std::int32_t iChange) {
    if (zo_CNtigramAnalysisEngine* engine = GetNtigramEngine())
        engine->ChangeBinCount(iCell, iChange);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CNtigram::CreateAnalysisEngine() const {
    return std::make_unique<zo_CNtigramAnalysisEngine>(GetDocumentKey());
}

// zo_CPlot::ReadLevel asks this after reading an engine and replaces one that fails with a new one
// from CreateAnalysisEngine.
bool zo_CNtigram::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    return dynamic_cast<const zo_CNtigramAnalysisEngine*>(&iEngine) != nullptr;
}
