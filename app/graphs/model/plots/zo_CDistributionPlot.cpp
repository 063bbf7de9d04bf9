// The base of the cell plots whose values are gathered into bins.
#include "zo_CDistributionPlot.h"

#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CAnalysisEngine.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "zo_UPlotKinds.h"

void zo_CDistributionPlot::SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) {
    mSelectedKind = iKind;
    mSelectedIndex = iIndex;
}

void zo_CDistributionPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                                   zo_CCoordinateSpaceDescrip& oDescrip) const {
    // Each call adds one axis, so two calls ask for two.
    oDescrip.AddAxisKind(4);
    oDescrip.AddAxisKind(4);
}

bool zo_CDistributionPlot::IsReadyToPlot() const {
    // The engine is asked only after the base test has passed.
    return zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() > 0;
}

std::uint32_t zo_CDistributionPlot::GetOverlayKind() const {
    return zo_kDescPlotKind;
}

void zo_CDistributionPlot::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    // Without an engine both outputs keep what the caller put in them, so they need a value before
    // the call.
    if (!GetAnalysisEngine())
        return;
    // The engine's call also reports this flag; it is not needed here and is dropped.
    bool allWhole = false;
    GetAnalysisEngine()->GetRange(iRole, oLow, oHigh, allWhole);
}

void zo_CDistributionPlot::WriteLevel(zan_CWriteStream& ioStream) const {
    // Three 32-bit numbers make the 12 bytes of GetLevelSize. ReadLevel takes them in the same
    // order, and the reserved one is kept so that it is written back unchanged.
    ioStream.WriteInt32(mSelectedKind);
    ioStream.WriteInt32(mSelectedIndex);
    ioStream.WriteInt32(mReserved);
}

void zo_CDistributionPlot::ReadLevel(zan_CReadStream& ioStream) {
    mSelectedKind = ioStream.ReadInt32();
    mSelectedIndex = ioStream.ReadInt32();
    mReserved = ioStream.ReadInt32();
}
