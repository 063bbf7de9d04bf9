// Lends a graphics context's device context to the formula editor library for one operation.
#include "zo_CFormulaDCScope.h"

#include "app/formula_editor_library/ME_Fonts.h"

#include "framework/graphics/zan_CGraphicsContext.h"
#include "platform/zan_win_CDeviceContext.h"

zo_CFormulaDCScope::zo_CFormulaDCScope(zan_CGraphicsContext& iContext) : mDevice(iContext.GetHDC()) {
    if (!mDevice)
        return;
    mPreviousAlignment = mDevice->SetTextAlign(kTextAlignment);
    mPreviousFont = mDevice->GetCurrentFont();
    mPreviousDevice = ME_SetDC(mDevice);
}

zo_CFormulaDCScope::~zo_CFormulaDCScope() {
    if (!mDevice)
        return;
    (void)ME_SetDC(mPreviousDevice);
    // The library selects the fonts of the current set, which may end before the device does.
    (void)mDevice->SelectFont(mPreviousFont);
    (void)mDevice->SetTextAlign(mPreviousAlignment);
}
