// The plot of two numeric attributes, one point per case, with its lines and residual plot.
#include "zo_CScatterPlot.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "zo_UPlotKinds.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "app/data/zo_DataCodes.h"

#include <limits>

namespace {
constexpr std::uint16_t kGraphMenuList = 710;
constexpr std::int32_t kPromptList = 1475;
} // namespace

// The bases are built in the order the class lists them, so the plot part already exists when the
// movable line owner is handed this object as the receiver of its notifications.
// ReceiveNotification then picks up zo_kMovableLineChangedCode.
zo_CScatterPlot::zo_CScatterPlot(std::uint32_t iDocumentKey)
    : zo_CCasePlot(iDocumentKey), zo_MMovableLineOwner(static_cast<zan_MReceiver&>(*this)) {}

// A source and its residual plot hold raw pointers to each other that are set in separate steps,
// so each side is changed only if it still points back here. The residual plot is detached first
// because it may be using this plot's engine and has to let go of it.
zo_CScatterPlot::~zo_CScatterPlot() {
    if (mResidualPlot && mResidualPlot->mResidualSource == this)
        mResidualPlot->DetachResidualSource();
    if (mResidualSource && mResidualSource->mResidualPlot == this)
        mResidualSource->mResidualPlot = nullptr;
}

// Gives null both when there is no engine and when the engine is of another kind, so the callers
// below need a single null test to cover the two cases.
zo_CBivariateAE* zo_CScatterPlot::GetBivariateEngine() const {
    return dynamic_cast<zo_CBivariateAE*>(GetAnalysisEngine());
}

void zo_CScatterPlot::AddMenuItems(zan_CMenuItemInstaller& ioInstaller) {
    ioInstaller.AddItem(zo_kCmdLeastSquares, kGraphMenuList, 1);
    ioInstaller.AddItem(zo_kCmdMedianMedian, kGraphMenuList, 14);
    ioInstaller.AddItem(zo_kCmdMovableLine, kGraphMenuList, 8);
    ioInstaller.AddSeparator();
    ioInstaller.AddItem(zo_kCmdShowSquares, kGraphMenuList, 12);
    ioInstaller.AddItem(zo_kCmdResidualPlot, kGraphMenuList, 10);
    ioInstaller.AddItem(zo_kCmdLockIntercept, kGraphMenuList, 22);
    ioInstaller.AddSeparator();
    ioInstaller.AddItem(zo_kCmdPlotValue, kGraphMenuList, 7);
    ioInstaller.AddItem(zo_kCmdPlotFunction, kGraphMenuList, 24);
}

void zo_CScatterPlot::SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) {
    mSelectedKind = iKind;
    mSelectedIndex = iIndex;
    // From here on WriteLevel saves this pick instead of the one kept from the document, even when
    // the new pick is kNoLine.
    mReadPickStands = false;
}

void zo_CScatterPlot::GetResidualPlotKindName(std::int32_t /*iLineKind*/, zan_CString& oName) const {
    zo_GetPlotKindName(zo_kScatterPlotKind, oName);
}

void zo_CScatterPlot::MakeResidualPlot(zo_CPlot* iResidual, std::int32_t iLineKind, std::int32_t iIndex) {
    auto* residual = dynamic_cast<zo_CScatterPlot*>(iResidual);
    // A plot is refused as its own residual plot, since GetResidualLine would then look for the
    // line in the plot that is itself being measured.
    if (!residual || residual == this)
        return;
    mResidualPlot = residual;
    // The engine is lent, not handed over: false leaves ownership with this plot, and
    // DetachResidualSource relies on that when it decides whether to drop the engine.
    residual->SetAnalysisEngine(GetAnalysisEngine(), false);
    residual->SetResidualSource(this, iLineKind, iIndex);
}

// Differs from MakeResidualPlot in leaving the residual plot's line kind and index as they are, so
// the values ReadLevel restored from a document stay in force once the two plots are linked.
void zo_CScatterPlot::AttachResidualPlot(zo_CPlot* iResidual) {
    auto* residual = dynamic_cast<zo_CScatterPlot*>(iResidual);
    if (!residual || residual == this)
        return;
    mResidualPlot = residual;
    residual->SetAnalysisEngine(GetAnalysisEngine(), false);
    residual->AttachResidualSource(this);
}

void zo_CScatterPlot::RemoveResidualPlot(zo_CPlot* /*iResidual*/, std::int32_t /*iLineKind*/,
                                         std::int32_t /*iIndex*/) {
    // The detaching has to come before the pointer is cleared, as it is the last use of the link.
    // The arguments are not looked at, because a plot keeps just one residual plot.
    if (mResidualPlot)
        mResidualPlot->DetachResidualSource();
    mResidualPlot = nullptr;
}

// An entry inserted at or before the measured one pushes it up by one. With the residual plot on
// entry 2, inserting at 2 makes it 3, while inserting at 3 leaves it at 2.
void zo_CScatterPlot::FormulaEntryInserted(std::int16_t iIndex) {
    if (mResidualPlot && mResidualPlot->mResidualLineKind == kFormulaLine &&
        mResidualPlot->mResidualLineIndex >= iIndex)
        ++mResidualPlot->mResidualLineIndex;
}

void zo_CScatterPlot::FormulaEntryRemoved(std::int16_t iIndex) {
    if (!mResidualPlot || mResidualPlot->mResidualLineKind != kFormulaLine)
        return;
    // With the residual plot on entry 2, removing entry 1 makes it 1, removing entry 3 changes
    // nothing, and removing entry 2 itself leaves it without a line.
    if (mResidualPlot->mResidualLineIndex > iIndex) {
        --mResidualPlot->mResidualLineIndex;
    } else if (mResidualPlot->mResidualLineIndex == iIndex) {
        // Until the graph removes it, the residual plot measures from no line rather than from the next.
        mResidualPlot->mResidualLineKind = kNoLine;
        BroadcastCode(zo_kGraphResidualGoneCode);
    }
}

void zo_CScatterPlot::SetResidualSource(zo_CScatterPlot* iSource, std::int32_t iLineKind,
                                        std::int32_t iIndex) {
    // With the same source only the line changes, and the notifications already set up are kept
    // rather than registered again.
    if (iSource != mResidualSource)
        AttachResidualSource(iSource);
    mResidualLineKind = iLineKind;
    mResidualLineIndex = iIndex;
}

// Sets just this side of the link. The source's mResidualPlot is set by MakeResidualPlot or
// AttachResidualPlot, and the line kind and index stay untouched.
void zo_CScatterPlot::AttachResidualSource(zo_CScatterPlot* iSource) {
    if (mResidualSource)
        StopListeningToAll(mResidualSource);
    mResidualSource = iSource;
    if (!iSource)
        return;
    // Changed formulas or values in the source move the residuals, so this plot has to hear of
    // them. The dying code lets ReceiveNotification clear the pointer before it can dangle.
    ListenTo(static_cast<zan_MNotifier&>(*iSource), zo_kNamespaceDataChanged);
    ListenTo(static_cast<zan_MNotifier&>(*iSource), zo_kPlotValuesChangedCode);
    ListenTo(static_cast<zan_MNotifier&>(*iSource), zan_kNotifierDyingCode);
}

// Undoes the link from the residual plot's side. The engine test needs the source, so the pointer
// is cleared only afterwards; an engine this plot owns, or one that is not the source's, is kept.
// Calling it without a source just resets the line kind.
void zo_CScatterPlot::DetachResidualSource() {
    if (mResidualSource) {
        StopListeningToAll(mResidualSource);
        // The shared engine stays with its source.
        if (!OwnsAnalysisEngine() && GetAnalysisEngine() == mResidualSource->GetAnalysisEngine())
            SetAnalysisEngine(nullptr, true);
    }
    mResidualSource = nullptr;
    mResidualLineKind = kNoLine;
}

void zo_CScatterPlot::GetResidualAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    // Axis 1 carries the residuals and gets a label of its own; the other axis is shared with the
    // source, as SharesSourceAxis says, and gets an empty one.
    if (iAxis == 1)
        zan_CStringList(kPromptList).GetItem(0, oLabel);
    else
        oLabel.Clear();
}

void zo_CScatterPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                              zo_CCoordinateSpaceDescrip& oDescrip) const {
    oDescrip.AddAxisKind(4);
    oDescrip.AddAxisKind(4);
}

bool zo_CScatterPlot::IsReadyToPlot() const {
    const zo_CAnalysisEngine* engine = GetAnalysisEngine();
    // Two valid attributes are needed for points, but one formula or a shown movable line is
    // enough by itself, so a plot can be ready with no data at all.
    return (zo_CPlot::IsReadyToPlot() && engine && engine->GetValidAttributeCount() >= 2) ||
           CountFormulas() > 0 || IsMovableLineShown();
}

zo_CNominalAnalysisEngine* zo_CScatterPlot::GetLegendEngine() const {
    const zo_CAnalysisEngine* engine = GetAnalysisEngine();
    return engine ? engine->GetLegendEngine() : nullptr;
}

std::unique_ptr<zo_MNamespace> zo_CScatterPlot::CreateFormulaNamespace() {
    auto space = std::make_unique<zo_CFunctionNamespace>(GetDocumentKey(), GetSource(), GetOperandList());
    // The plot subscribes while it still holds the namespace, before ownership passes to the
    // caller, so that later changes in it arrive at ReceiveNotification.
    ListenTo(*space, zo_kNamespaceDataChanged);
    return space;
}

void zo_CScatterPlot::ReceiveNotification(zan_CNotification& ioNotification) {
    // The base class handles every notification first; the branches below only add what is
    // particular to this plot.
    zo_CPlot::ReceiveNotification(ioNotification);
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode && mResidualSource &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mResidualSource)) {
        // The source is going: its engine goes with it.
        mResidualSource = nullptr;
        mResidualLineKind = kNoLine;
        if (!OwnsAnalysisEngine())
            SetAnalysisEngine(nullptr, true);
    } else if (code == zo_kMovableLineChangedCode) {
        BroadcastCode(zo_kPlotChangedCode);
    }
}

void zo_CScatterPlot::ToggleInterceptLock() {
    // The qualified name is needed: an unqualified call would come back to this override and
    // recurse without end.
    zo_MMovableLineOwner::ToggleInterceptLock();
    if (zo_CBivariateAE* engine = GetBivariateEngine())
        engine->SetInterceptLocked(!engine->IsInterceptLocked());
    // The lock can change the lines themselves and not just their display, so the code sent is the
    // one a residual plot listens for in AttachResidualSource.
    BroadcastCode(zo_kPlotValuesChangedCode);
}

double zo_CScatterPlot::GetSumOfSquaredResiduals(std::int32_t iXRole, std::int32_t iYRole, double iSlope,
                                                 double iIntercept) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    // Not-a-number marks a missing bivariate engine, which a sum of zero could not be told apart
    // from a perfect fit.
    return engine ? engine->GetSumOfSquaredResiduals(iXRole, iYRole, iSlope, iIntercept)
                  : std::numeric_limits<double>::quiet_NaN();
}

void zo_CScatterPlot::DoToEachPoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    if (!engine)
        return;
    // On an ordinary plot the engine's pairs are passed on as they are. A residual plot shares
    // that engine, so it first needs the line from its source and visits nothing when
    // GetResidualLine finds none.
    if (!IsResidualPlot()) {
        engine->DoToEachPairedValue(ioFunc);
        return;
    }
    double slope = 0.0;
    double intercept = 0.0;
    zo_CFormula* formula = nullptr;
    if (GetResidualLine(slope, intercept, formula))
        engine->DoToEachPairedResidual(slope, intercept, formula, &ioFunc);
}

void zo_CScatterPlot::DoToEachPointWithLegendValue(zo_UAnalysis::CDoToEachTripletValueFunc& ioFunc) {
    // A residual plot visits nothing here; its points with legend values come from
    // DoToEachPlottedTriplet.
    if (zo_CBivariateAE* engine = GetBivariateEngine(); engine && !IsResidualPlot())
        engine->DoToEachTripletValue(ioFunc);
}

void zo_CScatterPlot::GetValueRange(std::int32_t iAxis, double& oLow, double& oHigh) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    // Without a bivariate engine the outputs keep what the caller put in them, so callers must
    // initialise both.
    if (!engine)
        return;
    if (IsResidualPlot() && iAxis == 1) {
        double slope = 0.0;
        double intercept = 0.0;
        zo_CFormula* formula = nullptr;
        // The range starts inside out, with low above high. It stays so when there is no line to
        // measure from, which tells an empty range from a real one.
        oLow = std::numeric_limits<double>::max();
        oHigh = -std::numeric_limits<double>::max();
        if (GetResidualLine(slope, intercept, formula))
            engine->GetMinAndMaxResiduals(slope, intercept, formula, oLow, oHigh);
        return;
    }
    // Axes 0 and 1 double as the engine's x and y roles. The horizontal axis of a residual plot
    // also ends up here and, through the shared engine, gets the same range as its source. The
    // whole-number flag is required by the call but not used.
    bool allWhole = false;
    engine->GetRange(iAxis, oLow, oHigh, allWhole);
}

void zo_CScatterPlot::ScaleAxisToData(std::int32_t iAxis) {
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    // The index is checked before GetAxis is called with it, and a slot in the space may still
    // hold no axis.
    if (!space || iAxis < 0 || iAxis >= space->GetCount() || !space->GetAxis(iAxis))
        return;
    // These zeros become the bounds when GetValueRange returns early for lack of an engine.
    double low = 0.0;
    double high = 0.0;
    GetValueRange(iAxis, low, high);
    space->GetAxis(iAxis)->SetBounds(low, high);
}

// Formulas do not count as fitted lines here, although CountLines includes them: a plot with one
// formula and nothing else gives false here and a count of 1 there.
bool zo_CScatterPlot::ShowsFittedLine() const {
    return mShowLeastSquaresLine || IsMovableLineShown() || mShowMedianMedianLine;
}

std::int32_t zo_CScatterPlot::CountLines() const {
    return (mShowLeastSquaresLine ? 1 : 0) + (IsMovableLineShown() ? 1 : 0) +
           (mShowMedianMedianLine ? 1 : 0) + CountFormulas();
}

bool zo_CScatterPlot::IsEngineInterceptLocked() const {
    const zo_CBivariateAE* engine = GetBivariateEngine();
    return engine && engine->IsInterceptLocked();
}

void zo_CScatterPlot::GetChosenLine(std::int32_t& oKind, std::int32_t& oIndex) const {
    // The user's pick matters only when the choice is open. With the least-squares line and one
    // formula shown the count is 2 and the pick is returned; with the formula alone the count is 1
    // and the pick is ignored.
    if (CountLines() != 1) {
        oKind = mSelectedKind;
        oIndex = mSelectedIndex;
    } else if (mShowLeastSquaresLine) {
        // For the three kinds that have no entries oIndex is left as the caller passed it, so it
        // means something only together with kFormulaLine or a pick.
        oKind = kLeastSquaresLine;
    } else if (IsMovableLineShown()) {
        oKind = kMovableLine;
    } else if (mShowMedianMedianLine) {
        oKind = kMedianMedianLine;
    } else {
        // The count is 1 and the three flags are off, so the one line must be a formula, and its
        // index can only be 0.
        oKind = kFormulaLine;
        oIndex = 0;
    }
}

bool zo_CScatterPlot::ResidualLineIs(std::int32_t iKind, std::int32_t iIndex) const {
    return mResidualPlot && mResidualPlot->mResidualLineKind == iKind &&
           (iKind != kFormulaLine || mResidualPlot->mResidualLineIndex == iIndex);
}

bool zo_CScatterPlot::ResidualPlotShowsChosenLine() const {
    if (!mResidualPlot)
        return false;
    // Gives false only when a line has been picked, the number of lines is not 1, and the residual
    // plot measures from another line. An example is a median-median pick, kind 3, beside a
    // residual plot on the least-squares line, kind 2.
    return CountLines() == 1 || mSelectedKind == kNoLine || ResidualLineIs(mSelectedKind, mSelectedIndex);
}

void zo_CScatterPlot::GetResidualPlotLine(std::int32_t& oKind, std::int32_t& oIndex) const {
    // Without a residual plot the outputs are left alone, so the caller's initial values act as
    // the default.
    if (!mResidualPlot)
        return;
    oKind = mResidualPlot->mResidualLineKind;
    oIndex = mResidualPlot->mResidualLineIndex;
}

void zo_CScatterPlot::GetLeastSquaresLine(std::int32_t iXRole, std::int32_t iYRole, double& oSlope,
                                          double& oIntercept) {
    // Both outputs are set before the engine is asked, so a caller without an engine gets
    // not-a-number instead of stale values.
    oSlope = oIntercept = std::numeric_limits<double>::quiet_NaN();
    if (zo_CBivariateAE* engine = GetBivariateEngine())
        engine->GetLeastSquaresLine(iXRole, iYRole, oSlope, oIntercept);
}

void zo_CScatterPlot::GetMedianMedianLine(std::int32_t iXRole, std::int32_t iYRole, double& oSlope,
                                          double& oIntercept) {
    oSlope = oIntercept = std::numeric_limits<double>::quiet_NaN();
    if (zo_CBivariateAE* engine = GetBivariateEngine())
        engine->GetMedianMedianLine(iXRole, iYRole, oSlope, oIntercept, nullptr);
}

double zo_CScatterPlot::GetSumOfSquaredDeviations(std::int32_t iRole) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    return engine ? engine->GetSumOfSquaredDeviations(iRole) : std::numeric_limits<double>::quiet_NaN();
}

// Follows the same split as DoToEachPoint, so the points tested are measured the same way as those
// visited there. The result is -1 when the engine or the line is missing.
std::int32_t zo_CScatterPlot::FindPoint(zo_UAnalysis::CTestEachPairedValueFunc& ioTest) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    if (!engine)
        return -1;
    if (!IsResidualPlot())
        return engine->TestEachPairedValue(ioTest);
    double slope = 0.0;
    double intercept = 0.0;
    zo_CFormula* formula = nullptr;
    return GetResidualLine(slope, intercept, formula)
               ? engine->TestEachPairedResidual(slope, intercept, formula, &ioTest)
               : -1;
}

// The kind and index belong to this residual plot, while the line itself is asked of the source on
// each call, so nothing is cached that could go stale. A line is found whether or not the source
// currently shows it.
bool zo_CScatterPlot::GetResidualLine(double& oSlope, double& oIntercept, zo_CFormula*& oFormula) {
    if (!mResidualSource)
        return false;
    switch (mResidualLineKind) {
    case kMovableLine:
        mResidualSource->GetMovableLineParameters(oSlope, oIntercept);
        return true;
    case kLeastSquaresLine:
        // Roles 0 and 1 are x and y, so the fit is that of the source's own points.
        mResidualSource->GetLeastSquaresLine(0, 1, oSlope, oIntercept);
        return true;
    case kMedianMedianLine:
        mResidualSource->GetMedianMedianLine(0, 1, oSlope, oIntercept);
        return true;
    case kFormulaLine:
        // A formula has no slope or intercept, so both are not-a-number and oFormula carries the
        // line. In the other cases oFormula is not touched, which is why callers start it at null.
        oSlope = oIntercept = std::numeric_limits<double>::quiet_NaN();
        oFormula = mResidualSource->GetEditFormula(static_cast<std::int16_t>(mResidualLineIndex));
        return oFormula != nullptr;
    default:
        // A kind read from a document that names no line: no points.
        return false;
    }
}

bool zo_CScatterPlot::MovableLineNeedsPlacing() {
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    // With no usable pair of axes the line cannot be checked against them, so it counts as still
    // to be placed. The same holds below when either axis is not a linear cell axis.
    if (!space || space->GetCount() < 2)
        return true;
    auto* x = dynamic_cast<zo_CCellLinearAxis*>(space->GetAxis(0));
    auto* y = dynamic_cast<zo_CCellLinearAxis*>(space->GetAxis(1));
    return !x || !y || MovableLineNeedsPlacement(*x, *y);
}

void zo_CScatterPlot::ToggleLeastSquaresLine() {
    // Only the display flag changes; the fit does not depend on it, and a residual plot can still
    // obtain the line through GetResidualLine.
    mShowLeastSquaresLine = !mShowLeastSquaresLine;
    BroadcastCode(zo_kPlotChangedCode);
}

void zo_CScatterPlot::ToggleSquares() {
    mShowSquares = !mShowSquares;
    BroadcastCode(zo_kPlotChangedCode);
}

void zo_CScatterPlot::ToggleMedianMedianLine() {
    mShowMedianMedianLine = !mShowMedianMedianLine;
    BroadcastCode(zo_kPlotChangedCode);
}

// The order and widths must match ReadLevel and GetLevelSize: six flags of 1 byte, two doubles of
// 8 and four integers of 4 make 6 + 16 + 16 = 38 bytes. A field added here has to be added in both
// of those.
void zo_CScatterPlot::WriteLevel(zan_CWriteStream& ioStream) const {
    const zo_CMovableLine& line = GetMovableLine();
    double slope = 0.0;
    double intercept = 0.0;
    line.GetLine(slope, intercept);
    ioStream.WriteBool(mShowSquares);
    ioStream.WriteBool(mShowLeastSquaresLine);
    ioStream.WriteBool(line.IsShown());
    ioStream.WriteBool(mShowMedianMedianLine);
    ioStream.WriteDouble(slope);
    ioStream.WriteDouble(intercept);
    ioStream.WriteBool(line.IsInterceptLocked());
    // Until a line is picked again, the pick the plot was read with is written back, so that a document
    // saves again to the bytes it was read from; reading drops it either way.
    ioStream.WriteInt32(mReadPickStands ? mReadPickKind : mSelectedKind);
    ioStream.WriteInt32(mReadPickStands ? mReadPickIndex : mSelectedIndex);
    ioStream.WriteInt32(mResidualLineKind);
    ioStream.WriteInt32(mResidualLineIndex);
    ioStream.WriteBool(line.NeedsPlacementFlag());
}

void zo_CScatterPlot::ReadLevel(zan_CReadStream& ioStream) {
    zo_CMovableLine& line = GetMovableLine();
    // Clears what the line held before, so that the values set at the end start from a known
    // state.
    line.Reset();
    mShowSquares = ioStream.ReadBool();
    mShowLeastSquaresLine = ioStream.ReadBool();
    const bool shown = ioStream.ReadBool();
    mShowMedianMedianLine = ioStream.ReadBool();
    // Slope and intercept are read into named variables because C++ does not fix the order in
    // which function arguments are evaluated; two reads inside the SetLine call could swap them.
    const double slope = ioStream.ReadDouble();
    const double intercept = ioStream.ReadDouble();
    const bool locked = ioStream.ReadBool();
    // A plot read from a document has no line picked; the saved pick is only kept for writing back.
    mReadPickKind = ioStream.ReadInt32();
    mReadPickIndex = ioStream.ReadInt32();
    mReadPickStands = true;
    mSelectedKind = kNoLine;
    mSelectedIndex = -1;
    // Only the kind and index of the line are stored, not the link between the plots;
    // AttachResidualPlot restores that later without touching these two.
    mResidualLineKind = ioStream.ReadInt32();
    mResidualLineIndex = ioStream.ReadInt32();
    const bool unplaced = ioStream.ReadBool();
    line.SetLine(slope, intercept);
    line.SetInterceptLocked(locked);
    line.SetShown(shown);
    // Set last, so the saved flag is what remains whatever the earlier setters do to it.
    line.SetNeedsPlacement(unplaced);
}

bool zo_CScatterPlot::HasNumericLegend() const {
    zo_CBivariateAE* engine = GetBivariateEngine();
    return engine != nullptr && engine->HasLegendAttribute();
}

void zo_CScatterPlot::GetNumericLegendRange(double& oLow, double& oHigh) const {
    // The range starts inside out, so a caller that merges it with others by minimum and maximum
    // is not affected by a plot without a numeric legend.
    oLow = std::numeric_limits<double>::infinity();
    oHigh = -std::numeric_limits<double>::infinity();
    zo_CBivariateAE* engine = GetBivariateEngine();
    if (engine == nullptr || !engine->HasLegendAttribute())
        return;
    bool allWhole = false;
    // Role 4 is the engine's numeric legend; roles 0 and 1 are x and y.
    engine->GetRange(4, oLow, oHigh, allWhole);
}

bool zo_CScatterPlot::HasCategoricalLegend() const {
    zo_CBivariateAE* engine = GetBivariateEngine();
    return engine != nullptr && engine->HasLegendCategories();
}

void zo_CScatterPlot::DoToEachPlottedPoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    if (engine == nullptr)
        return;
    if (IsResidualPlot())
        DoToEachPoint(ioFunc);
    else
        engine->DoToEachKeptPair(ioFunc);
}

void zo_CScatterPlot::DoToEachPlottedTriplet(zo_UAnalysis::CDoToEachTripletValueFunc& ioFunc) {
    zo_CBivariateAE* engine = GetBivariateEngine();
    if (engine == nullptr)
        return;
    if (!IsResidualPlot()) {
        engine->DoToEachKeptTriplet(ioFunc);
        return;
    }
    double slope = 0.0;
    double intercept = 0.0;
    zo_CFormula* formula = nullptr;
    // The line is fetched only for a residual plot. If there is none, nothing is visited, just as
    // in DoToEachPoint.
    if (GetResidualLine(slope, intercept, formula))
        engine->DoToEachKeptTripletResidual(slope, intercept, formula, ioFunc);
}
