// zan_CSimpleEditView: the edit view bound to a plain edit control.
#include "zan_CSimpleEditView.h"

#include "framework/ui/views/zan_CViewContext.h"
#include "framework/ui/mfc/zan_mfc_UEditFactories.h"

#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_UDrawing.h"

// Builds an edit view on the control that the plain edit factory makes, and can also paint the
// text itself. CreateHelper adjusts the rectangle of a framed view before it calls the factory.
// DrawContent fetches text and style anew at each call, so it draws what the view holds at that
// moment.
zan_CSimpleEditView::zan_CSimpleEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         const zan_CString& iText, const zan_STextStyle& iStyle,
                                         const zan_CTextAlignment& iAlignment, std::uint32_t iId,
                                         std::int16_t iMaxLength, std::uint16_t iEditFlags)
    : zan_CEditView(iSuperView, iBounds, iId, iMaxLength, iEditFlags) {
    CreateControl(iText, iStyle, iAlignment, iEditFlags);
}

zan_CSimpleEditView::~zan_CSimpleEditView() = default;

std::unique_ptr<zan_CEditViewHelper> zan_CSimpleEditView::CreateHelper(const zan_SRect& iControlRect,
                                                                       const zan_CString& iText,
                                                                       const zan_STextStyle& iStyle,
                                                                       const zan_CTextAlignment& iAlignment,
                                                                       std::uint16_t iEditFlags) {
    zan_SRect rect = iControlRect;
    // Only the top edge moves, so a framed control is one unit shorter: top 10 and bottom 30
    // become 11 and 30, a height of 19 in place of 20.
    if ((GetEditFlags() & zan_kEditFramed) != 0) {
        rect.top += 1.0;
    }
    return zan_mfc_MakeSimpleEdit(rect, this, iText, iStyle, iAlignment, iEditFlags);
}

void zan_CSimpleEditView::DrawContent(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_CString text;
    GetText(text);
    zan_STextStyle style;
    GetTextStyle(style);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SFillStyle windowText{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 1};
    // Alignment and colours are fixed here, so the alignment given at construction has no effect
    // on this drawing; only the text, its style and the bounds vary.
    zan_DrawTextInBox(context, text, bounds, style, zan_CTextAlignment(zan_kTextLeft, zan_kTextTop), 1,
                      windowText, zan_kDefaultPen);
}
