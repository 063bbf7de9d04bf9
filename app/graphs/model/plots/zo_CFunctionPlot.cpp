// The plot of functions of x, values and a movable line on two numeric axes.
#include "zo_CFunctionPlot.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/analysis/zo_CAnalysisEngine.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "platform/zan_CMenuItemInstaller.h"

// The plot passes itself to the line owner base as the receiver, and ReceiveNotification below
// handles the line's changes.
zo_CFunctionPlot::zo_CFunctionPlot(std::uint32_t iDocumentKey)
    : zo_CPlot(iDocumentKey), zo_MMovableLineOwner(static_cast<zan_MReceiver&>(*this)) {}

void zo_CFunctionPlot::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    // Axes 0 and 1 take items 10 and 11 of the list (axis 1 gives 10 + 1 = 11); any other index is
    // left to the base class.
    if (iAxis == 0 || iAxis == 1)
        zan_CStringList(1476).GetItem(10 + iAxis, oLabel);
    else
        zo_CPlot::GetAxisLabel(iAxis, oLabel);
}

void zo_CFunctionPlot::AddMenuItems(zan_CMenuItemInstaller& ioInstaller) {
    ioInstaller.AddItem(zo_kCmdMovableLine, 710, 8);
    ioInstaller.AddItem(zo_kCmdPlotValue, 710, 7);
    ioInstaller.AddItem(zo_kCmdPlotFunction, 710, 24);
}

void zo_CFunctionPlot::SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) {
    mSelectedKind = iKind;
    mSelectedIndex = iIndex;
}

void zo_CFunctionPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                               zo_CCoordinateSpaceDescrip& oDescrip) const {
    // One call for each axis, two in all, which has to agree with CountValueAxes. The placement is
    // ignored because this plot takes no attributes.
    oDescrip.AddAxisKind(4);
    oDescrip.AddAxisKind(4);
}

void zo_CFunctionPlot::ScaleAxisToData(std::int32_t iAxis) {
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    // With two axes in the space only 0 and 1 pass; a missing space or an index outside the range
    // changes nothing.
    if (!space || iAxis < 0 || iAxis >= space->GetCount())
        return;
    // The cast also yields null for an axis of another kind, which then keeps its bounds.
    if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(space->GetAxis(iAxis))) {
        axis->SetLowerBound(-10.0);
        axis->SetUpperBound(10.0);
    }
}

void zo_CFunctionPlot::ReceiveNotification(zan_CNotification& ioNotification) {
    zo_CPlot::ReceiveNotification(ioNotification);
    // A change of the line is sent on as a change of the plot, so whoever listens to the plot need
    // not know the line.
    if (ioNotification.GetCode() == zo_kMovableLineChangedCode)
        BroadcastCode(zo_kPlotChangedCode);
}

std::uint32_t zo_CFunctionPlot::PrepareNewEntry(std::uint32_t iCommand) {
    // For any other command 0 comes back and the plot's entry state stays untouched.
    if (iCommand != zo_kCmdPlotValue && iCommand != zo_kCmdPlotFunction)
        return 0;
    // Index -1 names no existing entry, so the edit command returned below starts a new one of the
    // kind set next.
    SetLastSetIndex(-1);
    SetNewFormulaKind(iCommand == zo_kCmdPlotValue ? zo_kPlottedValueKey : zo_kPlottedFunctionKey);
    return kEditFormulaCommand;
}

std::int32_t zo_CFunctionPlot::GetLevelSize() const {
    // Size, writing and reading all go to the line, so the three stay in step only as long as
    // nothing else is added to one of them.
    return GetMovableLine().GetStreamedSize();
}

void zo_CFunctionPlot::WriteLevel(zan_CWriteStream& ioStream) const {
    GetMovableLine().Write(ioStream);
}

void zo_CFunctionPlot::ReadLevel(zan_CReadStream& ioStream) {
    GetMovableLine().Read(ioStream);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CFunctionPlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CAnalysisEngine>(GetDocumentKey());
}
