// zan_CControl: a view shown by a native control, reached through its control helper.
#include "zan_CControl.h"

#include "framework/graphics/zan_CCanvas.h"

// Forwards activation, deactivation and drawing of a view to the native control helper it owns;
// there is no helper until SetHelper is called, so each forward tests for one first.
zan_CControl::zan_CControl(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId,
                           std::int32_t iValue1, std::int32_t iValue2)
    : zan_CView(iSuperView, iFrame, iId), mValue1(iValue1), mValue2(iValue2) {}

zan_CControl::~zan_CControl() {
    mHelper.reset();
}

void zan_CControl::Activated() {
    if (mHelper && IsVisible()) {
        mHelper->Activate();
    }
}

void zan_CControl::Deactivated() {
    if (mHelper && IsVisible()) {
        mHelper->Deactivate();
    }
}

void zan_CControl::Draw(zan_CCanvas& ioCanvas) {
    // A canvas that gives no device context gets no drawing.
    if (zan_win_CDeviceContext* device = ioCanvas.GetHDC(); mHelper && device != nullptr) {
        mHelper->DrawToDevice(*device);
    }
}
