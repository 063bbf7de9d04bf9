// zan_CRadioClusterView: a column of framework-drawn radio buttons, one chosen.
#include "zan_CRadioClusterView.h"

#include "zan_CButtonNotification.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/trackers/zan_CRadioClusterTracker.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

// Stacks one row per label, and takes the place of buttons, labels and click areas from a single
// row height. A mouse-down passes to a tracker that works on this view; when it reports a choice,
// the view notifies its listeners and redraws. The chosen and the pressed index are separate
// state: the first places the dot, the second the pressed fill. Setting labels, height or chosen
// index just stores the value, so the caller has to invalidate the view.
zan_CRadioClusterView::zan_CRadioClusterView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                             std::uint32_t iId)
    : zan_CButtonView(iSuperView, iBounds, iId, false), mTextStyle(zan_GetStandardTextStyles()[0]),
      mTextFill(zan_GetSystemColors().GetWindowTextColor(), zan_GetSystemColors().GetWindowColor(),
                zan_kFillTransparent) {}

// Replaces the labels but keeps the chosen and the pressed index, so a caller with a shorter list
// may have to set them again. A count of 0 or less leaves no rows.
void zan_CRadioClusterView::SetLabels(std::int32_t iList, std::int32_t iFirst, std::int32_t iCount) {
    mLabels.clear();
    const zan_CStringList list(iList);
    for (std::int32_t i = 0; i < iCount; ++i) {
        zan_CString text;
        list.GetItem(iFirst + i, text);
        // The label is added whatever the read left in it, so the rows number iCount and row i
        // stays item iFirst + i.
        mLabels.push_back(text);
    }
}

double zan_CRadioClusterView::GetItemHeight() {
    // The flag decides, not the value, so a height that was set wins even over one measured
    // earlier.
    if (mHasItemHeight)
        return mItemHeight;
    if (!mHasMeasuredHeight) {
        mMeasuredHeight = zan_MeasureTextOnScreen(zan_CString("Xy"), mTextStyle).v;
        mHasMeasuredHeight = true;
    }
    return mMeasuredHeight;
}

void zan_CRadioClusterView::SetPressedIndex(std::int32_t iIndex) {
    if (iIndex == mPressedIndex)
        return;
    // Both rectangles are worked out before the index changes, as the old row is known only until
    // then. Index −1, for no pressed item, gives a default rectangle instead of a row's.
    InvalidateRect(GetButtonRect(mPressedIndex));
    InvalidateRect(GetButtonRect(iIndex));
    mPressedIndex = iIndex;
    UpdateNow(false);
}

zan_SRect zan_CRadioClusterView::GetButtonRect(std::int32_t iIndex) {
    if (iIndex < 0)
        return {};
    const double h = GetItemHeight();
    // Centres the 12-high button in its row: at height 16 the margin is 2, and the button of row 1
    // runs from 18 to 30.
    const double margin = (h - 12.0) * 0.5;
    return {0.0, iIndex * h + margin, 12.0, (iIndex + 1) * h - margin};
}

zan_SRect zan_CRadioClusterView::GetLabelRect(std::int32_t iIndex) {
    if (iIndex < 0)
        return {};
    const double h = GetItemHeight();
    // The label starts one row height from the left, which at height 16 leaves a gap of 4 after
    // the button. It ends with its own text, so a click to the right of a short label misses.
    return {h, iIndex * h, h + PrivLabelWidth(iIndex), (iIndex + 1) * h};
}

zan_SRect zan_CRadioClusterView::GetItemRect(std::int32_t iIndex) {
    zan_SRect rect = GetLabelRect(iIndex);
    if (iIndex >= 0)
        rect.left = 0.0;
    return rect;
}

// Rows are tried from the top and neighbours share an edge, so at height 16 a point at 16 belongs
// to row 0.
std::int32_t zan_CRadioClusterView::ItemAt(const zan_SPoint& iPoint) {
    for (std::int32_t i = 0; i < GetItemCount(); ++i)
        if (GetItemRect(i).Contains(iPoint))
            return i;
    return -1;
}

std::unique_ptr<zan_CButtonTracker> zan_CRadioClusterView::MakeTracker() {
    return std::make_unique<zan_CRadioClusterTracker>(*this);
}

bool zan_CRadioClusterView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (iEvent.GetClickCount() > 1 || !IsClickable())
        return false;
    // Listeners and tracking may destroy this view, so the token is taken first and asked before
    // members are used again.
    const std::weak_ptr<void> alive = GetLifeToken();
    std::unique_ptr<zan_CButtonTracker> tracker = MakeTracker();
    const bool chosen = tracker->Track(iEvent);
    tracker.reset();
    if (alive.expired() || !chosen)
        return false;
    zan_CButtonNotification notification(GetId(), iEvent.GetModifiers());
    Notify(notification);
    if (!alive.expired())
        Invalidate();
    return true;
}

void zan_CRadioClusterView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const double h = GetItemHeight();
    zan_SRect button = GetButtonRect(0);
    // An inset of 3 on each side leaves a 6 × 6 dot in the 12 × 12 button.
    zan_SRect dot(button.left + 3.0, button.top + 3.0, button.right - 3.0, button.bottom - 3.0);
    const zan_SColor white(255, 255, 255);
    const zan_SFillStyle pressed(zan_GetSystemColors().GetButtonFaceColor(), white, zan_kFillOpaque);
    const zan_SFillStyle plain(zan_GetSystemColors().GetWindowColor(), white, zan_kFillOpaque);
    zan_SPoint text(h, 0.5 * h);
    for (std::int32_t i = 0; i < GetItemCount(); ++i) {
        zan_DrawOval(context, button, 2, i == mPressedIndex ? pressed : plain, zan_kDefaultPen);
        zan_DrawOval(context, button, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
        // A chosen index that matches no row leaves the whole column without a dot.
        if (i == mChosenIndex)
            zan_DrawOval(context, dot, 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
        zan_DrawTextAt(context, mLabels[static_cast<std::size_t>(i)], text, mTextStyle,
                       zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1, mTextFill, zan_kDefaultPen);
        // Button, dot and text anchor must move by the same height GetButtonRect uses, or drawing
        // and hit testing drift apart.
        button.top += h;
        button.bottom += h;
        dot.top += h;
        dot.bottom += h;
        text.v += h;
    }
}

double zan_CRadioClusterView::PrivLabelWidth(std::int32_t iIndex) const {
    if (iIndex < 0 || iIndex >= GetItemCount())
        return 0.0;
    return zan_MeasureTextOnScreen(mLabels[static_cast<std::size_t>(iIndex)], mTextStyle).h;
}
