// The base of a graph's legends.
#include "zo_CLegendView.h"

#include "zo_CLegendWrapperView.h"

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
    if (!mNaturalSizeValid) {
        zan_SPoint size;
        CalcNaturalSize(size);
        SetPreferredSize(size);
        mNaturalSizeValid = true;
    }
    oSize = mPreferredSize;
}

void zo_CLegendView::SetPreferredSize(const zan_SPoint& iSize) {
    if (iSize == mPreferredSize)
        return;
    mPreferredSize = iSize;
    if (auto* wrapper = dynamic_cast<zo_CLegendWrapperView*>(GetSuperView()))
        wrapper->SubViewPreferredSizeChanged(this);
}

void zo_CLegendView::ReceiveNotification(zan_CNotification& ioNotification) {
    Receive(ioNotification);
    mNaturalSizeValid = false;
    UpdateNaturalSize();
    // What the legend shows may change without its size.
    if (auto* wrapper = dynamic_cast<zo_CLegendWrapperView*>(GetSuperView()))
        wrapper->SyncPreferredSize();
}
