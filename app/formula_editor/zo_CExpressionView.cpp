// zo_CExpressionView: a selectable view that shows one formula of an owner's formula list.
#include "zo_CExpressionView.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"
#include "app/formula/zo_UFormulaDrawing.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>

// Draws one formula of an owner's list as a row of prefix, expression and suffix, and keeps the
// extent that row needs. The formula is looked up through owner, list key and index at each use,
// so a replaced or deleted formula is never held here. A change notice from the owner redraws and
// measures again, while mouse actions first make this formula the list's current one and then send
// a command or offer a menu. Subclasses change the row by overriding a draw method together with
// its size method.
zo_CExpressionView::zo_CExpressionView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                       zo_MFormulaListOwner* iOwner, std::int32_t iListKey, std::int16_t iIndex,
                                       std::uint32_t iId)
    : zan_CSelectableView(iSuperView, iBounds, iId), mOwner(iOwner), mListKey(iListKey), mIndex(iIndex) {
    // A null owner, or one that sends no notices, is skipped. Such a view keeps its first size
    // until RecomputeSize is called from outside.
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(mOwner))
        ListenTo(notifier, kFormulaListChanged);
    // Virtual calls made while this constructor runs reach this class's own size methods, so a
    // subclass's prefix and suffix are not counted yet.
    RecomputeSize();
}

zo_CExpressionView::~zo_CExpressionView() = default;

const zan_STextStyle& zo_CExpressionView::GetTextStyle() { return zan_GetDefaultTextStyles().GetPlainStyle(); }

const zan_CString& zo_CExpressionView::GetPlaceholder() {
    // The text is read once, at first use, and kept for the rest of the run. The literal stands in
    // when the string list has no such item.
    static const zan_CString sPlaceholder = [] {
        zan_CString text;
        if (!zan_CStringList(768).TryGetItem(4, text))
            text = zan_CString("<new formula>");
        return text;
    }();
    return sPlaceholder;
}

zo_MFormulaList* zo_CExpressionView::GetFormulaList() const {
    return mOwner ? mOwner->GetFormulaList(mListKey) : nullptr;
}

zo_CFormula* zo_CExpressionView::GetFormula() const {
    zo_MFormulaList* list = GetFormulaList();
    // A missing owner, list or formula all come out as null, which drawing and measuring treat
    // like an empty formula by using the placeholder.
    return list ? list->GetFormula(mIndex) : nullptr;
}

double zo_CExpressionView::DrawFormulaIn(zan_CGraphicsContext& ioContext, const zan_SRect& iArea,
                                         const zan_SFillStyle& iFill, const zan_STextStyle& iStyle,
                                         zo_CFormula* iFormula) {
    if (iFormula && !iFormula->IsEmpty()) {
        zan_SPoint size;
        zo_MeasureFormula(size, ioContext, *iFormula);
        // The formula gets only its measured width but the area's full height. With a left edge of
        // 20 and a width of 50 it is drawn from 20 to 70, and 50 is returned for the caller to add
        // to its x.
        zo_DrawFormula(ioContext, *iFormula, zan_SRect(iArea.left, iArea.top, iArea.left + size.h, iArea.bottom));
        return size.h;
    }
    const zan_CString& placeholder = GetPlaceholder();
    zan_DrawTextAt(ioContext, placeholder, zan_SPoint(iArea.left, (iArea.top + iArea.bottom) * 0.5), iStyle,
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1, iFill, zan_kDefaultPen);
    return zan_MeasureText(ioContext, placeholder, iStyle).h;
}

double zo_CExpressionView::DrawPrefix(zan_CViewContext& /*ioContext*/, double iX) { return iX; }

double zo_CExpressionView::DrawExpression(zan_CViewContext& ioContext, double iX) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SFillStyle fill(mColor, zan_SColor(255, 255, 255), 1);
    return iX + DrawFormulaIn(ioContext, zan_SRect(iX, bounds.top, bounds.right, bounds.bottom), fill,
                              GetTextStyle(), GetFormula());
}

double zo_CExpressionView::DrawSuffix(zan_CViewContext& /*ioContext*/, double iX) { return iX; }

zan_SPoint zo_CExpressionView::GetPrefixSize() { return zan_SPoint(); }

zan_SPoint zo_CExpressionView::GetExpressionSize() {
    zo_CFormula* formula = GetFormula();
    if (formula && !formula->IsEmpty()) {
        zan_SPoint size;
        zo_MeasureFormula(size, *formula);
        return size;
    }
    return zan_MeasureTextOnScreen(GetPlaceholder(), GetTextStyle());
}

zan_SPoint zo_CExpressionView::GetSuffixSize() {
    // One line of the plain style: every expression view is at least that high.
    static const double sLineHeight = zan_MeasureTextOnScreen(zan_CString("Xg"), GetTextStyle()).v;
    return zan_SPoint(0.0, sLineHeight);
}

void zo_CExpressionView::RecomputeSize() {
    const zan_SPoint prefix = GetPrefixSize();
    const zan_SPoint expression = GetExpressionSize();
    const zan_SPoint suffix = GetSuffixSize();
    // Widths add up while the tallest part sets the height. Parts 40, 60 and 0 wide give 106:
    // drawing starts at 3, which leaves 3 free on the right.
    mImageSize = zan_SPoint(prefix.h + expression.h + suffix.h + kMargins,
                            std::max({prefix.v, expression.v, suffix.v}));
    (void)SetExtent(mImageSize);
}

void zo_CExpressionView::Draw(zan_CCanvas& ioCanvas) {
    {
        // The block ends this context before the base class draws on the same canvas.
        zan_CViewContext context(ioCanvas, *this);
        const zan_SColor window = zan_GetSystemColors().GetWindowColor();
        zan_DrawRect(context, context.GetDrawableBounds(), 2, zan_SFillStyle(window, window, 3), zan_kDefaultPen);
        double x = DrawPrefix(context, kLeftMargin);
        x = DrawExpression(context, x);
        (void)DrawSuffix(context, x);
    }
    zan_CSelectableView::Draw(ioCanvas);
}

void zo_CExpressionView::PrivMakeCurrent(bool iForEditing) const {
    // For editing, the index that means no formula is passed as -1. A plain click passes it
    // unchanged, and a real index such as 3 goes through as it is in both cases.
    if (zo_MFormulaList* list = GetFormulaList())
        list->SetLastSetIndex(iForEditing && mIndex == zo_MFormulaList::kNoFormula ? -1 : mIndex);
}

bool zo_CExpressionView::DoMouseDown(zan_CMouseEvent& iEvent) {
    (void)zan_CSelectableView::DoMouseDown(iEvent);
    // Exactly two, so a third quick click does not send the command again.
    const bool doubleClick = iEvent.GetClickCount() == 2;
    // Must come before the command is sent: the command carries only its code, so the list's
    // current index is what tells which formula is meant.
    PrivMakeCurrent(doubleClick);
    if (doubleClick)
        zan_SendCommand(GetWindowHandle(), kEditFormulaCommand);
    return true;
}

zan_CPopupMenu* zo_CExpressionView::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    PrivMakeCurrent(true);
    // Sent after the index is set, so listeners already find this formula current.
    BroadcastCode(zan_kSelectableMouseDown);
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), kFormulaMenu);
}

void zo_CExpressionView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != kFormulaListChanged)
        return;
    Invalidate();
    // The object is complete by now, so the size methods of a subclass are used and its prefix and
    // suffix enter the extent.
    RecomputeSize();
}
