// The base of a graph's legends.
#include "zo_CLegendView.h"

#include "zo_CLegendWrapperView.h"

#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_UDrawing.h"

// Keeps a legend's preferred size and tells the wrapper around it when that changes. Derived
// classes supply the measuring and the reaction to a notification; the size is measured on first
// request and again after each notification.
zo_CLegendView::zo_CLegendView(zan_CSuperView* iSuperView, const zan_SRect& iFrame)
    : zan_CSuperView(iSuperView, iFrame, 0) {
    SetBinding(0x35);
}

zo_CLegendView::~zo_CLegendView() = default;

void zo_CLegendView::UpdateNaturalSize() {
    zan_SPoint size;
    CalcNaturalSize(size);
    SetPreferredSize(size);
}

void zo_CLegendView::GetPreferredSize(zan_SPoint& oSize) {
    // Only this method sets the flag, so the first request after a notification measures once more
    // even though UpdateNaturalSize has just run.
    if (!mNaturalSizeValid) {
        zan_SPoint size;
        CalcNaturalSize(size);
        SetPreferredSize(size);
        mNaturalSizeValid = true;
    }
    oSize = mPreferredSize;
}

void zo_CLegendView::SetPreferredSize(const zan_SPoint& iSize) {
    // An unchanged size ends here, which spares the wrapper a needless call.
    if (iSize == mPreferredSize)
        return;
    mPreferredSize = iSize;
    if (auto* wrapper = dynamic_cast<zo_CLegendWrapperView*>(GetSuperView()))
        wrapper->SubViewPreferredSizeChanged(this);
}

void zo_CLegendView::ReceiveNotification(zan_CNotification& ioNotification) {
    // The derived class must take in the change first, or the old content would be measured.
    Receive(ioNotification);
    mNaturalSizeValid = false;
    UpdateNaturalSize();
    // What the legend shows may change without its size.
    if (auto* wrapper = dynamic_cast<zo_CLegendWrapperView*>(GetSuperView()))
        wrapper->SyncPreferredSize();
}

void zo_CLegendView::DrawTitle(zan_CGraphicsContext& ioContext, const zan_CString& iTitle) const {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_STextStyle bold = zo_CPlotSpec::GetPlotSpec().GetTextStyle();
    bold.mStyleBits |= zan_kTextBold;
    zan_CString title(iTitle);
    // Shortens a copy, measured in the same bold style it is drawn in; measuring in the plain
    // style could let the title overrun.
    zan_TruncateTextToWidth(ioContext, bounds.right - bounds.left, bold, title);
    zan_DrawTextAt(ioContext, title, zan_SPoint(0.0, 0.0), bold, zan_CTextAlignment(), 2, zan_kWindowTextFill,
                   zan_kDefaultPen);
}
