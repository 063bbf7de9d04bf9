// zan_COneLineTextView: a static text view that sizes itself to its one line of text.
#include "zan_COneLineTextView.h"

zan_COneLineTextView::zan_COneLineTextView(zan_CSuperView* iSuperView, const zan_CTextBoxShape& iShape,
                                           std::uint32_t iId)
    : zan_CStaticTextView(iSuperView, iShape, iId) {}

zan_COneLineTextView::~zan_COneLineTextView() = default;

void zan_COneLineTextView::GetPreferredSize(zan_SPoint& oSize) const {
    GetTextSize(oSize);
    oSize.h += 4.0;
    oSize.v += 4.0;
}

void zan_COneLineTextView::SetText(const zan_CString& iText) {
    GetTextShape().SetText(iText);
    zan_SPoint current;
    GetSize(current);
    zan_SPoint preferred;
    GetPreferredSize(preferred);
    // A failed comparison (a NaN) keeps the current width.
    const zan_SPoint size(preferred.h > current.h ? preferred.h : current.h, preferred.v);
    SetExtent(size);
    SetSize(size);
}

void zan_COneLineTextView::LayoutText() {
    const double inset = 2.0 * GetBorderWidth() + 2.0;
    zan_SRect local;
    GetLocalBounds(local);
    local.Inset(inset, inset);
    GetTextShape().mBox = local;
}
