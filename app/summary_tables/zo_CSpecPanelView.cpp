// The read-only block of a summary-table model's six tables, shown inside a test's report.
#include "zo_CSpecPanelView.h"

#include "zo_CMTHeaderView.h"
#include "zo_CMTModel.h"
#include "zo_CMTSharedLayout.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableKeyHandler.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"
#include "framework/core/zan_CoreCodes.h"
#include "framework/ui/zan_UiCodes.h"
#include "app/data/zo_DataCodes.h"

#include <algorithm>
#include <set>

namespace {

// Shows one model's tables in six views, places them from their content sizes and keeps the block
// in step with the model. Notifications reach ReceiveNotification, which posts a layout instead of
// running it; PostedLayout later runs Layout and reports a size that no longer fits. LivePanels
// and mPostedTo keep a posted call from reaching a destroyed panel, and mModelGone stops all
// layout once the model has died.
constexpr std::uint16_t kPlacedBinding = 0x35;

/** The panels alive, so that a layout whose record was dropped with its window is not run on a dead one. */
std::set<const zo_CSpecPanelView*>& LivePanels() {
    // Built at the first call. The constructor adds a panel and the destructor takes it out.
    static std::set<const zo_CSpecPanelView*> sPanels;
    return sPanels;
}

zan_SPoint ExtentOf(const zan_CView* iView) {
    zan_SPoint extent;
    if (iView != nullptr)
        iView->GetExtent(extent);
    return extent;
}

/** A summary's content size, (0, 0) when it has no row or no column. */
zan_SPoint SummarySize(const zan_CView* iView) {
    const zan_SPoint extent = ExtentOf(iView);
    // One zero side voids both: (0, 40) becomes the default point, so callers need only one
    // comparison to leave a summary out.
    return extent.h == 0.0 || extent.v == 0.0 ? zan_SPoint() : extent;
}

void Place(zan_CView& ioView, const zan_SPoint& iOrigin, const zan_SPoint& iSize) {
    ioView.SetOrigin(iOrigin);
    ioView.SetSize(iSize);
}

zan_CString ListText(std::int32_t iList, std::int32_t iItem) {
    zan_CString text;
    (void)zan_CStringList(iList).TryGetItem(iItem, text);
    return text;
}

} // namespace

zo_CSpecPanelView::zo_CSpecPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     zo_CMTModel& ioModel)
    : zan_CSuperView(iSuperView, iBounds, iId), mModel(ioModel) {
    SetInvalidateWhole(false);
    // Each of these codes repaints the panel; of them, only a changed or removed source and
    // inserted rows also post a layout.
    for (std::uint32_t code :
         {zan_kBracketEndCode, zo_kSourceAttached, zo_kSourceRemoved, zo_kSourceChanged,
          zo_kAttributeInserted, zo_kSelectionChanged, zan_kTableColumnsInserted, zan_kTableRowsInserted})
        ListenTo(mModel, code);
    // The model is held by reference, so this notice tells the panel when mModel must no longer be
    // used.
    ListenTo(mModel, zan_kNotifierDyingCode);
    LivePanels().insert(this);
}

zo_CSpecPanelView::~zo_CSpecPanelView() {
    // Leaves the set first, then takes back one posted call per recorded window, matched by
    // function and panel address.
    LivePanels().erase(this);
    for (zan_HWND window : mPostedTo)
        (void)zan_PrivTakePostedCall(window, &zo_CSpecPanelView::PostedLayout,
                                     reinterpret_cast<std::intptr_t>(this));
    StopListeningToAllNotifiers();
}

void zo_CSpecPanelView::CreateSubViews() {
    // mBodyView doubles as the mark that the sub-views exist, here as well as in Layout and
    // GetContentSize.
    if (mBodyView != nullptr)
        return;
    const zan_SRect none;
    mColumnHeaderView = new zo_CMTHeaderView(this, none, kColumnHeaderId, mModel);
    mRowHeaderView = new zo_CMTHeaderView(this, none, kRowHeaderId, mModel);
    mBodyView = new zan_CTableView(this, none, kBodyId);
    mColumnSummaryView = new zan_CTableView(this, none, kColumnSummaryId);
    mRowSummaryView = new zan_CTableView(this, none, kRowSummaryId);
    mGrandTotalView = new zan_CTableView(this, none, kGrandTotalId);
    // Pairs each view with the model's table and layout helper that it borrows;
    // PrivDetachFromModel takes both away again.
    const struct {
        zan_CTableView* view;
        zan_CTable& table;
        zan_CTableLayoutHelper& layout;
    } parts[] = {
        {mColumnHeaderView, mModel.GetColumnHeaderTable(), mModel.GetColumnHeaderLayout()},
        {mRowHeaderView, mModel.GetRowHeaderTable(), mModel.GetRowHeaderLayout()},
        {mBodyView, mModel.GetBodyTable(), mModel.GetBodyLayout()},
        {mColumnSummaryView, mModel.GetColumnSummaryTable(), mModel.GetColumnSummaryLayout()},
        {mRowSummaryView, mModel.GetRowSummaryTable(), mModel.GetRowSummaryLayout()},
        {mGrandTotalView, mModel.GetGrandTotalTable(), mModel.GetGrandTotalLayout()},
    };
    for (const auto& part : parts) {
        part.view->SetBinding(kPlacedBinding);
        part.view->SetTable(&part.table);
        part.view->SetLayoutHelper(&part.layout);
        // A renamed attribute or a longer typed count refits the parts' sizes, which the block follows.
        ListenTo(part.table, zan_kTableColumnWidth);
        ListenTo(part.table, zan_kTableRowHeight);
    }
    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    mColumnSummaryCaption =
        new zan_CStaticTextView(this, none, ListText(768, 9), styles.GetPlainStyle(), kColumnCaptionId,
                                zan_CTextAlignment(zan_kTextRight, zan_kTextTop), styles.GetWindowTextFill());
    // Both captions stay hidden until Layout finds a summary with content.
    mColumnSummaryCaption->SetShown(false);
    mRowSummaryCaption = new zan_CStaticTextView(
        this, none, ListText(768, 8), styles.GetPlainStyle(), kRowCaptionId,
        zan_CTextAlignment(zan_kTextCenter, zan_kTextTop), styles.GetWindowTextFill());
    mRowSummaryCaption->SetShown(false);
    // The summaries and the grand total get no key handler.
    for (zan_CTableView* view : {mBodyView, static_cast<zan_CTableView*>(mColumnHeaderView),
                                 static_cast<zan_CTableView*>(mRowHeaderView)})
        (void)new zan_CTableKeyHandler(view, nullptr, 0x3f);
    // ReceiveNotification has no branch for this code, so a changed selection mode only repaints.
    ListenTo(mModel.GetSharedLayout(), zo_CMTSharedLayout::kSelectionModeChanged);
    Layout();
}

// Example: a row header of 80 by 60, a column header of 200 by 30, a column summary 20 high, a row
// summary 50 wide and rows ending at 60. The body goes to (80, 30), the column summary to (80,
// 90), the row summary to (280, 30) and the grand total to (280, 90) with size 50 by 20.
void zo_CSpecPanelView::Layout() {
    if (mBodyView == nullptr || mModelGone)
        return;
    const zan_SPoint rh = ExtentOf(mRowHeaderView);
    const zan_SPoint ch = ExtentOf(mColumnHeaderView);
    const zan_SPoint cs = SummarySize(mColumnSummaryView);
    const zan_SPoint rs = SummarySize(mRowSummaryView);
    zan_SRect last;
    // The bottom edge of the last row is where the column summary starts. Four rows ask for row 3;
    // max keeps the index at 0 when there are no rows.
    mRowHeaderView->GetCellBounds(zan_CTableCell(0, std::max(1, mModel.GetRowCount()) - 1), last);
    const double b = last.bottom;

    Place(*mColumnHeaderView, zan_SPoint(rh.h, 0), ch);
    Place(*mRowHeaderView, zan_SPoint(0, ch.v), rh);
    // Width comes from the column header and height from the row header, so the body ends where
    // its headers end.
    Place(*mBodyView, zan_SPoint(rh.h, ch.v), zan_SPoint(ch.h, rh.v));

    const bool columnSummary = !(cs == zan_SPoint());
    mColumnSummaryView->SetShown(columnSummary);
    if (columnSummary) {
        Place(*mColumnSummaryView, zan_SPoint(rh.h, ch.v + b), zan_SPoint(ch.h, cs.v));
        // The caption sits under the row header, left of the summary, and starts 4 units below the
        // summary's top.
        Place(*mColumnSummaryCaption, zan_SPoint(0, ch.v + b + 4), zan_SPoint(rh.h, cs.v));
    }
    mColumnSummaryCaption->SetShown(columnSummary);

    const bool rowSummary = !(rs == zan_SPoint());
    mRowSummaryView->SetShown(rowSummary);
    mRowSummaryCaption->SetShown(rowSummary);
    if (rowSummary) {
        Place(*mRowSummaryView, zan_SPoint(rh.h + ch.h, ch.v), zan_SPoint(rs.h, b));
        // The caption takes the lower two thirds of the column header's height: with a height of
        // 30 it starts at 10 and is 20 high.
        Place(*mRowSummaryCaption, zan_SPoint(rh.h + ch.h, ch.v * (1.0 / 3.0)),
              zan_SPoint(rs.h, 2 * ch.v * (1.0 / 3.0)));
    }
    // The grand total lies where the two summaries cross, so it needs both.
    const bool grandTotal = columnSummary && rowSummary;
    mGrandTotalView->SetShown(grandTotal);
    if (grandTotal)
        Place(*mGrandTotalView, zan_SPoint(rh.h + ch.h, ch.v + b), zan_SPoint(rs.h, cs.v));
}

// Adds up the parts' extents instead of reading their placed frames, so it can differ from the
// present size until the panel is resized. A summary left out adds 0. The sizes in Layout's
// example give 80 + 200 + 50 = 330 by 30 + 60 + 20 = 110.
zan_SPoint zo_CSpecPanelView::GetContentSize() const {
    if (mBodyView == nullptr || mModelGone)
        return {};
    const zan_SPoint rh = ExtentOf(mRowHeaderView);
    const zan_SPoint ch = ExtentOf(mColumnHeaderView);
    const zan_SPoint cs = SummarySize(mColumnSummaryView);
    const zan_SPoint rs = SummarySize(mRowSummaryView);
    return zan_SPoint(rh.h + ch.h + rs.h, ch.v + rh.v + cs.v);
}

void zo_CSpecPanelView::StopCellEditing() {
    for (zan_CTableView* view : {static_cast<zan_CTableView*>(mColumnHeaderView),
                                 static_cast<zan_CTableView*>(mRowHeaderView), mBodyView})
        if (view != nullptr)
            view->EndEdit();
}

void zo_CSpecPanelView::PostedLayout(std::intptr_t iPanel) {
    auto* panel = reinterpret_cast<zo_CSpecPanelView*>(iPanel);
    // Until the address is found in the set it is only compared, and nothing is read through it.
    if (!LivePanels().contains(panel))
        return;
    // Drops one entry per call run, before Layout, so a width or height notice raised during the
    // layout can post again once the list is empty.
    if (!panel->mPostedTo.empty())
        panel->mPostedTo.erase(panel->mPostedTo.begin());
    panel->Layout();
    zan_SPoint size;
    panel->GetSize(size);
    // The creator's resize then goes through SizeChanged, which lays out directly instead of
    // posting another call.
    if (!panel->mModelGone && !(panel->GetContentSize() == size))
        panel->BroadcastCode(kContentSizeChangedCode);
}

void zo_CSpecPanelView::PrivPostLayout() {
    const zan_HWND window = GetWindowHandle();
    // Recorded only when the post succeeded. A null handle is stored as the main window, so the
    // destructor has a window to take the call back from.
    if (zan_PostCall(window, &zo_CSpecPanelView::PostedLayout, reinterpret_cast<std::intptr_t>(this)))
        mPostedTo.push_back(window != nullptr ? window : zan_GetMainWindow());
}

void zo_CSpecPanelView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SColor window = zan_GetSystemColors().GetWindowColor();
    zan_DrawRect(context, context.GetDrawableBounds(), 2, zan_SFillStyle(window, window, 3), zan_kDefaultPen);
}

void zo_CSpecPanelView::OriginChanged(const zan_SPoint& iOldOrigin) {
    zan_CSuperView::OriginChanged(iOldOrigin);
    StopCellEditing();
}

void zo_CSpecPanelView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CSuperView::SizeChanged(iOldSize);
    Layout();
    StopCellEditing();
}

void zo_CSpecPanelView::PrivDetachFromModel() {
    // Set before the steps below, so that a Layout they might trigger returns at once instead of
    // asking the dying model.
    mModelGone = true;
    SetShown(false);
    StopListeningToAllNotifiers();
    for (zan_CTableView* view :
         {static_cast<zan_CTableView*>(mColumnHeaderView), static_cast<zan_CTableView*>(mRowHeaderView),
          mBodyView, mColumnSummaryView, mRowSummaryView, mGrandTotalView}) {
        // Null when the model dies before CreateSubViews has run.
        if (view != nullptr) {
            view->SetLayoutHelper(nullptr);
            view->SetTable(nullptr);
        }
    }
}

void zo_CSpecPanelView::ReceiveNotification(zan_CNotification& ioNotification) {
    Invalidate();
    const std::uint32_t code = ioNotification.GetCode();
    // The sender is compared as its notifier base, so the end of some other notifier does not
    // detach the panel.
    if (code == zan_kNotifierDyingCode &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(&mModel)) {
        PrivDetachFromModel();
        return;
    }
    // These three post a call even when one is pending, whereas the size notices below add one
    // only when none is.
    if (code == zo_kSourceChanged || code == zo_kSourceRemoved || code == zan_kTableRowsInserted)
        PrivPostLayout();
    // A refit sets many sizes in a row: one layout for them all.
    if ((code == zan_kTableColumnWidth || code == zan_kTableRowHeight) && mPostedTo.empty())
        PrivPostLayout();
}
