// zo_CCaseTableView: the content of a case table frame, four table views with one scroll position.
#include "zo_CCaseTableView.h"

#include "zo_CCaseTableColHeaderLayout.h"
#include "zo_CCaseTableColHeaderView.h"
#include "zo_CCaseTableCornerLayout.h"
#include "zo_CCaseTableLayout.h"
#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableRowHeaderLayout.h"
#include "zo_CCaseTableRowHeaderView.h"
#include "zo_CCaseTableSharedLayout.h"
#include "zo_CTableContent.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/table/zan_CTableView.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds a case table from four subviews laid over the tables of one model, and keeps their
// frames, edits and scroll position in step. Two measures fix the layout: the row header table's
// default column width and the height returned by PrivHeaderHeight. CreateSubViews builds every
// frame from them, and later notifications from the model and its tables go through
// ReceiveTableNotification, which ends edits or shifts the existing frames. The view pointers stay
// null until CreateSubViews has run, so the layout and edit methods test them. Drops are checked
// here and then handed to the content.
constexpr std::uint16_t kCornerBinding = 0x35;
constexpr double kRowHeaderWidth = 40.0;
constexpr double kNumberMargin = 4.0;

// A view that is null or has no transform counts as unscrolled and gives (0, 0). The transform's
// offset is negated, so an offset of -120 reads as a scroll position of 120. The const_cast only
// reaches the non-const getter; nothing is changed through it.
zan_SPoint ScrollPositionOf(const zan_CView* iView) {
    if (iView == nullptr || !iView->HasTransform())
        return {};
    zan_STransform& transform = const_cast<zan_CView*>(iView)->GetTransform();
    return zan_SPoint(-transform.GetOffsetH(), -transform.GetOffsetV());
}

} // namespace

// Only subscribes; the subviews come from CreateSubViews. Row heights are heard from both the
// column header's and the corner's table, because a change in either has to be copied to the
// other.
zo_CCaseTableView::zo_CCaseTableView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     zo_CTableContent& ioContent)
    : zan_CSuperView(iSuperView, iBounds, iId), mContent(ioContent), mModel(ioContent.GetModel()) {
    SetInvalidateWhole(false);
    ListenTo(mModel, zo_kCaseTableFormulasShown);
    ListenTo(mModel, zo_kCaseTableCaseCount);
    ListenTo(*mModel.GetColumnHeaderTable(), zan_kTableRowHeight);
    ListenTo(*mModel.GetCornerTable(), zan_kTableRowHeight);
    ListenTo(*mModel.GetSharedLayout(), zo_kCaseTableSelectionKind);
}

// Ends the subscriptions while the object is still whole, so that no notification reaches a partly
// destroyed view.
zo_CCaseTableView::~zo_CCaseTableView() {
    StopListeningToAllNotifiers();
}

// Row 0 always counts, at the default height when the table has no rows; row 1 counts only while
// formulas are shown and the row exists. With both rows 18 high the result is 36 with formulas and
// 18 without.
double zo_CCaseTableView::PrivHeaderHeight() const {
    const zan_CTable& header = *mModel.GetColumnHeaderTable();
    const zan_CTableGeometry& geometry = *header.GetGeometry();
    double height = header.GetRowCount() > 0 ? geometry.GetRowHeight(0) : geometry.GetDefaultRowHeight();
    if (mModel.IsShowingFormulas() && header.GetRowCount() > 1)
        height += geometry.GetRowHeight(1);
    return height;
}

void zo_CCaseTableView::CreateSubViews() {
    // A second build replaces the views of the first.
    EndEditing();
    DeleteSubViews();
    // Cleared straight after the deletion, because the other methods take a non-null pointer for a
    // live view.
    mCornerView = nullptr;
    mColumnHeaderView = nullptr;
    mRowHeaderView = nullptr;
    mBodyView = nullptr;

    // Has to run before the width is read below, since it stores that width in the row header
    // table. Its result can be ignored here, as all four frames are built from the new value
    // anyway.
    PrivFitRowHeaderWidth();
    const double width = mModel.GetRowHeaderTable()->GetGeometry()->GetDefaultColumnWidth();
    const double height = PrivHeaderHeight();
    zan_SPoint size;
    GetSize(size);

    // The four frames meet at (width, height). With 40 and 18 in a view of 300 by 200, the corner
    // is (0, 0, 40, 18), the column header (40, 0, 300, 18), the row header (0, 18, 40, 200) and
    // the body (40, 18, 300, 200).
    mCornerView = new zan_CTableView(this, zan_SRect(0, 0, width, height), kCornerId);
    mCornerView->SetBinding(kCornerBinding);
    mCornerView->SetTable(mModel.GetCornerTable());
    mCornerView->SetLayoutHelper(mModel.GetCornerLayout());

    mColumnHeaderView = new zo_CCaseTableColHeaderView(this, zan_SRect(width, 0, size.h, height), kColumnHeaderId, mModel);
    mColumnHeaderView->SetTable(mModel.GetColumnHeaderTable());
    mColumnHeaderView->SetLayoutHelper(mModel.GetColumnHeaderLayout());

    mRowHeaderView = new zo_CCaseTableRowHeaderView(this, zan_SRect(0, height, width, size.v), kRowHeaderId, mModel);
    mRowHeaderView->SetTable(mModel.GetRowHeaderTable());
    mRowHeaderView->SetLayoutHelper(mModel.GetRowHeaderLayout());

    mBodyView = new zan_CTableView(this, zan_SRect(width, height, size.h, size.v), kBodyId);
    mBodyView->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindRightFollows | zan_kBindBottomFollows);
    mBodyView->SetTable(mModel.GetBodyTable());
    mBodyView->SetLayoutHelper(mModel.GetBodyLayout());

    InvalidateRect(zan_SRect(0, 0, width, height));
    // A null sender refreshes mScrollOrigin from the new headers without committing any edit.
    SubViewScrolled(nullptr);
    PrivUpdateExtent();
}

// Extent changes of the headers are ignored, since the total is worked out from the body alone.
// The null test keeps a null sender from matching a body that is not built yet.
bool zo_CCaseTableView::SubViewExtentChanged(zan_CView* iSubView) {
    if (iSubView != nullptr && iSubView == mBodyView)
        PrivUpdateExtent();
    return false;
}

// The body frame's left and top are the row header's width and the header band's height. A body at
// (40, 18) with an extent of (500, 900) gives (540, 918), so this must run again whenever the body
// moves, even if its own extent stays the same.
void zo_CCaseTableView::PrivUpdateExtent() {
    if (mBodyView == nullptr)
        return;
    zan_SRect frame;
    mBodyView->GetFrame(frame);
    zan_SPoint body;
    mBodyView->GetExtent(body);
    SetExtent(zan_SPoint(frame.left + body.h, frame.top + body.v));
}

void zo_CCaseTableView::SetSize(const zan_SPoint& iSize) {
    zan_CSuperView::SetSize(iSize);
    EndEditing();
}

void zo_CCaseTableView::OriginChanged(const zan_SPoint& iOldOrigin) {
    zan_CSuperView::OriginChanged(iOldOrigin);
    EndEditing();
}

// Adding the two positions gives the columns' h and the rows' v as long as the row header does not
// scroll sideways nor the column header vertically: (0, 300) and (120, 0) make (120, 300). Edits
// are committed only for a real sender and a position that changed, and after mScrollOrigin holds
// the new value.
void zo_CCaseTableView::SubViewScrolled(zan_CView* iSubView) {
    const zan_SPoint before = mScrollOrigin;
    const zan_SPoint rows = ScrollPositionOf(mRowHeaderView);
    const zan_SPoint columns = ScrollPositionOf(mColumnHeaderView);
    mScrollOrigin = zan_SPoint(rows.h + columns.h, rows.v + columns.v);
    if (iSubView != nullptr && !(mScrollOrigin == before))
        PrivCommitEdits(mScrollOrigin.h != before.h);
}

void zo_CCaseTableView::PrivCommitEdits(bool iColumnsMoved) {
    // An editor left in place would show one cell's text over another row, and what is typed next would
    // go to a row out of sight: the edit ends as its editor ends it, with what was typed committed.
    if (mBodyView != nullptr)
        mBodyView->CommitAndEndEdit();
    // A purely vertical scroll leaves the column header where it is, so an edit of a name or
    // formula there may go on.
    if (iColumnsMoved && mColumnHeaderView != nullptr)
        mColumnHeaderView->CommitAndEndEdit();
}

// Calls EndEdit, where PrivCommitEdits calls CommitAndEndEdit. It is used when the views are
// rebuilt, resized or moved, or when the number of cases changes.
void zo_CCaseTableView::EndEditing() {
    if (mColumnHeaderView != nullptr)
        mColumnHeaderView->EndEdit();
    if (mBodyView != nullptr)
        mBodyView->EndEdit();
}

bool zo_CCaseTableView::PrivFitRowHeaderWidth() {
    // Wide enough for the largest case number in the numbers' bold type, never below the usual width.
    const zo_CCaseDataNode* node = mModel.GetCaseDataNode();
    zan_CString largest;
    // A missing node or an empty collection is measured as the number 1, so there is always a
    // digit to measure.
    zan_IntegerToText(std::max(node != nullptr ? node->GetCaseCount() : 0, 1), largest);
    zan_STextStyle style = zan_GetDefaultTextStyles().GetPlainStyle();
    style.mStyleBits |= 1;
    // Text 37.2 wide is rounded up to 38 and gets 4 on each side, giving 46; text 20 wide would
    // give 28 and so takes the minimum of 40.
    const double width =
        std::max(kRowHeaderWidth, std::ceil(zan_MeasureTextOnScreen(largest, style).h) + 2.0 * kNumberMargin);
    zan_CTableGeometry& rows = *mModel.GetRowHeaderTable()->GetGeometry();
    // Only the row header's table is compared, so the corner's width has to be changed together
    // with it, as below; otherwise a difference between the two would go unnoticed here.
    if (rows.GetDefaultColumnWidth() == width)
        return false;
    // The default width is the stored value that CreateSubViews and PrivLayOutRowHeader read back.
    // Column 0 is set as well when it exists.
    rows.SetDefaultColumnWidth(width);
    if (mModel.GetRowHeaderTable()->GetColumnCount() > 0)
        rows.SetColumnWidth(0, width);
    zan_CTableGeometry& corner = *mModel.GetCornerTable()->GetGeometry();
    corner.SetDefaultColumnWidth(width);
    if (mModel.GetCornerTable()->GetColumnCount() > 0)
        corner.SetColumnWidth(0, width);
    return true;
}

// The fit is tested first on purpose: it updates the tables even when no views exist yet, and
// CreateSubViews then takes the width from them.
void zo_CCaseTableView::PrivLayOutRowHeader() {
    if (!PrivFitRowHeaderWidth() || mRowHeaderView == nullptr)
        return;
    const double width = mModel.GetRowHeaderTable()->GetGeometry()->GetDefaultColumnWidth();
    zan_SRect numbers;
    mRowHeaderView->GetFrame(numbers);
    // Growing from 40 to 46 gives a delta of 6; a narrower header gives a negative one, and the
    // same steps then move the views left.
    const double delta = width - numbers.Width();
    const auto widen = [width](zan_CView* ioView) {
        if (ioView == nullptr)
            return;
        zan_SPoint size;
        ioView->GetSize(size);
        ioView->SetSize(zan_SPoint(width, size.v));
    };
    // Moves the left edge by delta and takes delta off the width, so the right edge stays where it
    // was.
    const auto pushRight = [delta](zan_CView* ioView) {
        if (ioView == nullptr)
            return;
        ioView->MoveBy(zan_SPoint(delta, 0));
        zan_SPoint size;
        ioView->GetSize(size);
        ioView->SetSize(zan_SPoint(size.h - delta, size.v));
    };
    widen(mCornerView);
    widen(mRowHeaderView);
    pushRight(mColumnHeaderView);
    pushRight(mBodyView);
    Invalidate();
    PrivUpdateExtent();
}

// Compares the wanted height with the column header's present one, so repeated notifications cost
// nothing. Showing an 18 high formula row gives a delta of 18: the upper two views grow by it,
// while the row header and body move down and lose as much height, keeping their bottom edges.
// Hiding it gives -18 and reverses this.
void zo_CCaseTableView::PrivLayOutHeaderBand() {
    if (mColumnHeaderView == nullptr)
        return;
    const double height = PrivHeaderHeight();
    zan_SPoint headerSize;
    mColumnHeaderView->GetSize(headerSize);
    const double delta = height - headerSize.v;
    if (delta == 0.0)
        return;
    const auto resize = [](zan_CView* ioView, double iHeight) {
        if (ioView == nullptr)
            return;
        zan_SPoint size;
        ioView->GetSize(size);
        ioView->SetSize(zan_SPoint(size.h, iHeight));
    };
    const auto pushDown = [delta](zan_CView* ioView) {
        if (ioView == nullptr)
            return;
        ioView->MoveBy(zan_SPoint(0, delta));
        zan_SPoint size;
        ioView->GetSize(size);
        ioView->SetSize(zan_SPoint(size.h, size.v - delta));
    };
    resize(mCornerView, height);
    resize(mColumnHeaderView, height);
    pushDown(mRowHeaderView);
    pushDown(mBodyView);
    PrivUpdateExtent();
}

void zo_CCaseTableView::ReceiveTableNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kCaseTableSelectionKind:
        // A click on another cell or a header ends the edit with what was typed kept, as the editor's
        // loss of the keys that follows would keep it.
        if (mModel.GetSharedLayout()->GetSelectionKind() != 1)
            PrivCommitEdits(true);
        break;
    // Edits end before the frames move. Going from 999 to 1000 cases adds a digit, which may need
    // a wider row header.
    case zo_kCaseTableCaseCount:
        EndEditing();
        PrivLayOutRowHeader();
        break;
    case zan_kTableRowHeight: {
        zan_CTable* header = mModel.GetColumnHeaderTable();
        zan_CTable* corner = mModel.GetCornerTable();
        // Only these two tables are listened to for row heights, so a sender other than the column
        // header is the corner.
        const bool fromHeader = ioNotification.GetSender() == header;
        zan_CTable* from = fromHeader ? header : corner;
        zan_CTable* to = fromHeader ? corner : header;
        if (from->GetRowCount() > 1 && to->GetRowCount() > 1) {
            const double height = from->GetGeometry()->GetRowHeight(1);
            // Row 1 is copied only when it differs. The receiving table is listened to as well, so
            // its own change may come back here; the heights then match and the exchange stops.
            if (to->GetGeometry()->GetRowHeight(1) != height)
                to->GetGeometry()->SetRowHeight(1, height);
        }
        PrivLayOutHeaderBand();
        break;
    }
    case zo_kCaseTableFormulasShown:
        PrivLayOutHeaderBand();
        break;
    default:
        break;
    }
}

void zo_CCaseTableView::AddDropFlavours(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(kDataSourceFormat);
}

bool zo_CCaseTableView::CanAcceptDropItem(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    // The qualified call is needed: CanAcceptAny is overridden to call this method, so an
    // unqualified call would recurse without end.
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    // A data source from another document or from this same frame is refused, and the code set by
    // the base class is cleared so that no format remains chosen.
    if (oCode == kDataSourceFormat && (!IsDragOfSameObject(ioClient) || IsDragFromSameFrame(ioClient))) {
        oCode = 0;
        return false;
    }
    return true;
}

void zo_CCaseTableView::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& /*iSpec*/) {
    AcceptSourceDrop(ioStream);
}

// Success is judged by comparing the source node before and after, not by the returned value, so
// dropping the collection already shown plays nothing. The sound callback may be unset and is
// tested first.
void zo_CCaseTableView::AcceptSourceDrop(zan_CReadStream& ioStream) {
    const zo_CCaseDataNode* before = mContent.GetSourceNode();
    static_cast<void>(mContent.AcceptSourceDrop(GetCommandOwner(), ioStream));
    if (mContent.GetSourceNode() != before) {
        if (const auto& play = zo_GetComponentDialogs().mPlaySound)
            play(kSourceTakenSound);
    }
}
