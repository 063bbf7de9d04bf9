// The view of the descriptive statistics plot laid over a graph's main plot.
#include "zo_CDescPlotView.h"

#include "zo_CMoveableLineTracker.h"
#include "zo_CPlotSpec.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/axes/zo_SignificantDigitsForAxis.h"
#include "app/graphs/views/curves/zo_DrawPlottedFunction.h"

#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "zo_CDescPlotMenuH.h"
#include "app/graphs/model/lines/zo_CDragMoveableLineCommand.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CWidgetNotification.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/analysis/zo_CNominalCellNode.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cmath>
#include <limits>

namespace {

// String list and item whose text UpdateMovableLineText puts before the movable value.
constexpr std::int32_t kMovableTextList = 1473;
constexpr std::int32_t kMovableTextItem = 3;
// Stands for "no value": the t-test results start from it, and the status bar gets it in place of
// a second value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Brown on white for the movable line, residuals and squares.
constexpr zan_SFillStyle kLineFill = zo_CPlotSpec::kLineFill;

// The index picks a colour from the plot spec. A formula's line uses the formula's index, while
// the t-test lines use 0 for the mean and 1 for the error lines, so a first formula and a cell
// mean share a colour.
zan_SFillStyle ColorFill(std::uint32_t iIndex) {
    return zan_SFillStyle(zo_CPlotSpec::GetPlotSpec().GetColor(iIndex), zan_SColor(255, 255, 255), 0);
}

// Turns the out-parameter call into a returned string, so the text builders can append a number in
// one step.
zan_CString Significant(double iValue, std::int32_t iDigits) {
    zan_CString text;
    zan_RealToSignificantText(iValue, iDigits, text);
    return text;
}

/// Positions along the values (p) and across the cells (q), transposed when the roles are swapped.
class CDescGeometry {
public:
    // The same cell axis is cast two ways, and either pointer may come out null, both of them when
    // iCells is null. The methods below test before use, so a plot without a cell axis can still
    // be given a geometry. The value axis is held by reference and must exist.
    CDescGeometry(zo_CCellLinearAxisView& iValues, zo_CAxisView* iCells, bool iSwapped)
        : mValues(iValues), mCells(dynamic_cast<zo_CCellAxisView*>(iCells)),
          mNumericCells(dynamic_cast<zo_CCellLinearAxisView*>(iCells)), mSwapped(iSwapped) {}

    // Asks for cell 0 whichever cell the value belongs to, so a value has the same p in each cell.
    [[nodiscard]] double P(double iValue) const { return mValues.ValueToPixel(0, iValue); }
    [[nodiscard]] double Q(std::int32_t iCell) const {
        return mCells != nullptr ? mCells->CellToPixel(iCell) : 0.0;
    }
    // Takes p before q in either orientation. With p = 40 and q = 100 the point is (40, 100), or
    // (100, 40) when swapped. Callers work in p and q and leave the swap to this method.
    [[nodiscard]] zan_SPoint Point(double iP, double iQ) const {
        return mSwapped ? zan_SPoint(iQ, iP) : zan_SPoint(iP, iQ);
    }
    /// The cell's extent across: a numeric axis's bounds in the cell, else the centre ± half a cell.
    void CellExtent(std::int32_t iCell, double& oFirst, double& oSecond) const {
        // Tested first, so an axis that passes both casts gives its real pixel bounds rather than
        // a centre and a length.
        if (mNumericCells != nullptr) {
            mNumericCells->GetValuePixelRange(iCell, oFirst, oSecond);
        } else if (mCells != nullptr) {
            // A cell centred at 100 with a length of 40 runs from 80 to 120.
            const double half = mCells->GetCellLength() * 0.5;
            oFirst = Q(iCell) - half;
            oSecond = Q(iCell) + half;
        } else {
            // With no usable cell axis both ends fall together, and the line drawn across has no
            // length.
            oFirst = oSecond = 0.0;
        }
    }
    // Draws a statistic as a line at its value over the full extent of one cell. Formula values
    // and the t-test lines both come through here.
    void LineAcrossCell(zan_CGraphicsContext& ioContext, std::int32_t iCell, const zan_SFillStyle& iFill,
                        double iValue) const {
        const double v = P(iValue);
        // A statistic may have no value in a cell, for example a formula that evaluates to NaN.
        // That cell then gets no line and the others are still drawn.
        if (!std::isfinite(v))
            return;
        double first = 0.0;
        double second = 0.0;
        CellExtent(iCell, first, second);
        zan_DrawLine(ioContext, Point(v, first), Point(v, second), 2, iFill, zan_kDefaultPen);
    }
    [[nodiscard]] zo_CCellLinearAxisView* GetNumericCells() const { return mNumericCells; }
    [[nodiscard]] zo_CCellLinearAxisView& GetValues() const { return mValues; }
    [[nodiscard]] bool IsSwapped() const { return mSwapped; }

private:
    zo_CCellLinearAxisView& mValues;
    zo_CCellAxisView* mCells;
    zo_CCellLinearAxisView* mNumericCells;
    bool mSwapped;
};

// Draws the formulas of one cell per call, driven by DoToEachCell. It moves the plot's cell node
// from cell to cell and leaves it on the last one, so the caller must set it back afterwards, as
// Draw does.
class DrawLinesForCellFunc : public zo_UNominal::CDoToEachCategoryFunc {
public:
    DrawLinesForCellFunc(zan_CGraphicsContext& ioContext, zo_CDescPlot& ioPlot,
                         const CDescGeometry& iGeometry, const zo_CPlotFormulaViews& iViews,
                         std::int32_t iLastCell)
        : mContext(ioContext), mPlot(ioPlot), mGeometry(iGeometry), mViews(iViews), mLastCell(iLastCell) {}
    void operator()(std::int32_t iCell, const zan_CString& /*iName*/, std::int32_t /*iCount*/,
                    std::int32_t /*iSelected*/) override {
        zo_CNominalCellNode* node = mPlot.GetCellNode();
        // Must come before the formulas are evaluated, since they are to give the result for this
        // cell.
        if (node != nullptr)
            node->SetCategory(iCell);
        for (std::int16_t i = 0; i < mPlot.CountFormulas(); ++i) {
            const std::uint32_t kind = mPlot.GetFormulaKind(i);
            // A function needs a numeric cell axis as well as the plot's consent, because the axis
            // is dereferenced in the call. Formulas of other kinds are passed over.
            if (kind == zo_kPlottedValueKey)
                PrivValue(iCell, i, node);
            else if (kind == zo_kPlottedFunctionKey && mPlot.CanPlotFunction() && mGeometry.GetNumericCells())
                zo_DrawPlottedFunction(mContext, mGeometry.GetValues(), *mGeometry.GetNumericCells(), mPlot,
                                       i, iCell, mGeometry.IsSwapped());
        }
    }

private:
    // Evaluates the formula for the current cell and draws its line. On the last cell it evaluates
    // once more over all cases for the text beside the graph, then restores the node and the cache
    // for the formulas that follow.
    void PrivValue(std::int32_t iCell, std::int16_t iIndex, zo_CNominalCellNode* ioNode) {
        zo_CFormula* formula = mPlot.GetFormula(iIndex);
        if (formula == nullptr || formula->IsEmpty())
            return;
        if (auto* space = dynamic_cast<zo_CFunctionNamespace*>(formula->GetNamespace()))
            space->SetUseDummyBinding(false);
        // One formula object serves all the cells, so a result cached for the previous cell would
        // otherwise be drawn again in this one.
        formula->InvalidateCachedResults();
        mGeometry.LineAcrossCell(mContext, iCell, ColorFill(static_cast<std::uint32_t>(iIndex)),
                                 formula->EvaluateAsDouble(-1));
        auto* view = dynamic_cast<zo_CCalculatedValueView*>(mViews.GetView(iIndex));
        // The text holds a single value, so it is set once per drawing pass, at the last cell, and
        // not once per cell.
        if (view == nullptr || iCell != mLastCell)
            return;
        // The text shows the value over all cases.
        if (ioNode != nullptr)
            ioNode->SetCategory(-1);
        // The cache now holds this cell's result and has to go before the evaluation over all
        // cases.
        formula->InvalidateCachedResults();
        view->SetValue(formula->EvaluateAsDouble(-1));
        // The loop in operator() may have more formulas to draw for this same cell, so the node
        // goes back to it.
        if (ioNode != nullptr)
            ioNode->SetCategory(iCell);
        // Drops the result over all cases, which belongs to the text and not to a cell.
        formula->InvalidateCachedResults();
    }

    zan_CGraphicsContext& mContext;
    zo_CDescPlot& mPlot;
    const CDescGeometry& mGeometry;
    const zo_CPlotFormulaViews& mViews;
    // Comes from a CLastCellFunc pass made before the drawing; it is -1 if that pass met no cell.
    std::int32_t mLastCell;
};

// Remembers the cell visited last, which is the order of the visit and not the highest number.
// Draw runs it first because a cell can't tell during the drawing whether another one follows.
class CLastCellFunc : public zo_UNominal::CDoToEachCategoryFunc {
public:
    void operator()(std::int32_t iCell, const zan_CString&, std::int32_t, std::int32_t) override {
        mLast = iCell;
    }
    std::int32_t mLast = -1;
};

// Marks each cell's mean and one standard error to either side. A mean of 10 with an error of 2
// gives lines at 8, 10 and 12. If the error is not finite, LineAcrossCell drops the outer two and
// the mean line stays.
class DrawTTestForCellFunc : public zo_UNominal::CDoToEachCategoryFunc {
public:
    DrawTTestForCellFunc(zan_CGraphicsContext& ioContext, zo_CDescPlot& ioPlot,
                         const CDescGeometry& iGeometry)
        : mContext(ioContext), mPlot(ioPlot), mGeometry(iGeometry) {}
    void operator()(std::int32_t iCell, const zan_CString&, std::int32_t, std::int32_t) override {
        const double mean = mPlot.GetCellMean(iCell);
        const double error = mPlot.GetCellStandardError(iCell);
        mGeometry.LineAcrossCell(mContext, iCell, ColorFill(0), mean);
        mGeometry.LineAcrossCell(mContext, iCell, ColorFill(1), mean - error);
        mGeometry.LineAcrossCell(mContext, iCell, ColorFill(1), mean + error);
    }

private:
    zan_CGraphicsContext& mContext;
    zo_CDescPlot& mPlot;
    const CDescGeometry& mGeometry;
};

/// The residual of every finite value to the movable line, or the square on it.
class PlotAResidualFunc : public zo_UAnalysis::CDoToEachValueFunc {
public:
    PlotAResidualFunc(zan_CGraphicsContext& ioContext, const CDescGeometry& iGeometry, double iLinePixel,
                      bool iSquare)
        : mContext(ioContext), mGeometry(iGeometry), mLine(iLinePixel), mSquare(iSquare) {}
    // Works at the cell's own q, so the residuals of values in one cell lie along the same line.
    void operator()(double iValue, std::int32_t iCell, std::int32_t, std::int32_t, bool) override {
        if (!std::isfinite(iValue))
            return;
        const double p = mGeometry.P(iValue);
        const double q = mGeometry.Q(iCell);
        if (!mSquare) {
            zan_DrawLine(mContext, mGeometry.Point(p, q), mGeometry.Point(mLine, q), 2, kLineFill,
                         zan_kDefaultPen);
            return;
        }
        const zan_SPoint a = mGeometry.Point(p, q);
        // The second corner is as far across as the value is from the line, which makes the sides
        // equal in pixels. With p = 40, q = 100 and the line at 70, the corners are (40, 100) and
        // (70, 130).
        const zan_SPoint b = mGeometry.Point(mLine, q + (mLine - p));
        zan_SRect square(a.h, a.v, b.h, b.v);
        // A line below the value gives a negative side: p = 40 and a line at 20 lead to (20, 80)
        // as the second corner, so the edges must be put in order before drawing.
        square.Normalize();
        zan_DrawRect(mContext, square, 1, kLineFill, zan_kDefaultPen);
    }

private:
    zan_CGraphicsContext& mContext;
    const CDescGeometry& mGeometry;
    // A pixel position, not a value. Draw makes sure it is finite before it creates this object.
    double mLine;
    bool mSquare;
};

// Makes an empty text in the given view, which owns it from then on. PrivShowText adds the words
// and sets the visibility.
zan_COneLineTextView* MakeTextView(zan_CSuperView* iSuperView) {
    const zan_CTextBoxShape shape(zan_CString(), zan_SRect(0.0, 0.0, 1.0, 16.0),
                                  zo_CPlotSpec::GetPlotSpec().GetTextStyle(), zan_CTextAlignment(0, 0), 1,
                                  zan_SFillStyle(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 1),
                                  zan_kDefaultPen);
    return new zan_COneLineTextView(iSuperView, shape, 0);
}

} // namespace

// Both cursors are made once and kept; AdjustCursor picks one by the plot's orientation.
zo_CDescPlotView::zo_CDescPlotView()
    : mVerticalCursor(std::make_unique<zan_CCursor>(4103)),
      mHorizontalCursor(std::make_unique<zan_CCursor>(4105)) {}

// The handler is deleted only if it was still attached to this view when detached.
zo_CDescPlotView::~zo_CDescPlotView() {
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
}

// Null when there is no plot or it is of another kind, so callers test the result or check
// IsPlottable first.
zo_CDescPlot* zo_CDescPlotView::GetDescPlot() const {
    return dynamic_cast<zo_CDescPlot*>(GetPlot());
}

zo_CCellLinearAxisView* zo_CDescPlotView::GetValueAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(mPrimary);
}

// The gate for drawing, texts and mouse handling: once it holds, the plot and the value axis can
// be dereferenced. The cell axis is left out, since CDescGeometry copes without one.
bool zo_CDescPlotView::IsPlottable() const {
    return GetDescPlot() != nullptr && GetDescPlot()->IsReadyToPlot() && GetValueAxisView() != nullptr;
}

// ViewAt, DoMouseDown, AdjustCursor and ShowStatusText ask this before they read the movable
// value.
bool zo_CDescPlotView::PrivShowsMovableLine() const {
    return IsPlottable() && GetDescPlot()->ShowsMovableValue();
}

void zo_CDescPlotView::SetPlot(zo_CPlot* iPlot) {
    zo_CPlotView::SetPlot(iPlot);
    if (iPlot == nullptr)
        return;
    // The shown codes and the display code have their own cases in ReceiveNotification. The
    // widget, global and attribute name codes have none there and are meant for mFormulaViews,
    // which is offered the plot's notifications first.
    for (const std::uint32_t code :
         {zo_kDescMovableShownCode, zo_kDescResidualsShownCode, zo_kDescSquaresShownCode,
          zo_kPlotDisplayChangedCode, zo_kDescTTestShownCode, zo_kWidgetAddedCode, zo_kWidgetRemovedCode,
          zo_kGlobalAddedCode, zo_kGlobalRemovedCode, zo_kGlobalRenamedCode, zo_kAttributeNameChanged})
        ListenTo(iPlot, code);
}

void zo_CDescPlotView::SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) {
    zo_CPlotView::SetLayout(iLayout, iPlotIndex);
    // The old handler goes before a new one attaches itself, or the menu items would be served
    // twice.
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
    // Needed when iLayout is null too, as the destructor would otherwise use the old pointer
    // again.
    mMenuHandler = nullptr;
    if (iLayout != nullptr)
        mMenuHandler =
            new zo_CDescPlotMenuH(*this, dynamic_cast<zan_CComponentFrame*>(GetFrameView()), *iLayout);
}

void zo_CDescPlotView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    // The layout view deleted the texts it held; those whose statistic shows are made again.
    mLayoutView = iLayoutView;
    // Only the pointers are cleared. Deleting the texts here would delete them a second time.
    mLineText = mSumsText = mTTestText = nullptr;
    // While this is set, PrivShowText puts a new text in the caller's list instead of announcing
    // it. It is cleared right after the update because the list belongs to the caller.
    mNewTexts = &ioViews;
    PrivUpdateTexts();
    mNewTexts = nullptr;
    mFormulaViews.Build(*this, iLayoutView, ioViews);
    PrivShowFormulaViews();
}

void zo_CDescPlotView::PrivShowFormulaViews() {
    zo_CDescPlot* plot = GetDescPlot();
    if (plot == nullptr)
        return;
    const bool functions = plot->CanPlotFunction();
    // Entries without a view are skipped. Texts of plotted values stay shown whatever the axes
    // are.
    for (std::int32_t i = 0; i < mFormulaViews.Count(); ++i)
        if (zo_CExpressionView* view = mFormulaViews.GetView(i))
            view->SetShown(functions ||
                           plot->GetFormulaKind(static_cast<std::int16_t>(i)) != zo_kPlottedFunctionKey);
}

// Takes the member pointer by reference, so that a text made here is remembered in mLineText,
// mSumsText or mTTestText. A statistic that was never shown costs no view.
void zo_CDescPlotView::PrivShowText(zan_COneLineTextView*& ioView, bool iShown, const zan_CString& iText) {
    if (ioView == nullptr && iShown && mLayoutView != nullptr) {
        ioView = MakeTextView(mLayoutView);
        // The layout view may delete the text at any time; this notice lets ReceiveNotification
        // clear the pointer.
        ListenTo(static_cast<zan_MNotifier*>(ioView), zan_kNotifierDyingCode);
        if (mNewTexts != nullptr) {
            mNewTexts->push_back(ioView);
        } else {
            // The layout has already collected its widgets, so a text made later has to be
            // announced to join them.
            zo_CWidgetNotification added(zo_kWidgetAddedCode, static_cast<zan_CView*>(ioView), 0);
            Notify(added);
        }
    }
    // Still null when the text is hidden and was never made, or when no layout view has been given
    // yet.
    if (ioView == nullptr)
        return;
    // A text being hidden keeps its old words; they are replaced when it is next shown.
    if (iShown)
        ioView->SetText(iText);
    ioView->SetShown(iShown);
    ioView->Invalidate();
}

void zo_CDescPlotView::WidgetSelected(zan_CView* iView) {
    zo_CDescPlot* plot = GetDescPlot();
    if (plot == nullptr)
        return;
    const std::int32_t index = mFormulaViews.IndexOf(iView);
    // The null test matters: with nothing selected and no line text made, both pointers are null
    // and would compare equal. The sums and t-test texts match neither branch and clear the
    // selection.
    if (iView != nullptr && iView == static_cast<zan_CView*>(mLineText))
        plot->SetSelectedElement(1, 0);
    else if (index >= 0)
        plot->SetSelectedElement(plot->GetFormulaKind(static_cast<std::int16_t>(index)) ==
                                         zo_kPlottedFunctionKey
                                     ? 4
                                     : zo_CDescPlot::kPickedValue,
                                 index);
    else
        plot->SetSelectedElement(0, 0);
}

// Leaves the texts as they are while the plot can't be drawn.
void zo_CDescPlotView::PrivUpdateTexts() {
    if (!IsPlottable())
        return;
    UpdateMovableLineText();
    UpdateSumsText();
    UpdateTTestText();
}

void zo_CDescPlotView::UpdateMovableLineText() {
    const zo_CDescPlot* plot = GetDescPlot();
    // Checks the plot and axis itself because ReceiveNotification calls it without asking
    // IsPlottable.
    const bool shown = plot != nullptr && plot->ShowsMovableValue() && GetValueAxisView() != nullptr;
    zan_CString text;
    if (shown) {
        // The list item fills the text first, and the number is then appended to it.
        zan_CStringList(kMovableTextList).GetItem(kMovableTextItem, text);
        const double value = plot->GetMovableValue();
        text.Append(Significant(value, zo_SignificantDigitsForAxis(value, *GetValueAxisView())));
    }
    PrivShowText(mLineText, shown, text);
}

void zo_CDescPlotView::UpdateSumsText() {
    zo_CDescPlot* plot = GetDescPlot();
    const bool residuals = plot != nullptr && plot->ShowsResidualSum();
    const bool squares = plot != nullptr && plot->ShowsSquares();
    zan_CString text;
    // The sums run over the data, so they are worked out only if at least one of them is shown.
    if (residuals || squares) {
        double sum = 0.0;
        double sumOfSquares = 0.0;
        plot->GetSumsAboutMovableValue(sum, sumOfSquares);
        if (residuals) {
            text.Append("Sum of residuals = ");
            text.Append(Significant(sum, 3));
        }
        if (squares) {
            // The separator appears only between two parts, as in "Sum of residuals = 12.5 : Sum
            // of squares = 81.3"; squares alone start the text.
            if (!text.IsEmpty())
                text.Append(" : ");
            text.Append("Sum of squares = ");
            text.Append(Significant(sumOfSquares, 3));
        }
    }
    PrivShowText(mSumsText, residuals || squares, text);
}

void zo_CDescPlotView::UpdateTTestText() {
    zo_CDescPlot* plot = GetDescPlot();
    const bool shown = plot != nullptr && plot->ShowsTTest();
    zan_CString text;
    if (shown) {
        // A result that GetTTest leaves unset stays NaN instead of being an undefined number.
        double mean1 = kNaN;
        double mean2 = kNaN;
        double freedom = kNaN;
        double t = kNaN;
        double p = kNaN;
        plot->GetTTest(mean1, mean2, freedom, t, p);
        zan_CString df;
        // The cast drops the fraction, so 17.8 degrees show as 17. Casting NaN or infinity to an
        // integer is undefined, hence the 0.
        zan_IntegerToText(std::isfinite(freedom) ? static_cast<std::int32_t>(freedom) : 0, df);
        text.Append("mean1 = ");
        text.Append(Significant(mean1, 3));
        text.Append(", mean2 = ");
        text.Append(Significant(mean2, 3));
        text.Append(", degrees of freedom = ");
        text.Append(df);
        text.Append(", t = ");
        text.Append(Significant(t, 3));
        text.Append(", p = ");
        text.Append(Significant(p, 3));
    }
    PrivShowText(mTTestText, shown, text);
}

// Handles a dying text first, then lets the formula views take the plot's news, then the base, and
// last updates the texts. The first two steps return early, so what they take reaches neither the
// base nor the switch.
void zo_CDescPlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // The plot's own death is excluded here and goes on to the base.
    if (code == zan_kNotifierDyingCode && ioNotification.GetSender() != GetPlot()) {
        // A widget the layout view deletes.
        for (zan_COneLineTextView** text : {&mLineText, &mSumsText, &mTTestText})
            if (*text != nullptr && ioNotification.GetSender() == static_cast<zan_MNotifier*>(*text))
                *text = nullptr;
        (void)mFormulaViews.Forget(ioNotification.GetSender());
        return;
    }
    // The formula views have dealt with this one; what remains is to set which of them show and to
    // redraw.
    if (GetPlot() != nullptr && ioNotification.GetSender() == GetPlot() &&
        mFormulaViews.HandleNotification(*this, ioNotification)) {
        PrivShowFormulaViews();
        Invalidate();
        return;
    }
    zo_CPlotView::ReceiveNotification(ioNotification);
    // The plot is going away, so nothing below may read it.
    if (code == zan_kNotifierDyingCode)
        return;
    switch (code) {
    case zo_kDescMovableShownCode:
        UpdateMovableLineText();
        BroadcastCode(zo_kPlotChangedCode);
        break;
    case zo_kDescResidualsShownCode:
    case zo_kDescSquaresShownCode:
        UpdateSumsText();
        BroadcastCode(zo_kPlotChangedCode);
        break;
    case zo_kDescTTestShownCode:
        UpdateTTestText();
        BroadcastCode(zo_kPlotChangedCode);
        break;
    // Refreshes the three texts without a broadcast from this method, unlike the neighbouring
    // cases.
    case zo_kPlotDisplayChangedCode:
        UpdateMovableLineText();
        UpdateSumsText();
        UpdateTTestText();
        break;
    // New data can change each statistic and whether functions can be plotted, so texts and
    // formula views are all refreshed before listeners hear of the change. The end code goes out
    // last.
    case zo_kPlotChangedCode:
    case zo_kPlotValuesChangedCode:
        PrivUpdateTexts();
        PrivShowFormulaViews();
        mFormulaViews.InvalidateAll();
        BroadcastCode(zo_kPlotChangedCode);
        BroadcastCode(zo_kGraphNotifyEndCode);
        break;
    default:
        break;
    }
}

// Paints in layers: formulas, movable line, residuals, squares, then the t-test lines, so later
// ones lie over earlier ones.
void zo_CDescPlotView::Draw(zan_CCanvas& ioCanvas) {
    if (!IsPlottable())
        return;
    zo_CDescPlot& plot = *GetDescPlot();
    zan_CViewContext context(ioCanvas, *this);
    const CDescGeometry geometry(*GetValueAxisView(), mSecondary, IsSwapped());
    if (plot.CountFormulas() > 0) {
        // Two passes over the cells: the first finds the last cell, the second draws and uses it
        // to time the text update.
        CLastCellFunc last;
        plot.DoToEachCell(last);
        DrawLinesForCellFunc lines(context, plot, geometry, mFormulaViews, last.mLast);
        plot.DoToEachCell(lines);
        // Back to all cases, or formulas evaluated after the drawing would see just the last cell.
        if (zo_CNominalCellNode* node = plot.GetCellNode())
            node->SetCategory(-1);
    }
    // One pixel position serves the line, the residuals and the squares. If it isn't finite, none
    // of the three is drawn.
    const double line = geometry.P(plot.GetMovableValue());
    if (plot.ShowsMovableValue() && std::isfinite(line)) {
        zan_SPoint size;
        GetSize(size);
        const zan_SPoint from = geometry.Point(line, 0.0);
        // The line spans the whole view: its height normally, its width when swapped.
        const zan_SPoint to = geometry.Point(line, IsSwapped() ? size.h : size.v);
        zan_DrawLine(context, from, to, 2, kLineFill, zan_kDefaultPen);
    }
    // Doesn't ask whether the movable line is shown; the residual sum's own state decides.
    if (std::isfinite(line) && plot.ShowsResidualSum()) {
        PlotAResidualFunc residuals(context, geometry, line, false);
        plot.DoToEachValue(residuals);
    }
    if (std::isfinite(line) && plot.ShowsSquares()) {
        PlotAResidualFunc squares(context, geometry, line, true);
        plot.DoToEachValue(squares);
    }
    if (plot.ShowsTTest()) {
        DrawTTestForCellFunc ttest(context, plot, geometry);
        plot.DoToEachCell(ttest);
    }
}

zan_SRect zo_CDescPlotView::GetMovableLineRect(double iValue) {
    zo_CCellLinearAxisView* axis = GetValueAxisView();
    if (axis == nullptr)
        return {};
    const double p = axis->ValueToPixel(0, iValue);
    zan_SPoint size;
    GetSize(size);
    // Starts as a rectangle without thickness. For a line at pixel 50 in a view 200 high it is
    // (50, 0, 50, 200), and the negative inset widens it to (49, -1, 51, 201).
    zan_SRect rect = IsSwapped() ? zan_SRect(0.0, p, size.h, p) : zan_SRect(p, 0.0, p, size.v);
    rect.Inset(-1.0, -1.0);
    return rect;
}

bool zo_CDescPlotView::IsOnMovableLine(const zan_SPoint& iPoint, double iValue) {
    return GetMovableLineRect(iValue).Contains(iPoint);
}

zan_CView* zo_CDescPlotView::ViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) {
    if (iVisibleOnly && !IsVisible())
        return nullptr;
    if (!PrivShowsMovableLine())
        return nullptr;
    // The point arrives in root coordinates, while the line's rectangle is local.
    zan_SPoint local = iRootPoint;
    RootToLocal(local);
    return IsOnMovableLine(local, GetDescPlot()->GetMovableValue()) ? this : nullptr;
}

bool zo_CDescPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || !PrivShowsMovableLine())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CDescPlot& plot = *GetDescPlot();
    // Kept for the command below, because the drag changes the plot's value while it runs.
    const double start = plot.GetMovableValue();
    if (!IsOnMovableLine(point, start))
        return false;
    // The press was on the line, so it counts as handled even though nothing can be dragged.
    zo_CDescAnalysisEngine* engine = plot.GetDescEngine();
    if (engine == nullptr)
        return true;
    zo_CMoveableLineTracker tracker(*this, *this, *GetValueAxisView(), *engine, IsSwapped());
    // The command is posted only after a drag that Track reports as successful, and it carries the
    // value from before the drag.
    if (tracker.Track(iEvent) && GetLayout() != nullptr)
        (new zo_CDragMoveableLineCommand(GetCommandOwner(), *GetLayout(), GetPlotIndex(), start))->Post(true);
    return true;
}

// Away from the line the base decides, and it gets the point in root coordinates as received.
bool zo_CDescPlotView::AdjustCursor(const zan_SPoint& iPoint) {
    if (PrivShowsMovableLine()) {
        zan_SPoint local = iPoint;
        RootToLocal(local);
        if (IsOnMovableLine(local, GetDescPlot()->GetMovableValue())) {
            (IsSwapped() ? mHorizontalCursor : mVerticalCursor)->Set();
            return true;
        }
    }
    return zo_CPlotView::AdjustCursor(iPoint);
}

// Expects a local point; ShowStatusText converts before it calls.
void zo_CDescPlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    if (zo_CCellLinearAxisView* axis = GetValueAxisView())
        ShowValueInStatusBar(-1, axis->PixelToValue(0, IsSwapped() ? iPoint.v : iPoint.h), kNaN);
}

// Returns false away from the line without touching the status bar.
bool zo_CDescPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    if (!PrivShowsMovableLine())
        return false;
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (!IsOnMovableLine(local, GetDescPlot()->GetMovableValue()))
        return false;
    UpdateStatusBar(local);
    return true;
}
