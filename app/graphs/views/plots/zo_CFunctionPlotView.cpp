// The view of the function plot: plotted functions, values and the zero lines on two numeric axes.
#include "zo_CFunctionPlotView.h"

#include "zo_CFunctionPlotMenuH.h"
#include "zo_CMovableLineAdornment.h"
#include "zo_CPlotSpec.h"
#include "zo_ULineGeometry.h"
#include "zo_UGraphDilation.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/curves/zo_DrawPlottedFunction.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/zo_CWidgetNotification.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/namespaces/zo_CNamespace.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cmath>

namespace {

// Kinds of picked element that WidgetSelected passes to the plot; 0 stands for nothing picked.
constexpr std::int32_t kPickedEntry = 4;
constexpr std::int32_t kPickedLine = 1;

// An empty label from the plot leaves the axis's present label as it is.
void LabelAxis(zo_CAxisView* iView, const zo_CPlot* iPlot, std::int32_t iAxis) {
    if (iView == nullptr || iPlot == nullptr || iView->GetAxis() == nullptr)
        return;
    zan_CString label;
    iPlot->GetAxisLabel(iAxis, label);
    if (!label.IsEmpty())
        iView->GetAxis()->SetLabel(label);
}

} // namespace

zo_CFunctionPlotView::zo_CFunctionPlotView() = default;

// The handler is deleted only when DetachHandler reports true, the same rule SetLayout follows.
zo_CFunctionPlotView::~zo_CFunctionPlotView() {
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
}

zo_CFunctionPlot* zo_CFunctionPlotView::GetFunctionPlot() const {
    return dynamic_cast<zo_CFunctionPlot*>(GetPlot());
}

void zo_CFunctionPlotView::SetPlot(zo_CPlot* iPlot) {
    // The summaries are kept by formula index, and the same index in another plot means another
    // formula.
    mKeptSummaries.clear();
    zo_CPlotView::SetPlot(iPlot);
    if (iPlot == nullptr)
        return;
    for (const std::uint32_t code :
         {zo_kWidgetAddedCode, zo_kWidgetRemovedCode, zo_kGlobalAddedCode, zo_kGlobalRemovedCode,
          zo_kGlobalRenamedCode, zo_kPlotDisplayChangedCode, zo_kAttributeNameChanged})
        ListenTo(iPlot, code);
}

void zo_CFunctionPlotView::SetPrimaryAxisView(zo_CAxisView* iView) {
    // The adornment was built with the previous axis view, so it goes first. Only SetLayout builds
    // a new one, so both axis views have to be set before SetLayout for the movable line to
    // appear.
    mMovableLine.reset();
    // An axis view of another type gives null here, and Draw then stops after the base's drawing.
    mHorizontal = dynamic_cast<zo_CCellLinearAxisView*>(iView);
    LabelAxis(iView, GetPlot(), 0);
}

void zo_CFunctionPlotView::SetSecondaryAxisView(zo_CAxisView* iView) {
    mMovableLine.reset();
    mVertical = dynamic_cast<zo_CCellLinearAxisView*>(iView);
    LabelAxis(iView, GetPlot(), 1);
}

zo_CAxisView* zo_CFunctionPlotView::GetPrimaryAxisView() const {
    return mHorizontal;
}

zo_CAxisView* zo_CFunctionPlotView::GetSecondaryAxisView() const {
    return mVertical;
}

// Rebuilds what depends on the layout, the plot and the axes. The handler is made only with both a
// layout and a function plot; the movable line needs the plot and both numeric axis views, but is
// also made with a null layout.
void zo_CFunctionPlotView::SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) {
    zo_CPlotView::SetLayout(iLayout, iPlotIndex);
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
    mMenuHandler = nullptr;
    if (iLayout != nullptr && GetFunctionPlot() != nullptr)
        mMenuHandler = new zo_CFunctionPlotMenuH(*this, *iLayout, *GetFunctionPlot());
    mMovableLine.reset();
    if (GetFunctionPlot() != nullptr && mHorizontal != nullptr && mVertical != nullptr)
        mMovableLine = std::make_unique<zo_CMovableLineAdornment>(
            *this, iLayout, GetFunctionPlot()->GetMovableLine(), *mHorizontal, *mVertical);
}

void zo_CFunctionPlotView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    mLineText = nullptr;
    if (iLayoutView != nullptr) {
        mLineText = zo_MakeEquationTextView(*iLayoutView, zo_CPlotSpec::kLineFill);
        // The layout view owns the text view and may destroy it first; hearing its death lets
        // ReceiveNotification clear the pointer.
        ListenTo(static_cast<zan_MNotifier*>(mLineText), zan_kNotifierDyingCode);
        ioViews.push_back(mLineText);
        UpdateEquationText();
    }
    mFormulaViews.Build(*this, iLayoutView, ioViews);
}

// Does nothing until AddLayoutViews has made the text view. A hidden line hides the text and
// leaves its old wording, which is set again when the line next shows.
void zo_CFunctionPlotView::UpdateEquationText() {
    const zo_CFunctionPlot* plot = GetFunctionPlot();
    if (mLineText == nullptr || plot == nullptr)
        return;
    if (!plot->IsMovableLineShown()) {
        mLineText->SetShown(false);
        return;
    }
    double slope = 0.0;
    double intercept = 0.0;
    plot->GetMovableLineParameters(slope, intercept);
    zan_CString text;
    zo_MakeLineEquationText(slope, intercept, mHorizontal, mVertical, text);
    mLineText->SetText(text);
    mLineText->SetShown(true);
    mLineText->Invalidate();
}

void zo_CFunctionPlotView::WidgetSelected(zan_CView* iView) {
    zo_CPlot* plot = GetPlot();
    if (plot == nullptr)
        return;
    const std::int32_t index = mFormulaViews.IndexOf(iView);
    // The null test matters: without it a null view would equal a missing equation view and count
    // as picking the line.
    if (iView != nullptr && iView == static_cast<zan_CView*>(mLineText))
        plot->SetSelectedElement(kPickedLine, 0);
    else if (index >= 0)
        plot->SetSelectedElement(kPickedEntry, index);
    else
        plot->SetSelectedElement(0, 0);
}

// Handles deaths of heard objects first, then lets the formula views take the plot's own messages,
// and passes the rest to the base. A message the formula views handle only redraws this view and
// goes no further.
void zo_CFunctionPlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    // Whatever changed, the next drawing computes the summaries afresh.
    mKeptSummaries.clear();
    // PrivDrawFunction compares this count before and after a curve, to notice changes that arrive
    // while it draws.
    ++mHeardChanges;
    const std::uint32_t code = ioNotification.GetCode();
    // The death of anything but the plot only clears the pointers to it, so that nothing later
    // calls StopListeningToAll on a dead source or thing. The plot's own death goes on to the
    // base.
    if (code == zan_kNotifierDyingCode && ioNotification.GetSender() != GetPlot()) {
        if (mHeardSource != nullptr && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mHeardSource))
            mHeardSource = nullptr;
        if (mHeardThing != nullptr && ioNotification.GetSender() == mHeardThing)
            mHeardThing = nullptr;
        if (mLineText != nullptr && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mLineText))
            mLineText = nullptr;
        (void)mFormulaViews.Forget(ioNotification.GetSender());
        return;
    }
    if (GetPlot() != nullptr && ioNotification.GetSender() == GetPlot() &&
        mFormulaViews.HandleNotification(*this, ioNotification)) {
        Invalidate();
        return;
    }
    zo_CPlotView::ReceiveNotification(ioNotification);
    // The plot is going away, so nothing after this may read it for the equation.
    if (code == zan_kNotifierDyingCode)
        return;
    if (code == zo_kPlotDisplayChangedCode || code == zo_kNamespaceDataChanged ||
        code == zo_kPlotChangedCode || code == zo_kPlotValuesChangedCode) {
        UpdateEquationText();
        mFormulaViews.InvalidateAll();
        BroadcastCode(zo_kPlotChangedCode);
        BroadcastCode(zo_kGraphNotifyEndCode);
    }
}

void zo_CFunctionPlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    const zo_CPlot* plot = GetPlot();
    if (plot == nullptr || !plot->IsReadyToPlot() || mHorizontal == nullptr || mVertical == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    PrivDrawContents(context);
}

// Draw has checked the plot and both axis views, which are used here without a test. Later items
// cover earlier ones: zero lines, then entries by index, then the movable line.
void zo_CFunctionPlotView::PrivDrawContents(zan_CGraphicsContext& ioContext) {
    // Comes before the curves, so that a change of source drops the old summaries before any curve
    // could reuse them.
    PrivHearData();
    DrawZeroLines(ioContext, *mHorizontal, *mVertical);
    zo_CPlot& plot = *GetPlot();
    const double top = mVertical->CellToPixel(mVertical->GetUpperBound());
    const double bottom = mVertical->CellToPixel(mVertical->GetLowerBound());
    for (std::int16_t i = 0; i < plot.CountFormulas(); ++i) {
        const std::uint32_t kind = plot.GetFormulaKind(i);
        if (kind == zo_kPlottedFunctionKey) {
            PrivDrawFunction(ioContext, plot, i);
        } else if (kind == zo_kPlottedValueKey) {
            const double value = mFormulaViews.UpdatePlottedValue(plot, i);
            // A plotted value is the vertical line at x = value across the vertical axis.
            const double h = mHorizontal->CellToPixel(value);
            // A value with no finite position on the axis draws nothing, and the remaining entries
            // still get their turn.
            if (!std::isfinite(h))
                continue;
            const zan_SFillStyle fill(zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(i)),
                                      zan_SColor(255, 255, 255), 0);
            zan_DrawLine(ioContext, zan_SPoint(h, top), zan_SPoint(h, bottom), 2, fill, zan_kDefaultPen);
        }
    }
    if (mMovableLine != nullptr)
        mMovableLine->Draw(ioContext);
}

// Called at each drawing, so a new source is noticed at the next one. With the same source it
// returns at once; with none it drops the kept summaries every time.
void zo_CFunctionPlotView::PrivHearData() {
    zo_CCaseDataNode* source = GetPlot() != nullptr ? GetPlot()->GetSource() : nullptr;
    if (source == mHeardSource && source != nullptr)
        return;
    mKeptSummaries.clear();
    if (mHeardSource != nullptr)
        StopListeningToAll(mHeardSource);
    if (mHeardThing != nullptr)
        StopListeningToAll(mHeardThing);
    mHeardSource = source;
    mHeardThing = nullptr;
    if (source == nullptr)
        return;
    for (const std::uint32_t code :
         {zan_kNotifierDyingCode, zo_kCaseValuesChanged, zo_kCasesInserted, zo_kCasesRemoved, zo_kCasesMoved,
          zo_kFilterChanged, zo_kFilterAdded, zo_kFilterRemoved, zo_kSourceAttached, zo_kSourceRemoved,
          zo_kSourceChanged, zo_kAttributeInserted, zo_kAttributeRemoved, zo_kAttributeFormulaChanged,
          zo_kAttributesReplaced})
        ListenTo(*source, code);
    // The thing hangs on a collection: the source itself when it is one, otherwise the source's
    // root. If neither is a collection, only the source is heard.
    auto* collection = dynamic_cast<zo_CCollection*>(source);
    if (collection == nullptr)
        collection = dynamic_cast<zo_CCollection*>(source->GetRootSource(nullptr));
    if (collection != nullptr && collection->GetThing() != nullptr) {
        mHeardThing = collection->GetThing();
        ListenTo(mHeardThing, zan_kNotifierDyingCode);
        ListenTo(mHeardThing, zo_kThingValueChanged);
    }
}

// Draws one curve, telling zo_DrawPlottedFunction whether the cached summaries may be reused, then
// records the state it left for the next drawing. A formula without a namespace never reuses any.
void zo_CFunctionPlotView::PrivDrawFunction(zan_CGraphicsContext& ioContext, zo_CPlot& ioPlot,
                                            std::int16_t iIndex) {
    const zo_CFormula* formula = ioPlot.GetFormula(iIndex);
    const zo_CNamespace* space = formula != nullptr ? formula->GetNamespace() : nullptr;
    const auto index = static_cast<std::size_t>(iIndex);
    const double low = mHorizontal->GetLowerBound();
    const double high = mHorizontal->GetUpperBound();
    // The summaries stand while nothing the view hears changed, nobody cleared the cache since the last
    // curve and its first sample lies where it did.
    bool stand = false;
    if (space != nullptr && index < mKeptSummaries.size()) {
        const SKeptSummaries& kept = mKeptSummaries[index];
        // The bounds are compared exactly, so any scroll or zoom of the horizontal axis makes the
        // summaries fresh, while a change of the vertical axis alone does not count here.
        stand = kept.mFormula == formula && kept.mGeneration == space->GetGeneration() &&
                kept.mClears == space->GetResultClearCount() && kept.mLow == low && kept.mHigh == high;
    }
    // Both counts are taken before drawing, so that the difference afterwards shows what happened
    // during this curve alone.
    const std::uint64_t before = space != nullptr ? space->GetResultClearCount() : 0;
    const std::uint64_t heard = mHeardChanges;
    zo_DrawPlottedFunction(ioContext, *mHorizontal, *mVertical, ioPlot, iIndex, 0, false, stand);
    // Sized after drawing, not before, because a notification heard meanwhile empties the vector.
    if (mKeptSummaries.size() <= index)
        mKeptSummaries.resize(index + 1);
    // Starts from an empty record. If the test below fails, its null formula matches no real one,
    // and the next drawing computes afresh.
    mKeptSummaries[index] = SKeptSummaries();
    // Kept when only the curve's own preparation cleared the cache (a shading clears it again) and nothing
    // changed meanwhile.
    if (space != nullptr && heard == mHeardChanges &&
        space->GetResultClearCount() - before == (stand ? 0u : 1u))
        mKeptSummaries[index] = {formula, space->GetGeneration(), space->GetResultClearCount(), low, high};
}

// Zooming is tried before the movable line, so a zoom press on the line does not grab it.
bool zo_CFunctionPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || GetPlot() == nullptr || !GetPlot()->IsReadyToPlot())
        return false;
    const std::int32_t mode = GetZoomMode(iEvent);
    if (mode != 0)
        return zo_UGraphDilation::DilatePlot(*this, mHorizontal, mVertical, iEvent, mode);
    return mMovableLine != nullptr && mMovableLine->DoMouseDown(iEvent);
}

bool zo_CFunctionPlotView::AdjustCursor(const zan_SPoint& iPoint) {
    if (zo_CPlotView::AdjustCursor(iPoint))
        return true;
    // The base gets the point as it came; the movable line needs it in this view's coordinates, so
    // a copy is converted.
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (mMovableLine == nullptr || !mMovableLine->AdjustCursor(local))
        zan_GetArrowCursor().Set();
    return true;
}

void zo_CFunctionPlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    if (mHorizontal == nullptr || mVertical == nullptr)
        return;
    // There is no case under the mouse, hence index -1; both axes are read in their cell 0.
    ShowValueInStatusBar(-1, mHorizontal->PixelToValue(0, iPoint.h), mVertical->PixelToValue(0, iPoint.v));
}

bool zo_CFunctionPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    UpdateStatusBar(local);
    return true;
}
