// The values of one numeric attribute against their percentile.
#include "zo_CPercentilePlot.h"

#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CPercentAnalysisEngine.h"

#include "framework/core/zan_CStringList.h"
#include "zo_UPlotKinds.h"

// Shows values against percentiles that a percent engine computes. The plot creates that engine,
// recognises it by a cast, and forwards point walks and searches to it. The percentile axis has a
// fixed range, which needs no engine.
zo_CPercentilePlot::zo_CPercentilePlot(std::uint32_t iDocumentKey) : zo_CCellPlot(iDocumentKey) {}

void zo_CPercentilePlot::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis == 1)
        zan_CStringList(1476).GetItem(8, oLabel);
    else
        zo_CCellPlot::GetAxisLabel(iAxis, oLabel);
}

void zo_CPercentilePlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                                 zo_CCoordinateSpaceDescrip& oDescrip) const {
    oDescrip.AddAxisKind(4);
    oDescrip.AddAxisKind(4);
}

bool zo_CPercentilePlot::IsReadyToPlot() const {
    // The zo_CPlot test must come first: it fails without an engine, so the second half has one to
    // ask for its valid attributes.
    return zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() > 0;
}

std::uint32_t zo_CPercentilePlot::GetOverlayKind() const {
    return zo_kDescPlotKind;
}

void zo_CPercentilePlot::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    if (iRole == 0) {
        zo_CCellPlot::GetValueRange(0, oLow, oHigh);
        return;
    }
    oLow = 0.0;
    oHigh = 100.0;
}

// Null both without an engine and with one of another kind, so callers test the result.
zo_CPercentAnalysisEngine* zo_CPercentilePlot::GetPercentEngine() const {
    return dynamic_cast<zo_CPercentAnalysisEngine*>(GetAnalysisEngine());
}

void zo_CPercentilePlot::DoToEachPercentilePoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) {
    if (zo_CPercentAnalysisEngine* engine = GetPercentEngine())
        engine->DoToEachPercentilePoint(ioFunc);
}

std::int32_t zo_CPercentilePlot::FindPercentilePoint(zo_UAnalysis::CTestEachPairedValueFunc& ioTest) {
    zo_CPercentAnalysisEngine* engine = GetPercentEngine();
    // -1 stands for no engine here.
    return engine ? engine->FindPercentilePoint(ioTest) : -1;
}

std::unique_ptr<zo_CAnalysisEngine> zo_CPercentilePlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CPercentAnalysisEngine>(GetDocumentKey());
}

// Must accept what CreateAnalysisEngine makes; zo_CPlot::ReadLevel replaces a read engine that
// fails this test.
bool zo_CPercentilePlot::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    return dynamic_cast<const zo_CPercentAnalysisEngine*>(&iEngine) != nullptr;
}
