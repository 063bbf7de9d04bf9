// zo_CTextTitleBarView: a title bar with a framed text box right of the data-source icon.
#include "zo_CTextTitleBarView.h"

#include "app/shell/components/zo_CDataSourceView.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>

// Draws a text in a white box beside the data-source icon and reports the size that the two need
// together. Both methods allow for a missing icon view: the size then counts no label. The text is
// measured and drawn in the same plain style, so a change of style has to be made in both places.
zo_CTextTitleBarView::zo_CTextTitleBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                           std::uint32_t iId, zan_CComponent* iComponent,
                                           const zan_CString& iText)
    : zo_CTitleBarView(iSuperView, iBounds, iId, iComponent), mText(iText) {}

zo_CTextTitleBarView::~zo_CTextTitleBarView() = default;

zan_SPoint zo_CTextTitleBarView::GetPreferredSize() const {
    zan_SPoint text = zan_MeasureTextOnScreen(mText, zan_GetDefaultTextStyles().GetPlainStyle());
    // Leaves room around the text: 80 by 12 becomes 92 by 16. A label 30 wide then makes the whole
    // 122 wide, and the largest of the three heights wins.
    text.h += 12.0;
    text.v += 4.0;
    const zan_SPoint label =
        GetDataSourceView() != nullptr ? GetDataSourceView()->MeasureLabel() : zan_SPoint();
    return {text.h + label.h, std::max({GetTitleBarHeight(), text.v, label.v})};
}

void zo_CTextTitleBarView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect box;
    GetLocalBounds(box);
    // Without an icon the box takes the whole bar.
    if (const zo_CDataSourceView* icon = GetDataSourceView()) {
        zan_SRect frame;
        icon->GetFrame(frame);
        // Steps back one unit so that the box and the icon share one border line: an icon ending
        // at 24 puts the box's left edge at 23.
        box.left = frame.right - 1.0;
    }
    const zan_SColor white(255, 255, 255);
    // The white background goes down first, since the outline and the text are drawn over it.
    zan_DrawRect(context, box, 2, zan_SFillStyle(white, white, 0), zan_kDefaultPen);
    zan_DrawRect(context, box, 1, zan_SFillStyle(zan_SColor(0, 0, 0), white, 0), zan_kDefaultPen);
    const zan_SPoint centre((box.left + box.right) * 0.5, (box.top + box.bottom) * 0.5);
    zan_DrawTextAt(context, mText, centre, zan_GetDefaultTextStyles().GetPlainStyle(),
                   zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1,
                   zan_SFillStyle(zan_GetSystemColors().GetWindowTextColor(), white, 1), zan_kDefaultPen);
}
