// zan_CRotatedTextView: one line of text, possibly turned by a quarter turn, cut short to fit.
#include "zan_CRotatedTextView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_CRotatedTextAlignment.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"

// Shows one line of text, possibly turned, shortened to the room the view has. The whole text
// stays in mFullText while mTextShape holds the fitted one, so each fit starts from the whole and
// a growing view regains characters. PlaceText sets the anchor and FitText the characters;
// construction and a size change run both, whereas a new text or style needs only the fit.
zan_CRotatedTextView::zan_CRotatedTextView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                           const zan_CString& iText, const zan_STextStyle& iStyle,
                                           const zan_STextRotation& iRotation, std::uint32_t iId,
                                           const zan_CTextAlignment& iAlignment, std::int32_t iPaintMode,
                                           const zan_SFillStyle& iFill, const zan_SPenStyle& iPen)
    : zan_CView(iSuperView, iFrame, iId), mFullText(iText),
      mTextShape(iText, zan_SPoint(), iStyle, iAlignment, iPaintMode, iFill, iPen, iRotation) {
    PlaceText();
    FitText();
}

zan_CRotatedTextView::~zan_CRotatedTextView() = default;

void zan_CRotatedTextView::SetText(const zan_CString& iText) {
    // Compared with the whole text, since the shown one may be cut and would then differ from an
    // equal text.
    if (iText == mFullText)
        return;
    mFullText = iText;
    FitText();
    Invalidate();
}

void zan_CRotatedTextView::SetTextStyle(const zan_STextStyle& iStyle) {
    if (iStyle == mTextShape.GetTextStyle())
        return;
    mTextShape.SetTextStyle(iStyle);
    FitText();
    // Needed besides FitText, which invalidates only when the shown characters change; a new style
    // can leave them the same.
    Invalidate();
}

void zan_CRotatedTextView::GetPreferredSize(zan_SPoint& oSize) const {
    zan_CViewContext context(zan_GetSharedTemporaryCanvas(), *this);
    oSize = mTextShape.MeasureIn(context);
    // A turned text measuring 80 by 12 is returned as 12 by 80.
    if (mTextShape.GetRotation().mKind != zan_kRotateNone)
        oSize = zan_SPoint(oSize.v, oSize.h);
}

void zan_CRotatedTextView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    mTextShape.Draw(context);
}

void zan_CRotatedTextView::SizeChanged(const zan_SPoint& /*iOldSize*/) {
    PlaceText();
    FitText();
}

void zan_CRotatedTextView::PlaceText() {
    const zan_CRotatedTextAlignment alignment(mTextShape.GetAlignment(), mTextShape.GetRotation());
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_SPoint anchor;
    alignment.GetAnchorInRect(anchor, bounds);
    mTextShape.SetLocation(anchor);
}

void zan_CRotatedTextView::FitText() {
    zan_SPoint size;
    GetSize(size);
    // A turned text runs along the height: a view 20 wide and 100 high gives it a length of 100,
    // an unturned one only 20.
    const double length = mTextShape.GetRotation().mKind != zan_kRotateNone ? size.v : size.h;
    // A copy, because the truncation shortens it in place and mFullText must stay whole.
    zan_CString text = mFullText;
    zan_CViewContext context(zan_GetSharedTemporaryCanvas(), *this);
    zan_TruncateTextToWidth(context, length, mTextShape.GetTextStyle(), text);
    if (text == mTextShape.GetText())
        return;
    mTextShape.SetText(text);
    Invalidate();
}
