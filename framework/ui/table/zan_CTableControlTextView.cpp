// zan_CTableControlTextView: the control text view of a table control text.
#include "zan_CTableControlTextView.h"

#include "framework/ui/text/zan_CTabNugget.h"
#include "zan_CTableControlText.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"

// Picks a font and face for each nugget as the base view inserts it into the text. The font
// depends on whether the control text places the nugget in a block, and the face on the nugget
// styled just before it. That second rule keeps state between calls, so nuggets must be styled in
// text order, and a rebuild starts by clearing the state.
zan_CTableControlTextView::zan_CTableControlTextView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                     const zan_CString& iText, const zan_STextStyle& iStyle,
                                                     const zan_CTextAlignment& iAlignment, std::uint32_t iId,
                                                     std::int16_t iMaxLength, std::uint16_t iEditFlags)
    : zan_CControlTextView(iSuperView, iBounds, iText, iStyle, iAlignment, iId, iMaxLength, iEditFlags),
      mTextStyle(iStyle), mTableTextStyle(zan_GetStandardTextStyles()[2]) {}

zan_CTableControlTextView::~zan_CTableControlTextView() = default;

void zan_CTableControlTextView::SetTextStyle(const zan_STextStyle& iStyle) {
    mTextStyle = iStyle;
    // Only the size is carried over, so a font given through SetTableTextStyle survives, while its
    // size lasts until the next call here. Both styles are set before the base call, so an
    // insertion it triggers already uses them.
    mTableTextStyle.SetSize(iStyle.mSize);
    zan_CControlTextView::SetTextStyle(iStyle);
}

std::int32_t zan_CTableControlTextView::GetNuggetFaceStyle(const zan_CTextNugget& iNugget) {
    std::int32_t face = zan_CControlTextView::GetNuggetFaceStyle(iNugget);
    // A tab takes over bold from the nugget before it and passes it on, so in bold, tab, tab both
    // tabs are bold.
    if (mLastStyled && dynamic_cast<const zan_CTabNugget*>(&iNugget) != nullptr)
        face = zan_kTextBold;
    mLastStyled = face == zan_kTextBold;
    return face;
}

void zan_CTableControlTextView::InsertNugget(zan_CTextNugget& iNugget) {
    auto* table = dynamic_cast<zan_CTableControlText*>(GetControlText());
    // This lookup may first lay the text out. With any other kind of control text the ordinary
    // style is used.
    const bool inBlock = table != nullptr && table->FindBlock(&iNugget);
    zan_CControlTextView::InsertNugget(iNugget);
    // The inserted text is still selected.
    GetHelper()->SetSelectionFont(inBlock ? mTableTextStyle : mTextStyle);
}

void zan_CTableControlTextView::RebuildText() {
    // Without this reset, a bold nugget at the end of the previous pass would make a leading tab
    // bold.
    mLastStyled = false;
    zan_CControlTextView::RebuildText();
}
