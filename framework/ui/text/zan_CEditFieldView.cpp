// zan_CEditFieldView: a labelled one-line entry field for small whole numbers.
#include "zan_CEditFieldView.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "zan_CSimpleEditView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"

#include <algorithm>
#include <string>

// Builds a label with a plain text entry beside it and reads the entry as a whole number. The
// constructor only stores the settings; CreateSubViews makes the entry, listens to it and
// registers its window, so the text and number calls need it to have run first. An accepted edit
// arrives in ReceiveNotification and goes out as a change of this view. SetInteger and a
// successful GetInteger remember the number that a later unreadable text falls back to.
zan_CEditFieldView::zan_CEditFieldView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                       std::uint32_t iId, const zan_CString& iLabel, std::int16_t iMaxChars)
    : zan_CSuperView(iSuperView, iBounds, iId), mLabel(iLabel), mLabelStyle(zan_GetStandardTextStyles()[0]),
      mLabelFill(zan_kBlackOnWhiteFill), mMaxChars(iMaxChars) {}

zan_CEditFieldView::~zan_CEditFieldView() {
    // The entry is still there to name its window, because the super view part that owns it is
    // destroyed only after this body.
    if (mEditView != nullptr && mEditView->GetControlWindow() != nullptr) {
        cdc_UnregisterNativeWindow(mEditView->GetControlWindow());
    }
}

void zan_CEditFieldView::CreateSubViews() {
    mEditView = new zan_CSimpleEditView(this, zan_SRect(), zan_CString(), zan_GetStandardTextStyles()[0],
                                        zan_CTextAlignment(zan_kTextLeft, zan_kTextTop), 0, mMaxChars,
                                        zan_kEditAutoScroll);
    ListenTo(mEditView, zan_kEditAccepted);
    // The container finds the frame of a click into the entry's own window through this entry.
    if (mEditView->GetControlWindow() != nullptr) {
        cdc_RegisterNativeWindow(dynamic_cast<zan_CComponentFrame*>(GetFrameView()),
                                 mEditView->GetControlWindow());
    }
}

void zan_CEditFieldView::SizeChanged(const zan_SPoint&) {
    // A size change may come before CreateSubViews has made the entry.
    if (mEditView == nullptr) {
        return;
    }
    const double labelWidth = zan_MeasureTextOnScreen(mLabel, mLabelStyle).h;
    zan_SPoint size;
    GetSize(size);
    double sampleWidth = 0.0;
    // A limit of 0 or less leaves the sample width at 0, and a negative count never reaches the
    // string's length.
    if (mMaxChars > 0) {
        const zan_CString sample(std::string(static_cast<std::size_t>(mMaxChars), 'M'));
        sampleWidth = zan_MeasureTextOnScreen(sample, zan_GetStandardTextStyles()[0]).h;
    }
    // With a label 40 wide, a sample 30 wide and a field of 60, the entry runs from 45 to 60. A
    // label of 70 makes it run from 75 to 75.
    const double left = labelWidth + 5.0;
    // A label wider than the field leaves the entry no width rather than a negative one.
    const double right = std::max(left, std::min(left + sampleWidth, size.h));
    mEditView->SetOrigin(zan_SPoint(left, 0.0));
    mEditView->SetSize(zan_SPoint(right - left, size.v));
}

void zan_CEditFieldView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    zan_DrawTextAt(context, mLabel, zan_SPoint(0.0, size.v * 0.5), mLabelStyle,
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1, mLabelFill, zan_kDefaultPen);
}

void zan_CEditFieldView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kEditAccepted) {
        BroadcastCode(zan_kViewChangedCode);
    }
}

void zan_CEditFieldView::SetText(const zan_CString& iText) {
    mEditView->SetText(iText);
}

void zan_CEditFieldView::GetText(zan_CString& oText) const {
    mEditView->GetText(oText);
}

void zan_CEditFieldView::SetInteger(std::int32_t iValue) {
    zan_CString text;
    zan_IntegerToText(iValue, text);
    SetText(text);
    mLastValue = iValue;
}

std::int32_t zan_CEditFieldView::GetInteger() {
    zan_CString text;
    GetText(text);
    std::int32_t value = 0;
    if (zan_TextToInteger(text, &value)) {
        mLastValue = value;
        return value;
    }
    // If 7 was the last value and the entry holds "12x", the entry shows 7 again and the caller
    // gets 7.
    SetInteger(mLastValue);
    BroadcastCode(zan_kViewValueRejected);
    return mLastValue;
}

void zan_CEditFieldView::EndEditing() {
    if (mEditView->IsTarget()) {
        mEditView->ResignTarget();
    }
}
