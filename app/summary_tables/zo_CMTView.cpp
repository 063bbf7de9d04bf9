// The table view of a summary table: nine sub-views placed from their content sizes.
#include "zo_CMTView.h"

#include "zo_CMTCornerView.h"
#include "zo_CMTDragDropHeaderView.h"
#include "zo_CMTModel.h"
#include "zo_SummaryTablesCodes.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_UDrawingUtilities.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableKeyHandler.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "framework/core/zan_CoreCodes.h"
#include "framework/ui/zan_UiCodes.h"
#include "app/data/zo_DataCodes.h"

namespace {

// Given to all nine sub-views alike, whose frames Layout works out itself.
constexpr std::uint16_t kPlacedBinding = 0x35;

/** A summary view's extent, or (0, 0) for a missing view, a table without rows or columns (whose view may
 * not have heard yet that its table emptied, as after an undo puts a state back) or an extent with a zero
 * side. */
zan_SPoint SummarySize(const zan_CTableView* iView) {
    if (iView == nullptr)
        return {};
    if (const zan_CTable* table = iView->GetTable();
        table != nullptr && (table->GetRowCount() == 0 || table->GetColumnCount() == 0))
        return {};
    zan_SPoint extent;
    iView->GetExtent(extent);
    return extent.h == 0.0 || extent.v == 0.0 ? zan_SPoint() : extent;
}

// Unlike SummarySize, this keeps an extent with one zero side: an empty header still counts with
// its other side. A missing view gives (0, 0), so callers can add extents without a null test.
zan_SPoint ExtentOf(const zan_CView* iView) {
    zan_SPoint extent;
    if (iView != nullptr)
        iView->GetExtent(extent);
    return extent;
}

void Place(zan_CView* ioView, const zan_SPoint& iOrigin, const zan_SPoint& iSize) {
    if (ioView == nullptr)
        return;
    ioView->SetOrigin(iOrigin);
    ioView->SetSize(iSize);
}

zan_CString ListText(std::int32_t iList, std::int32_t iItem) {
    zan_CString text;
    (void)zan_CStringList(iList).TryGetItem(iItem, text);
    return text;
}

} // namespace

// Only subscribes to the model; the sub-views come later, from CreateSubViews. The scroller and
// the menu may be null, and both are tested before use.
zo_CMTView::zo_CMTView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                       zo_CMTModel& ioModel, zan_CScroller* iScroller, zan_CMenu* iMenu)
    : zan_CSuperView(iSuperView, iBounds, iId), mModel(ioModel), mScroller(iScroller), mMenu(iMenu) {
    SetInvalidateWhole(false);
    for (std::uint32_t code :
         {zan_kBracketEndCode, zo_kAttributeInserted, zo_kSourceAttached, zo_kSourceRemoved,
          zo_kSourceChanged, zo_kSelectionChanged, zan_kTableColumnsInserted, zan_kTableRowsInserted})
        ListenTo(mModel, code);
}

// The view has subscribed to the model and to its shared layout; ending this here keeps either
// from notifying a view that is being destroyed.
zo_CMTView::~zo_CMTView() {
    StopListeningToAllNotifiers();
}

void zo_CMTView::CreateSubViews() {
    // A second pass would create the sub-views again and register them with the scroller a second
    // time.
    if (mSubViewsCreated)
        return;
    // The sub-views start with an empty frame; the Layout call at the end gives them their real
    // ones.
    const zan_SRect none;
    mCornerView = new zo_CMTCornerView(this, none, kCornerId, mModel);
    mColumnHeaderView = new zo_CMTDragDropHeaderView(this, none, kColumnHeaderId, mModel);
    mRowHeaderView = new zo_CMTDragDropHeaderView(this, none, kRowHeaderId, mModel);
    mBodyView = new zan_CDraggableCellView(this, none, kBodyId, zan_FourCC("DCel"));
    mColumnSummaryView = new zan_CTableView(this, none, kColumnSummaryId);
    mRowSummaryView = new zan_CTableView(this, none, kRowSummaryId);
    mGrandTotalView = new zan_CTableView(this, none, kGrandTotalId);
    // Pairs each table view with its table and layout helper. The references point into the model,
    // so the model has to outlive these views.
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
    }
    mCornerView->SetBinding(kPlacedBinding);
    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    mColumnSummaryCaption =
        new zan_CStaticTextView(this, none, ListText(768, 9), styles.GetPlainStyle(), kColumnCaptionId,
                                zan_CTextAlignment(zan_kTextRight, zan_kTextTop), styles.GetWindowTextFill());
    // Both captions stay hidden until Layout finds a summary with a size to go with them.
    mColumnSummaryCaption->SetShown(false);
    mRowSummaryCaption =
        new zan_CStaticTextView(this, none, ListText(768, 8), styles.GetPlainStyle(), kRowCaptionId,
                                zan_CTextAlignment(zan_kTextCenter, zan_kTextTop), styles.GetWindowTextFill());
    mRowSummaryCaption->SetShown(false);
    for (zan_CView* caption : {static_cast<zan_CView*>(mColumnSummaryCaption), static_cast<zan_CView*>(mRowSummaryCaption)})
        caption->SetBinding(kPlacedBinding);

    // Each summary is registered with the same value as the header it runs along, so that it
    // follows the body as that header does. The corner, the grand total and the captions are not
    // registered.
    if (mScroller != nullptr) {
        mScroller->AddScrollable(mColumnHeaderView, 1);
        mScroller->AddScrollable(mRowHeaderView, 2);
        mScroller->AddScrollable(mBodyView, 3);
        mScroller->AddScrollable(mColumnSummaryView, 1);
        mScroller->AddScrollable(mRowSummaryView, 2);
    }
    for (zan_CTableView* view : {static_cast<zan_CTableView*>(mBodyView), static_cast<zan_CTableView*>(mColumnHeaderView),
                                 static_cast<zan_CTableView*>(mRowHeaderView)})
        (void)new zan_CTableKeyHandler(view, mScroller, 0x3f);
    ListenTo(mModel.GetSharedLayout(), zo_CMTSharedLayout::kSelectionModeChanged);
    // Must be set before the two calls below, which return at once while it is false.
    mSubViewsCreated = true;
    RecomputeContentSize();
    Layout();
}

// Reads the extents of the headers and summaries, gives the summaries their full size and lets the
// headers and body share what is left. Each origin is a sum of the sizes before it, so a change in
// one part moves the others.
void zo_CMTView::Layout() {
    // Placing a sub-view can change its extent and lead back here through SubViewExtentChanged;
    // mLayingOut stops that nested call.
    if (!mSubViewsCreated || mLayingOut)
        return;
    mLayingOut = true;
    const zan_SPoint rh = ExtentOf(mRowHeaderView);
    const zan_SPoint ch = ExtentOf(mColumnHeaderView);
    const zan_SPoint cs = SummarySize(mColumnSummaryView);
    const zan_SPoint rs = SummarySize(mRowSummaryView);
    zan_SPoint size;
    GetSize(size);
    double w = ch.h;
    // With a row header of 80, columns of 300 and a summary of 60 in a view 400 wide, 440 is too
    // much and w becomes 260. In a view 120 wide the rest would be -20, so it is held at 0.
    if (rh.h + ch.h + rs.h > size.h)
        w = std::max(0.0, size.h - rh.h - rs.h);
    double h = rh.v;
    // The same rule downwards: the column header and the column summary keep their height, and the
    // rows give way.
    if (ch.v + rh.v + cs.v > size.v)
        h = std::max(0.0, size.v - ch.v - cs.v);

    mCornerView->SetSize(zan_SPoint(rh.h, ch.v));
    Place(mColumnHeaderView, zan_SPoint(rh.h, 0), zan_SPoint(w, ch.v));
    // A row header extent of 80 is placed from 1 to 79, one unit free on each side; Draw puts its
    // frame one unit outside the left and top edges. The maximum keeps an extent below 2 from
    // giving a negative width.
    Place(mRowHeaderView, zan_SPoint(1, ch.v), zan_SPoint(std::max(0.0, rh.h - 2), h));
    Place(mBodyView, zan_SPoint(rh.h, ch.v), zan_SPoint(w, h));

    const bool columnSummary = !(cs == zan_SPoint());
    mColumnSummaryView->SetShown(columnSummary);
    mColumnSummaryCaption->SetShown(columnSummary);
    if (columnSummary) {
        // Directly under the body as shrunk, not under its full height, so the summary stays in
        // sight when the rows do not fit. The caption goes to its left, below the row header; its
        // 3 equals the gap the summary layout leaves above a cell's first line.
        Place(mColumnSummaryView, zan_SPoint(rh.h, ch.v + h), zan_SPoint(w, cs.v));
        Place(mColumnSummaryCaption, zan_SPoint(0, ch.v + h + 3), zan_SPoint(rh.h, cs.v));
    }
    const bool rowSummary = !(rs == zan_SPoint());
    mRowSummaryView->SetShown(rowSummary);
    mRowSummaryCaption->SetShown(rowSummary);
    if (rowSummary) {
        Place(mRowSummaryView, zan_SPoint(rh.h + w, ch.v), zan_SPoint(rs.h, h));
        // The caption takes the lower two thirds of the header height: with ch.v 30 it starts at
        // 10, is 20 high and ends where the summary column begins.
        Place(mRowSummaryCaption, zan_SPoint(rh.h + w, ch.v * (1.0 / 3.0)),
              zan_SPoint(rs.h, 2 * ch.v * (1.0 / 3.0)));
    }
    // The grand total fills the corner where both summaries meet, so it needs both.
    const bool grandTotal = columnSummary && rowSummary;
    mGrandTotalView->SetShown(grandTotal);
    if (grandTotal)
        Place(mGrandTotalView, zan_SPoint(rh.h + w, ch.v + h), zan_SPoint(rs.h, cs.v));
    mLayingOut = false;
    // Runs after the guard is lifted, so a resize that follows from the new extent can lay out
    // again.
    RecomputeContentSize();
}

// Adds the full extents, not the shrunk w and h of Layout: a table needing 440 reports 440 even in
// a view 400 wide.
void zo_CMTView::RecomputeContentSize() {
    if (!mSubViewsCreated)
        return;
    const zan_SPoint rh = ExtentOf(mRowHeaderView);
    const zan_SPoint ch = ExtentOf(mColumnHeaderView);
    const zan_SPoint cs = SummarySize(mColumnSummaryView);
    const zan_SPoint rs = SummarySize(mRowSummaryView);
    SetExtent(zan_SPoint(rh.h + ch.h + rs.h, ch.v + rh.v + cs.v));
}

// Room for the headers, the summaries and just the first row and column of the body: a row header
// of 80, a first column of 50 and a row summary of 60 make 190 wide. The null tests allow a call
// before CreateSubViews.
zan_SPoint zo_CMTView::GetMinimumSize() const {
    zan_SPoint size;
    if (mRowHeaderView != nullptr) {
        size.h += ExtentOf(mRowHeaderView).h;
        const zan_CTable& table = mModel.GetRowHeaderTable();
        if (table.GetRowCount() > 0)
            size.v += table.GetGeometry()->GetRowHeight(0);
    }
    if (mRowSummaryView != nullptr)
        size.h += ExtentOf(mRowSummaryView).h;
    if (mColumnHeaderView != nullptr) {
        size.v += ExtentOf(mColumnHeaderView).v;
        const zan_CTable& table = mModel.GetColumnHeaderTable();
        if (table.GetColumnCount() > 0)
            size.h += table.GetGeometry()->GetColumnWidth(0);
    }
    if (mColumnSummaryView != nullptr)
        size.v += ExtentOf(mColumnSummaryView).v;
    return size;
}

void zo_CMTView::RebuildMenu() {
    if (mMenu == nullptr)
        return;
    // Emptied first, so that repeated calls do not add the items twice.
    mMenu->RemoveAllItems();
    zan_CMenuItemInstaller installer;
    installer.AddItem(zo_kCmdAddFormula, 773, 1);
    installer.AddItem(zo_kCmdRemoveMeasuresAttribute, 773, 2);
    installer.AddItem(zo_kCmdAddBasicStatistics, 773, 3);
    installer.InstallInto(*mMenu);
}

// Can be reached through a move or resize before CreateSubViews has run, hence the null test.
void zo_CMTView::StopCellEditing() {
    for (zan_CTableView* view : {static_cast<zan_CTableView*>(mColumnHeaderView), static_cast<zan_CTableView*>(mRowHeaderView),
                                 static_cast<zan_CTableView*>(mBodyView)})
        if (view != nullptr)
            view->EndEdit();
}

// Takes the row header's current frame, so the lines follow wherever Layout last put it.
void zo_CMTView::Draw(zan_CCanvas& ioCanvas) {
    if (mRowHeaderView == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect frame;
    mRowHeaderView->GetFrame(frame);
    zan_DrawRectSides(context, zan_SRect(frame.left - 1, frame.top - 1, frame.right, frame.bottom), 2 | 8,
                      zan_kBlackOnWhiteFill);
}

void zo_CMTView::OriginChanged(const zan_SPoint& iOldOrigin) {
    zan_CSuperView::OriginChanged(iOldOrigin);
    StopCellEditing();
}

void zo_CMTView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CSuperView::SizeChanged(iOldSize);
    Layout();
    StopCellEditing();
}

// Which sub-view changed does not matter, since the places of the others depend on its extent; all
// are placed again.
bool zo_CMTView::SubViewExtentChanged(zan_CView* /*iView*/) {
    // The parts are placed before the new extent is told: the scroller places its bars by the body.
    Layout();
    return false;
}

// A change of selection mode alters no size and only redraws. Inserted rows need the parts placed
// again, and Layout then sets the extent too. The other codes set the extent from the sub-views'
// current ones and redraw.
void zo_CMTView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zo_CMTSharedLayout::kSelectionModeChanged) {
        Invalidate();
        return;
    }
    if (code == zan_kTableRowsInserted) {
        Layout();
        return;
    }
    RecomputeContentSize();
    Invalidate();
}
