// zo_CAttributeListView: the page of the inspector's Cases, Measures and Display tabs.
#include "zo_CAttributeListView.h"

#include "zo_CAttributeListKeyHandler.h"
#include "zo_CAttributeTableLayout.h"
#include "zo_CAttributeTableModel.h"
#include "zo_CAttributeTableView.h"
#include "zo_CInspectorColHeaderView.h"
#include "zo_CInspectorColumnLayout.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/controls/zan_CIconButtonView.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableScrollInfo.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <string>

namespace {

constexpr std::uint16_t kFixedTopLeft = 0x35;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint32_t kControlKey = 0x08;
// Tab and the four arrows move between the cells; Return is left to the cell's editor.
constexpr std::uint32_t kListKeys = 0x3D;

} // namespace

// The table and the layout are borrowed from the model, so iModel must not be null and all three
// pointers are dropped together when the model dies. The sub views stay null until CreateSubViews
// runs, which is why the layout and navigation methods test them first.
zo_CAttributeListView::zo_CAttributeListView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                             zo_CAttributeTableModel* iModel, std::int32_t iListKind,
                                             std::uint32_t iId)
    : zan_CSuperView(iSuperView, iBounds, iId),
      mModel(iModel),
      mTable(iModel->GetTable()),
      mLayout(iModel->GetLayout()),
      mListKind(iListKind) {
    ListenTo(mModel, zo_CAttributeTableModel::kContentsChanged);
}

// Listening stops first, so that no notification reaches a view that is being taken down. If the
// model died earlier, mLayout is already null and the layout is left alone.
zo_CAttributeListView::~zo_CAttributeListView() {
    StopListeningToAllNotifiers();
    // The layout is told to forget the table view only if it still points at this page's one; a
    // table view set by someone else since then stays.
    if (mLayout != nullptr && mLayout->GetTableView() == mTableView)
        mLayout->SetTableView(nullptr);
}

// Builds header, scroller and table view with empty frames; PrivLayoutSubViews places them at the
// end. The header row has a table of its own but takes its layout helper from the same model. The
// table view gets its table and layout before it becomes the scrolled view, and the layout learns
// its view so that it can end edits there.
void zo_CAttributeListView::CreateSubViews() {
    mHeaderView = new zo_CInspectorColHeaderView(this, zan_SRect(), zo_CInspectorColHeaderView::kViewId);
    mHeaderView->SetBinding(kFixedTopLeft);
    mHeaderView->SetTable(mModel->GetHeaderTable());
    mHeaderView->SetLayoutHelper(mModel->GetColumnLayout());

    mScrollerView = new zan_CScrollerView(this, zan_SRect(), kScrollerId, nullptr,
                                          std::make_unique<zan_CTableScrollInfo>(2));
    mScrollerView->SetBinding(kFixedTopLeft);
    mTableView = new zo_CAttributeTableView(mScrollerView, zan_SRect(), zo_CAttributeTableView::kViewId,
                                            mModel->GetComponentRef());
    mTableView->SetTable(mTable);
    mTableView->SetLayoutHelper(mLayout);
    mLayout->SetTableView(mTableView);
    mScrollerView->SetScrolledView(mTableView);
    (void)new zo_CAttributeListKeyHandler(mTableView, mScrollerView->GetScroller(), kListKeys);

    // Columns are looked up by field because the formula sits in column 2 of a table with values
    // and in column 1 of one without.
    zan_CTableGeometry& geometry = *mTable->GetGeometry();
    geometry.SetColumnWidth(0, zo_CAttributeTableModel::kNameWidth);
    geometry.SetColumnWidth(mLayout->ColumnOfField(1), zo_CAttributeTableModel::kValueWidth);
    geometry.SetColumnWidth(mLayout->ColumnOfField(2), zo_CAttributeTableModel::kFormulaWidth);

    // List kinds with bit 0 or bit 2 get the buttons. Kind 2 gives 2 & 5 = 0, so both pointers
    // stay null and no strip is laid out or drawn.
    if (HasNavigation()) {
        mPreviousButton = new zan_CIconButtonView(this, zan_SRect(), kPreviousId, 302, 303, 1, false, 304);
        mNextButton = new zan_CIconButtonView(this, zan_SRect(), kNextId, 299, 300, 1, false, 301);
        for (zan_CIconButtonView* button : {mPreviousButton, mNextButton}) {
            // Every click counts, the second of a double click too.
            button->SetSingleClick(false);
            // Clicks arrive in ReceiveNotification, which tells the two buttons apart by their
            // view id.
            ListenTo(button, zan_kViewChangedCode);
        }
    }
    PrivLayoutSubViews();
    PrivUpdateNavigation();
}

zan_SRect zo_CAttributeListView::PrivNavigationStrip() const {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    return zan_SRect(bounds.left, bounds.bottom - kStripHeight, bounds.right, bounds.bottom);
}

// Does nothing until all parts exist, so a size change during construction does no harm. With
// bounds 200 high and a default row height of 18, the header takes 0 to 18, the scroller 18 to 180
// and the strip 180 to 200. The buttons then span 182 to 198, the first from x 2 to 18 and the
// second from 20 to 36. Without navigation the scroller reaches the bottom.
void zo_CAttributeListView::PrivLayoutSubViews() {
    if (mHeaderView == nullptr || mScrollerView == nullptr || mTableView == nullptr || mLayout == nullptr ||
        mModel == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const double h = mTable->GetGeometry()->GetDefaultRowHeight();
    const double s = HasNavigation() ? kStripHeight : 0.0;
    mHeaderView->SetFrame(zan_SRect(bounds.left, bounds.top, bounds.right, bounds.top + h));
    mScrollerView->SetFrame(zan_SRect(bounds.left, bounds.top + h, bounds.right, bounds.bottom - s));
    if (HasNavigation()) {
        const zan_SRect previous(bounds.left + 2, bounds.bottom - 18, bounds.left + 18, bounds.bottom - 2);
        mPreviousButton->SetFrame(previous);
        zan_SRect next = previous;
        next.Offset(18, 0);
        mNextButton->SetFrame(next);
    }
    PrivFitLastColumn();
}

// Gives the last column the width the others leave. In a view 300 wide with columns of 100, 80 and
// 60, 60 are left over and the last becomes 120. If the result would be less than the default
// column width, the widths stay as they are.
void zo_CAttributeListView::PrivFitLastColumn() {
    zan_CTableGeometry& geometry = *mTable->GetGeometry();
    // The right bound is the index of the last column, so the count is one more; a table without
    // columns returns before n - 1 is used as an index.
    const std::int32_t n = mTable->GetBounds().right + 1;
    if (n <= 0)
        return;
    double total = 0.0;
    for (std::int32_t i = 0; i < n; ++i)
        total += geometry.GetColumnWidth(i);
    zan_SPoint size;
    GetSize(size);
    const double width = geometry.GetColumnWidth(n - 1) + (size.h - total);
    if (width < geometry.GetDefaultColumnWidth())
        return;
    geometry.SetColumnWidth(n - 1, width);
    // The header table has its own geometry and needs the same width, or its last heading would no
    // longer match the column below.
    if (zan_CTable* header = mModel->GetHeaderTable())
        header->GetGeometry()->SetColumnWidth(n - 1, width);
}

void zo_CAttributeListView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CSuperView::SizeChanged(iOldSize);
    PrivLayoutSubViews();
}

void zo_CAttributeListView::GetNavigationText(zan_CString& oText) const {
    oText.Clear();
    if (mModel == nullptr)
        return;
    // The case index counts from 0, so index 2 of 10 cases reads "3/10" and an index of -1 gives
    // "0/10".
    const std::string text = std::to_string(mModel->GetCaseIndex() + 1) + "/" + std::to_string(mModel->GetCaseCount());
    oText = zan_CString(text.c_str());
}

// Paints just the strip: its background, then the text 2 to the right of the next button and
// centred on the button's height. The header and the table are sub views of their own.
void zo_CAttributeListView::Draw(zan_CCanvas& ioCanvas) {
    if (!HasNavigation() || mNextButton == nullptr || mModel == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    const zan_SRect strip = PrivNavigationStrip();
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    zan_DrawRect(context, strip, 2, zan_SFillStyle(face, face, 0), zan_kDefaultPen);
    zan_CString text;
    GetNavigationText(text);
    zan_SRect next;
    mNextButton->GetFrame(next);
    zan_DrawTextAt(context, text, zan_SPoint(next.right + 2, (next.top + next.bottom) * 0.5),
                   zan_GetDefaultTextStyles().GetPlainStyle(), zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1,
                   zan_GetDefaultTextStyles().GetWindowTextFill(), zan_kDefaultPen);
}

bool zo_CAttributeListView::DoKeyDown(zan_CKeyEvent& iEvent) {
    return iEvent.GetVirtualKey() == kVkDelete;
}

// The commit has to come before the step, because the layout writes to whichever case is inspected
// at that moment. An id that belongs to neither button still commits the edit but leaves the case
// as it is.
void zo_CAttributeListView::StepCase(std::uint32_t iButtonId, bool iControl) {
    if (mModel == nullptr)
        return;
    // What was typed goes to the case being left.
    if (mTableView != nullptr)
        mTableView->CommitAndEndEdit();
    if (iButtonId == kPreviousId)
        mModel->ShowPreviousCase(iControl);
    else if (iButtonId == kNextId)
        mModel->ShowNextCase(iControl);
}

// Enables each button according to whether the model can step that way, and invalidates the strip
// because Draw writes the case number and count there.
void zo_CAttributeListView::PrivUpdateNavigation() {
    if (mModel == nullptr)
        return;
    if (mPreviousButton != nullptr)
        mPreviousButton->SetClickable(mModel->CanShowPreviousCase());
    if (mNextButton != nullptr)
        mNextButton->SetClickable(mModel->CanShowNextCase());
    if (HasNavigation())
        InvalidateRect(PrivNavigationStrip());
}

void zo_CAttributeListView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zan_kViewChangedCode:
        // A view change that is not a button notification is ignored, so just clicks step the
        // case.
        if (const auto* click = dynamic_cast<const zan_CButtonNotification*>(&ioNotification)) {
            StepCase(click->GetViewId(), (click->GetModifiers() & kControlKey) != 0);
            // Refreshes the strip here too, so that it does not depend on the step making the
            // model announce changed contents.
            PrivUpdateNavigation();
        }
        break;
    case zo_CAttributeTableModel::kContentsChanged:
        if (ioNotification.GetSender() == mModel) {
            PrivUpdateNavigation();
            Invalidate();
        }
        break;
    case zan_kNotifierDyingCode:
        if (ioNotification.GetSender() == mModel) {
            // The layout and the table were obtained from the model, so they are dropped with it.
            // From then on the null checks turn stepping, drawing and laying out into no-ops.
            mModel = nullptr;
            mLayout = nullptr;
            mTable = nullptr;
        }
        break;
    default:
        break;
    }
}
