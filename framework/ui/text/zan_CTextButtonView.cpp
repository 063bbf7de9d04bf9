// zan_CTextButtonView: a button with a title.
#include "zan_CTextButtonView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

// Draws a title in the middle of a button, from a title and a text style that it stores. The list
// constructor loads its item and hands it to the constructor that takes a string, as
// SetTitleFromList does with SetTitle. The face reads the title at each draw, so SetTitle need
// only store it and invalidate.
zan_CTextButtonView::zan_CTextButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         std::uint32_t iId, const zan_CString& iTitle, bool iToggles)
    : zan_CButtonView(iSuperView, iBounds, iId, iToggles), mTitle(iTitle),
      mStyle(zan_GetStandardTextStyles()[0]) {}

zan_CTextButtonView::zan_CTextButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         std::uint32_t iId, std::int32_t iList, std::int32_t iItem,
                                         bool iToggles)
    : zan_CTextButtonView(iSuperView, iBounds, iId, zan_CString::LoadListItem(iList, iItem), iToggles) {}

void zan_CTextButtonView::SetTitle(const zan_CString& iTitle) {
    mTitle = iTitle;
    Invalidate();
}

void zan_CTextButtonView::SetTitleFromList(std::int32_t iList, std::int32_t iItem) {
    SetTitle(zan_CString::LoadListItem(iList, iItem));
}

double zan_CTextButtonView::GetTitleWidth() const {
    // A fifth more than the text itself: a title measuring 50 gives 60.
    return zan_MeasureTextOnScreen(mTitle, mStyle).h * 1.2;
}

void zan_CTextButtonView::DrawFace(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // The anchor of the title, which the centre and middle alignment spreads evenly around it:
    // bounds from 0 to 80 across and 0 to 20 down give 40, 10.
    const zan_SPoint centre((bounds.left + bounds.right) * 0.5, (bounds.top + bounds.bottom) * 0.5);
    // A button that takes no clicks shows its title greyed, as a disabled control does.
    const zan_SColor ink = IsClickable() ? zan_SColor(0, 0, 0) : zan_GetSystemColors().GetButtonShadowColor();
    zan_DrawTextAt(context, mTitle, centre, mStyle, zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1,
                   zan_SFillStyle{ink, zan_SColor(255, 255, 255), 1}, zan_kDefaultPen);
}
