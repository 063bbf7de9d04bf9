// The descriptive statistics plot laid over the plots of one numeric attribute.
#include "zo_CDescPlot.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/analysis/zo_CNominalCellNode.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "app/data/zo_DataCodes.h"

#include <cmath>

namespace {
// An entry of the formula list can carry further formulas under these keys: a shade flag, written
// as the formula true or false, and a lower bound.
constexpr std::uint32_t kShadeBelowKey = zan_FourCC("bsbl");
constexpr std::uint32_t kLowerBoundKey = zan_FourCC("vlwr");
} // namespace

zo_CDescPlot::zo_CDescPlot(std::uint32_t iDocumentKey) : zo_CCellPlot(iDocumentKey) {}

zo_CDescPlot::~zo_CDescPlot() = default;

// Null both when there is no engine and when the engine is of another type, so callers test the
// result before using it.
zo_CDescAnalysisEngine* zo_CDescPlot::GetDescEngine() const {
    return dynamic_cast<zo_CDescAnalysisEngine*>(GetAnalysisEngine());
}

void zo_CDescPlot::AddMenuItems(zan_CMenuItemInstaller& ioInstaller) {
    ioInstaller.AddItem(zo_kCmdPlotValue, 710, 7);
    ioInstaller.AddItem(zo_kCmdPlotFunction, 710, 24);
    ioInstaller.AddItem(zo_kCmdMovableLine, 710, 8);
    ioInstaller.AddSeparator();
    ioInstaller.AddItem(zo_kCmdShowSquares, 710, 12);
}

void zo_CDescPlot::ShadeSelection() {
    // SetSelectedElement stores the index unchecked, and the list may have become shorter since
    // the pick.
    if (mSelectedIndex < 0 || mSelectedIndex >= CountFormulas())
        return;
    const auto picked = static_cast<std::int16_t>(mSelectedIndex);
    if (zo_CFormula* shade = GetKeyedFormula(kShadeBelowKey, picked, true))
        shade->SetFromKeystrokes(zan_CString("true"));
    const std::int32_t function = FindFunctionEntry();
    // Only the first plotted function is bounded. It receives a copy of the picked entry's
    // expression, not its present number, so the bound is itself a formula that can be evaluated
    // again.
    if (function >= 0) {
        const auto entry = static_cast<std::int16_t>(function);
        zo_CFormula* value = GetFormula(picked);
        if (zo_CFormula* bound = GetKeyedFormula(kLowerBoundKey, entry, true); bound && value)
            bound->CopyExpressionFrom(*value);
        if (zo_CFormula* shade = GetKeyedFormula(kShadeBelowKey, entry, true))
            shade->SetFromKeystrokes(zan_CString("true"));
    }
    DiscardEditFormulas();
    BroadcastCode(zo_kPlotSettingChangedCode);
}

void zo_CDescPlot::ClearShading() {
    // Turns off the shade flag of each entry that has one. Lower bounds written by ShadeSelection
    // stay where they are.
    for (std::int16_t i = 0; i < CountFormulas(); ++i)
        if (zo_CFormula* shade = GetKeyedFormula(kShadeBelowKey, i, false))
            shade->SetFromKeystrokes(zan_CString("false"));
    BroadcastCode(zo_kPlotSettingChangedCode);
}

void zo_CDescPlot::SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) {
    mSelectedKind = iKind;
    mSelectedIndex = iIndex;
}

void zo_CDescPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                           zo_CCoordinateSpaceDescrip& oDescrip) const {
    oDescrip.AddAxisKind(4);
}

bool zo_CDescPlot::IsReadyToPlot() const {
    if (zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() > 0)
        return true;
    return CountFormulas() > 0 || mShowsMovableValue;
}

std::unique_ptr<zo_MNamespace> zo_CDescPlot::CreateFormulaNamespace() {
    zo_CNominalCellNode* node = GetCellNode();
    // Asking for the node may create it. While there is none, formulas use the namespace of the
    // base class.
    if (!node)
        return zo_CCellPlot::CreateFormulaNamespace();
    auto space = std::make_unique<zo_CFunctionNamespace>(GetDocumentKey(), node, GetOperandList());
    ListenTo(*space, zo_kNamespaceDataChanged);
    return space;
}

// Only switching on can move the value. Switching off leaves the engine's number alone, so it
// comes back at the same place unless that is now too near an end of the axis.
void zo_CDescPlot::ToggleMovableValue() {
    mShowsMovableValue = !mShowsMovableValue;
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    zo_CDescAnalysisEngine* engine = GetDescEngine();
    if (mShowsMovableValue && space && engine) {
        // With the roles swapped, the numeric axis is the second of the space. If the position is
        // past the end or the axis is of another type, the value is left as it is.
        const std::int32_t position = IsRoleSwapped() ? 1 : 0;
        auto* axis = position < space->GetCount() ? dynamic_cast<zo_CCellLinearAxis*>(space->GetAxis(position))
                                                  : nullptr;
        if (axis) {
            const double lo = axis->GetLowerBound();
            const double hi = axis->GetUpperBound();
            const double value = engine->GetMovableValue();
            // The margin is 5 % of the axis length. On an axis from 0 to 100 it is 5, so a value
            // of 3 or 97 moves to 50 and one of 20 stays. A not-a-number value fails both
            // comparisons and is not moved.
            const double d = (hi - lo) * 0.05;
            if (value < lo + d || value > hi - d)
                engine->SetParameters((lo + hi) * 0.5);
        }
    }
    BroadcastCode(zo_kDescMovableShownCode);
}

void zo_CDescPlot::ToggleSquares() {
    mShowsSquares = !mShowsSquares;
    // The link works one way: hiding the squares leaves the movable value on, and hiding the
    // movable value leaves the squares flag on. When both come up together, listeners receive the
    // movable value's code first, with the squares flag already set.
    if (mShowsSquares && !mShowsMovableValue)
        ToggleMovableValue();
    BroadcastCode(zo_kDescSquaresShownCode);
}

double zo_CDescPlot::GetMovableValue() const {
    const zo_CDescAnalysisEngine* engine = GetDescEngine();
    return engine ? engine->GetMovableValue() : zo_UAnalysis::kMissing;
}

void zo_CDescPlot::SetMovableValue(double iValue) {
    // Without an engine the new value is dropped, not kept for later, because the plot has no copy
    // of its own.
    if (zo_CDescAnalysisEngine* engine = GetDescEngine())
        engine->SetParameters(iValue);
}

void zo_CDescPlot::GetSumsAboutMovableValue(double& oSumOfResiduals, double& oSumOfSquares) {
    // Zeroed first, so without an engine the caller reads sums of 0, not the missing mark that the
    // single-value getters return.
    oSumOfResiduals = 0.0;
    oSumOfSquares = 0.0;
    if (zo_CDescAnalysisEngine* engine = GetDescEngine())
        engine->SumDeviationsFrom(engine->GetMovableValue(), oSumOfResiduals, oSumOfSquares);
}

double zo_CDescPlot::GetCellMean(std::int32_t iCell) {
    zo_CDescAnalysisEngine* engine = GetDescEngine();
    return engine ? engine->GetCellMean(iCell) : zo_UAnalysis::kMissing;
}

double zo_CDescPlot::GetCellStandardError(std::int32_t iCell) {
    zo_CDescAnalysisEngine* engine = GetDescEngine();
    return engine ? engine->GetCellSE(iCell) : zo_UAnalysis::kMissing;
}

void zo_CDescPlot::GetTTest(double& oMean1, double& oMean2, double& oDegreesOfFreedom, double& oT,
                            double& oP) {
    // Marked missing before the engine is asked, so the caller can read all five results even when
    // there is no engine.
    oMean1 = oMean2 = oDegreesOfFreedom = oT = oP = zo_UAnalysis::kMissing;
    zo_CDescAnalysisEngine* engine = GetDescEngine();
    if (!engine)
        return;
    // The engine gives the degrees of freedom as a whole number, hence the local. Copying it back
    // replaces the missing mark whatever the comparison found.
    std::int32_t df = 0;
    engine->CompareFirstTwoCells(oMean1, oMean2, df, oT, oP);
    oDegreesOfFreedom = df;
}

bool zo_CDescPlot::CanPlotFunction() const {
    const zo_CCoordinateSpace* space = GetCoordinateSpace();
    if (!space || space->GetCount() < 2)
        return false;
    // Looks at the first two axes only; an absent axis counts as not numeric.
    for (std::int32_t i = 0; i < 2; ++i)
        if (!space->GetAxis(i) || space->GetAxis(i)->GetKind() != 4)
            return false;
    return true;
}

std::int32_t zo_CDescPlot::FindFunctionEntry() const {
    for (std::int16_t i = 0; i < CountFormulas(); ++i)
        if (GetFormulaKind(i) == zo_kPlottedFunctionKey)
            return i;
    return -1;
}

zo_CNominalCellNode* zo_CDescPlot::GetCellNode() {
    // The member is set before the namespaces are renewed, so a call that comes back here during
    // the renewal returns at once and does not start a second one.
    if (mCellNode)
        return mCellNode.get();
    if (zo_CDescAnalysisEngine* engine = GetDescEngine())
        mCellNode = engine->NewCellNode();
    // Formulas made before there were cells read all cases; from now on they read the node's.
    if (mCellNode)
        RenewFormulaNamespaces();
    return mCellNode.get();
}

// ReadLevel must take the flags in this same order, and GetLevelSize must match what is written.
// The pick and the cell node are not stored: the pick starts again at 0 and the node is made on
// demand.
void zo_CDescPlot::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteBool(mShowsMovableValue);
    ioStream.WriteBool(mShowsResidualSum);
    ioStream.WriteBool(mShowsSquares);
    ioStream.WriteBool(mShowsTTest);
}

void zo_CDescPlot::ReadLevel(zan_CReadStream& ioStream) {
    // Set directly and not through the toggles, so reading broadcasts nothing and does not move
    // the movable value to the middle.
    mShowsMovableValue = ioStream.ReadBool();
    mShowsResidualSum = ioStream.ReadBool();
    mShowsSquares = ioStream.ReadBool();
    mShowsTTest = ioStream.ReadBool();
}

std::unique_ptr<zo_CAnalysisEngine> zo_CDescPlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CDescAnalysisEngine>(GetDocumentKey());
}

bool zo_CDescPlot::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    // The cast also accepts engines of a type derived from this one.
    return dynamic_cast<const zo_CDescAnalysisEngine*>(&iEngine) != nullptr;
}
