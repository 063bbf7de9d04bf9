// zan_CStaticTextView: a bordered, selectable view that shows a text the user does not edit.
#include "zan_CStaticTextView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"

#include <cstring>

// Draws a text box shape over a bordered background and keeps the shape's box in step with the
// view's size and border. LayoutText computes that box and Draw relies on it, so size and border
// changes run it again. The constructor that copies a shape starts from an empty frame and keeps
// the copied box until a layout. With auto-size on, SetText fits the height as well.
zan_CStaticTextView::zan_CStaticTextView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                         const zan_CString& iText, const zan_STextStyle& iStyle,
                                         std::uint32_t iId, const zan_CTextAlignment& iAlignment,
                                         const zan_SFillStyle& iFill)
    : zan_CBorderedView(iSuperView, iFrame, iId, 0.0, zan_kBlackColor, zan_kWhiteColor, zan_kWhiteColor) {
    zan_SRect local;
    GetLocalBounds(local);
    mTextShape =
        std::make_unique<zan_CTextBoxShape>(iText, local, iStyle, iAlignment, 1, iFill, zan_kDefaultPen);
    zan_CStaticTextView::LayoutText();
}

zan_CStaticTextView::zan_CStaticTextView(zan_CSuperView* iSuperView, const zan_CTextBoxShape& iShape,
                                         std::uint32_t iId)
    : zan_CBorderedView(iSuperView, zan_SRect(0, 0, 0, 0), iId, 0.0, zan_kBlackColor, zan_kWhiteColor,
                        zan_kWhiteColor),
      mTextShape(std::make_unique<zan_CTextBoxShape>(iShape)) {}

zan_CStaticTextView::~zan_CStaticTextView() = default;

void zan_CStaticTextView::SetText(const zan_CString& iText) {
    mTextShape->SetText(iText);
    Invalidate();
    if (!mAutoSize)
        return;
    zan_SPoint text;
    GetTextSize(text);
    zan_SPoint size;
    GetSize(size);
    // The difference may have either sign: in a view 20 high, a text 28 high adds 8 and one 12
    // high takes 8 away.
    ResizeBy(zan_SPoint(0.0, text.v - size.v));
    LayoutText();
}

void zan_CStaticTextView::GetTextSize(zan_SPoint& oSize) const {
    const zan_CString& text = mTextShape->GetText();
    oSize = zan_MeasureTextOnScreen(text, mTextShape->GetTextStyle());
    // The height is doubled once, however many breaks the text holds: 14 becomes 28. A lone LF
    // leaves it at 14.
    if (std::strstr(text.CStr(), "\r\n") != nullptr)
        oSize.v *= 2.0;
}

void zan_CStaticTextView::LayoutText() {
    const double b = GetBorderWidth();
    zan_SRect local;
    GetLocalBounds(local);
    // With b = 1 in a view 100 wide and 20 high, the box runs from 2 to 98 across and from 1 to 18
    // down.
    mTextShape->mBox = zan_SRect(2.0 * b, b, local.right - 2.0 * b, local.bottom - 2.0 * b);
}

void zan_CStaticTextView::GrowToWrappedText() {
    const zan_SRect& box = mTextShape->mBox;
    const zan_SPoint text = zan_MeasureWrappedTextOnScreen(mTextShape->GetText(), box.right - box.left,
                                                           mTextShape->GetTextStyle());
    // A wrapped text 42 high in a box 14 high is missing 28. The view grows by that amount, and as
    // the margins stay the same, so does the box at the next layout.
    const double missing = text.v - (box.bottom - box.top);
    if (missing > 0.0)
        ResizeBy(zan_SPoint(0.0, missing));
}

void zan_CStaticTextView::Draw(zan_CCanvas& ioCanvas) {
    zan_CBorderedView::Draw(ioCanvas);
    zan_CViewContext context(ioCanvas, *this);
    mTextShape->Draw(context);
}

void zan_CStaticTextView::SizeChanged(const zan_SPoint& /*iOldSize*/) {
    LayoutText();
}

void zan_CStaticTextView::SetBorderWidth(double iWidth) {
    zan_CBorderedView::SetBorderWidth(iWidth);
    // The box margins are multiples of the border width, so the old box no longer fits.
    LayoutText();
}
