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

#include "app/formula/zo_CFormula.h"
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

constexpr std::int32_t kPickedEntry = 4;
constexpr std::int32_t kPickedLine = 1;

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

zo_CFunctionPlotView::~zo_CFunctionPlotView() {
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
}

zo_CFunctionPlot* zo_CFunctionPlotView::GetFunctionPlot() const {
    return dynamic_cast<zo_CFunctionPlot*>(GetPlot());
}

void zo_CFunctionPlotView::SetPlot(zo_CPlot* iPlot) {
    zo_CPlotView::SetPlot(iPlot);
    if (iPlot == nullptr)
        return;
    for (const std::uint32_t code :
         {zo_kWidgetAddedCode, zo_kWidgetRemovedCode, zo_kGlobalAddedCode, zo_kGlobalRemovedCode,
          zo_kGlobalRenamedCode, zo_kPlotDisplayChangedCode})
        ListenTo(iPlot, code);
}

void zo_CFunctionPlotView::SetPrimaryAxisView(zo_CAxisView* iView) {
    mMovableLine.reset();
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
        ListenTo(static_cast<zan_MNotifier*>(mLineText), zan_kNotifierDyingCode);
        ioViews.push_back(mLineText);
        UpdateEquationText();
    }
    mFormulaViews.Build(*this, iLayoutView, ioViews);
}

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
    if (iView != nullptr && iView == static_cast<zan_CView*>(mLineText))
        plot->SetSelectedElement(kPickedLine, 0);
    else if (index >= 0)
        plot->SetSelectedElement(kPickedEntry, index);
    else
        plot->SetSelectedElement(0, 0);
}

void zo_CFunctionPlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode && ioNotification.GetSender() != GetPlot()) {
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

void zo_CFunctionPlotView::PrivDrawContents(zan_CGraphicsContext& ioContext) {
    DrawZeroLines(ioContext, *mHorizontal, *mVertical);
    zo_CPlot& plot = *GetPlot();
    const double left = mHorizontal->CellToPixel(mHorizontal->GetLowerBound());
    const double right = mHorizontal->CellToPixel(mHorizontal->GetUpperBound());
    for (std::int16_t i = 0; i < plot.CountFormulas(); ++i) {
        const std::uint32_t kind = plot.GetFormulaKind(i);
        if (kind == zo_kPlottedFunctionKey) {
            zo_DrawPlottedFunction(ioContext, *mHorizontal, *mVertical, plot, i, 0, false);
        } else if (kind == zo_kPlottedValueKey) {
            const double value = mFormulaViews.UpdatePlottedValue(plot, i);
            const double v = mVertical->ValueToPixel(0, value);
            if (!std::isfinite(v))
                continue;
            const zan_SFillStyle fill(zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(i)),
                                      zan_SColor(255, 255, 255), 0);
            zan_DrawLine(ioContext, zan_SPoint(left, v), zan_SPoint(right, v), 2, fill, zan_kDefaultPen);
        }
    }
    if (mMovableLine != nullptr)
        mMovableLine->Draw(ioContext);
}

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
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (mMovableLine == nullptr || !mMovableLine->AdjustCursor(local))
        zan_GetArrowCursor().Set();
    return true;
}

void zo_CFunctionPlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    if (mHorizontal == nullptr || mVertical == nullptr)
        return;
    ShowValueInStatusBar(-1, mHorizontal->PixelToValue(0, iPoint.h), mVertical->PixelToValue(0, iPoint.v));
}

bool zo_CFunctionPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    UpdateStatusBar(local);
    return true;
}
