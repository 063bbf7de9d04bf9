// zan_CPopupMenuView: a static text view that pops up a menu of choices and shows the one chosen.
#include "zan_CPopupMenuView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CWnd.h"

namespace {

/// The room the arrow takes beside the text.
constexpr double kArrowRoom = 14.0 + 4.0;

} // namespace

zan_CPopupMenuView::zan_CPopupMenuView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                       std::uint32_t iMenuId, const zan_CString& iText, std::uint32_t iId)
    : zan_CStaticTextView(iSuperView, iFrame, iText, zan_GetStandardTextStyles()[0], iId,
                          zan_CTextAlignment(), zan_kWindowTextFill),
      mMenu(std::make_unique<zan_CPopupMenu>(iMenuId, zan_CString())) {
    // GetPreferredSize and Draw read this width back to keep the text and the arrow clear of the
    // bevel.
    SetBorderWidth(2.0);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    SetColors(colors.GetButtonShadowColor(), colors.GetButtonHighlightColor(), colors.GetMenuColor());
    GetTextShape().SetFillStyle(zan_SFillStyle{colors.GetMenuTextColor(), colors.GetMenuColor(), 1});
    mMenu->mMarkChosen = true;
    // SetText reads this flag to clear the old tick before it sets a new one.
    mMenu->mExclusive = true;
}

// Defined here because the header only declares zan_CPopupMenu, and deleting it through the
// unique_ptr needs the full type.
zan_CPopupMenuView::~zan_CPopupMenuView() = default;

void zan_CPopupMenuView::AppendItem(const zan_CString& iText, std::uint32_t iCommandId) {
    (void)mMenu->AppendItem(iText, iCommandId);
}

void zan_CPopupMenuView::RemoveAllItems() {
    // Only the menu is emptied; the text on show stays until the next SetText.
    mMenu->RemoveAllItems();
}

void zan_CPopupMenuView::GetText(zan_CString& oText) const {
    oText = GetTextShape().GetText();
}

void zan_CPopupMenuView::GetPreferredSize(zan_SPoint& oSize) const {
    GetTextSize(oSize);
    // Text 50 wide needs 50 + 2 * 2 + 18 = 72; the height stays that of the text.
    oSize.h += 2.0 * GetBorderWidth() + kArrowRoom;
}

// The broadcast comes last, so listeners find the new text and tick in place. It is sent even when
// the text is unchanged or matches no item; without a match the earlier tick stays.
void zan_CPopupMenuView::SetText(const zan_CString& iText) {
    zan_CStaticTextView::SetText(iText);
    int position = -1;
    if (mMenu->FindItemByText(iText, position)) {
        if (mMenu->mExclusive)
            mMenu->UncheckAllItems();
        mMenu->CheckItem(position, true);
    }
    BroadcastCode(zan_kPopupMenuTextChanged);
}

void zan_CPopupMenuView::Draw(zan_CCanvas& ioCanvas) {
    zan_CStaticTextView::Draw(ioCanvas);
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    // In a view 100 wide with a border of 2, left is 86, so the first row covers 86 to 96 and ends
    // just short of the bevel.
    const double left = size.h - 12.0 - GetBorderWidth();
    const double top = (size.v - 5.0) / 2.0;
    const zan_SFillStyle black{zan_kBlackColor, zan_kWhiteColor, 0};
    // Each row loses one unit at both ends, giving widths 11, 9, 7, 5, 3 and 1: a triangle
    // pointing down.
    for (int row = 0; row < 6; ++row) {
        // The end point is not drawn: each row ends one past its last pixel.
        zan_DrawLine(context, zan_SPoint(left + row, top + row), zan_SPoint(left + 11.0 - row, top + row), 1,
                     black, zan_kDefaultPen);
    }
}

bool zan_CPopupMenuView::DoMouseDown(zan_CMouseEvent& /*iEvent*/) {
    zan_SPoint size;
    GetSize(size);
    zan_SPoint origin;
    GetOriginInWindow(origin);
    // The lower left corner of the view, in window coordinates until the next call turns it into
    // the screen point where the menu opens.
    zan_win_SIntPoint screen{static_cast<std::int32_t>(origin.h),
                             static_cast<std::int32_t>(origin.v + size.v)};
    zan_ClientToScreenPoint(GetWindowHandle(), screen);
    // Other code can run while the menu is open and may delete this view, so the token is taken
    // beforehand and tested before any member is used again.
    const std::weak_ptr<void> alive = GetLifeToken();
    const std::uint32_t chosen =
        TrackMenu(zan_SPoint(static_cast<double>(screen.x), static_cast<double>(screen.y)));
    if (chosen == 0 || alive.expired())
        return true;
    int position = -1;
    // A command that is not in the menu leaves the text alone.
    if (mMenu->FindItemIndex(chosen, position)) {
        zan_CString text;
        mMenu->GetItemTextNoShortcut(position, text);
        // SetText looks the item up again by this text, so items with equal texts cannot be told
        // apart when ticking.
        SetText(text);
    }
    return true;
}

bool zan_CPopupMenuView::AdjustCursor(const zan_SPoint& /*iPoint*/) {
    zan_GetArrowCursor().Set();
    return true;
}

std::uint32_t zan_CPopupMenuView::TrackMenu(const zan_SPoint& iScreenPoint) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(GetWindowHandle());
    // Without a window object the answer is 0, which DoMouseDown treats like a cancelled menu.
    return window != nullptr ? mMenu->TrackAndPost(window, iScreenPoint, true) : 0;
}
