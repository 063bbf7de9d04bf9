// zan_CCheckBoxView: a check box with a title; its on/off state is the button state.
#include "zan_CCheckBoxView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_UDrawing.h"

// Draws a check box at the left of its view and the title to its right. It keeps no tick of its
// own: IsChecked reads the inherited button state, and Draw turns that state into the two strokes
// of the tick. Draw takes the place of the inherited drawing without calling it, and works from
// the local bounds, with tick and title placed from the box.
zan_CCheckBoxView::zan_CCheckBoxView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     const zan_CString& iTitle)
    : zan_CTextButtonView(iSuperView, iBounds, iId, iTitle, true) {}

zan_CCheckBoxView::zan_CCheckBoxView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     std::int32_t iList, std::int32_t iItem)
    : zan_CTextButtonView(iSuperView, iBounds, iId, iList, iItem, true) {}

void zan_CCheckBoxView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // The box is at most 13 units and shrinks in a lower view: 20 units high gives side 13 and top
    // 3.5, 10 units high gives side 10 and top 0.
    const double side = std::min(13.0, bounds.bottom - bounds.top);
    const double top = (bounds.top + bounds.bottom - side) * 0.5;
    const zan_SRect box(bounds.left, top, bounds.left + side, top + side);
    zan_DrawRect(context, box, 3, zan_SFillStyle{zan_SColor(255, 255, 255), zan_SColor(255, 255, 255), 0},
                 zan_kDefaultPen);
    zan_DrawRect(context, box, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    if (IsChecked()) {
        // In a 13-unit box at (0, 0) the tick goes from (3, 6.5) down to (5.2, 10), then up to
        // (10, 3).
        zan_DrawLine(context, zan_SPoint(box.left + 3, box.top + side * 0.5),
                     zan_SPoint(box.left + side * 0.4, box.bottom - 3), 2, zan_kBlackOnWhiteFill,
                     zan_kDefaultPen);
        zan_DrawLine(context, zan_SPoint(box.left + side * 0.4, box.bottom - 3),
                     zan_SPoint(box.right - 3, box.top + 3), 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    }
    zan_DrawTextAt(context, GetTitle(), zan_SPoint(box.right + 4.0, (bounds.top + bounds.bottom) * 0.5),
                   GetTextStyle(), zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1,
                   zan_SFillStyle{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 1}, zan_kDefaultPen);
}
