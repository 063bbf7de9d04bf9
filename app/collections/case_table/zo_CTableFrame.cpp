// zo_CTableFrame: the frame on the page that shows a case table component.
#include "zo_CTableFrame.h"

#include "zo_CCaseTableLayout.h"
#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableSharedLayout.h"
#include "zo_CTableComponent.h"
#include "zo_CTableContent.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CCorneredScrollerView.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/table/zan_CTableKeyHandler.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CPopupMenu.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds and runs the frame of a case table: its views, status line, context menu, key handlers
// and stored scroll position. PrivBind finds the component and fills the content, filter and
// layout pointers that the other methods work from. CreateSubViews then makes the views,
// FinishFrame puts the table view in the scroller and applies the position ReadLevel kept, and
// BuildTree renews the key handlers when the tree is built again. When the filter dies those
// pointers are cleared, and the status counts and menu fall back to their empty forms.
constexpr std::int32_t kStatusList = 641;
static_assert(zan_UsesStringItems(kStatusList, 0, 0));

constexpr std::uint16_t kPlainMenu = 2816;
constexpr std::uint16_t kAttributesMenu = 2817;
constexpr std::uint16_t kCasesMenu = 2818;
constexpr std::uint32_t kAllTableKeys = 63;

// Filter changes that the status line follows. A count added to GetStatusText needs the codes that
// alter it here or in kLayoutCodes, or the line goes stale.
constexpr std::uint32_t kFilterCodes[] = {zan_kBracketEndCode,    zo_kCasesInserted,     zo_kCasesRemoved,
                                          zo_kCaseValuesChanged,  zo_kAttributeInserted, zo_kAttributeRemoved,
                                          zo_kAttributesReplaced, zo_kSelectionChanged};
constexpr std::uint32_t kLayoutCodes[] = {zan_kBracketEndCode, zo_kCaseTableColumnsInserted,
                                          zo_kCaseTableColumnsRemoved, zo_kCaseTableSelectionKind,
                                          zo_kCaseTableAttributeSelection};

} // namespace

zo_CTableFrame::SMakers& zo_CTableFrame::PrivMakers() {
    // One set shared by all frames, built on first use, so makers can be installed before any
    // frame exists.
    static SMakers sMakers;
    return sMakers;
}

void zo_CTableFrame::SetMakers(SMakers iMakers) {
    // Frames already built keep their views, since the makers are looked up while a frame is being
    // built.
    PrivMakers() = std::move(iMakers);
}

// No component is given here, so binding waits for CreateSubViews or the first GetFilter.
zo_CTableFrame::zo_CTableFrame(zan_HWND iWindow) : zo_CScrolledFilteredFrame(iWindow) {}

zo_CTableFrame::zo_CTableFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zo_CScrolledFilteredFrame(iComponent, iWindow, iBounds) {
    PrivBind();
}

zo_CTableFrame::~zo_CTableFrame() = default;

std::unique_ptr<zan_CComponentFrame> zo_CTableFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zo_CTableFrame>(iWindow);
}

void zo_CTableFrame::PrivBind() {
    // Guards against listening twice. A failed attempt leaves mComponent null, so the next call
    // tries again; after the filter has died mComponent is still set, so the cleared pointers stay
    // null.
    if (mComponent != nullptr)
        return;
    mComponent = dynamic_cast<zo_CTableComponent*>(GetContainerEntry());
    if (mComponent == nullptr || mComponent->GetTableContent() == nullptr) {
        mComponent = nullptr;
        return;
    }
    mContent = mComponent->GetTableContent();
    mFilter = &mContent->GetFilter();
    mLayout = mContent->GetModel().GetSharedLayout();
    ListenTo(mFilter, zan_kNotifierDyingCode);
    for (std::uint32_t code : kFilterCodes)
        ListenTo(mFilter, code);
    for (std::uint32_t code : kLayoutCodes)
        ListenTo(mLayout, code);
}

zo_CCaseDataFilter* zo_CTableFrame::GetFilter() const {
    // Binds on demand, so a caller that comes before CreateSubViews still gets the filter.
    const_cast<zo_CTableFrame*>(this)->PrivBind();
    return mFilter;
}

zan_CTableView* zo_CTableFrame::GetBodyView() const {
    // Looked up on each call instead of kept, because a rebuilt tree can hold another body view.
    zan_CView* view = const_cast<zo_CTableFrame*>(this)->FindViewById(kBodyViewId);
    return dynamic_cast<zan_CTableView*>(view);
}

void zo_CTableFrame::CreateSubViews() {
    // Has to come first: the title bar is given mComponent and the table view is built from
    // mContent.
    PrivBind();
    zo_CScrolledFilteredFrame::CreateSubViews();
    mTitleBar = new zo_CTitleBarView(this, GetTitleBounds(), kTitleBarId, mComponent);
    mTitleBar->SetOptionFlag(true);
    BindTitle(*mTitleBar);
    const zan_SRect body = GetBodyBounds();
    const SMakers& makers = PrivMakers();
    SetBodyScroller(makers.mScroller ? makers.mScroller(this, body, kScrollerId)
                                     : new zan_CCorneredScrollerView(this, body, kScrollerId, 3));
    const zan_SRect inside(0, 0, body.Width(), body.Height());
    // Cleared before the early return, so a frame without content keeps no pointer to an earlier
    // view.
    mTableView = nullptr;
    if (mContent == nullptr)
        return;
    if (makers.mTableView) {
        mTableView = makers.mTableView(mScroller, inside, kTableViewId, *mContent);
    } else {
        zo_CCaseTableModel& model = mContent->GetModel();
        // The plain view takes the body's id itself, because GetBodyView searches by that id. A
        // view from the maker gets kTableViewId instead, so keys and edits work only if it holds a
        // table view with the body's id.
        auto* view = new zan_CTableView(mScroller, inside, kBodyViewId);
        view->SetTable(model.GetBodyTable());
        view->SetLayoutHelper(model.GetBodyLayout());
        mTableView = view;
    }
}

void zo_CTableFrame::FinishFrame() {
    zo_CScrolledFilteredFrame::FinishFrame();
    RegisterScrollBars();
    if (mScroller == nullptr)
        return;
    if (mTableView != nullptr)
        mScroller->SetScrolledView(mTableView);
    if (PrivMakers().mHandlers)
        PrivMakers().mHandlers(*this);
    if (zan_CScroller* scroller = mScroller->GetScroller()) {
        // Orientation 1 is horizontal and 2 vertical: a read position of (30, 120) scrolls to 30
        // across and 120 down.
        for (std::int32_t orientation : {1, 2})
            if (zan_CScrollInfo* info = scroller->GetInfo(orientation))
                (void)info->ScrollTo(orientation == 1 ? mReadScroll.h : mReadScroll.v);
    }
    mReadScroll = zan_SPoint();
    // Stays false when there is no scroller, since the method has returned by then.
    mFinished = true;
    PrivInstallKeyHandlers();
}

void zo_CTableFrame::BuildTree() {
    zo_CScrolledFilteredFrame::BuildTree();
    // During the first build the flag is still false and FinishFrame installs the handlers, once
    // the scroller has its view.
    if (mFinished)
        PrivInstallKeyHandlers();
}

void zo_CTableFrame::PrivInstallKeyHandlers() {
    // The frame's handler may point at a body view that went with the old tree.
    if (mFrameKeys != nullptr) {
        (void)DetachHandler(mFrameKeys);
        // Detached before it is deleted, so the frame's list holds no freed handler.
        delete mFrameKeys;
        mFrameKeys = nullptr;
    }
    zan_CTableView* body = GetBodyView();
    if (body == nullptr || mScroller == nullptr)
        return;
    const auto& attached = body->GetAttachedHandlers();
    // Repeated calls must not give the same body a second key handler, while a body from a rebuilt
    // tree has none and gets one.
    if (std::none_of(attached.begin(), attached.end(), [](const zan_MEventHandler* iHandler) {
            return dynamic_cast<const zan_CTableKeyHandler*>(iHandler) != nullptr;
        }))
        (void)new zan_CTableKeyHandler(body, mScroller->GetScroller(), kAllTableKeys);
    // The second handler serves the keys while the frame itself is the target.
    auto* frameKeys = new zan_CTableKeyHandler(body, mScroller->GetScroller(), kAllTableKeys);
    // The constructor attaches the handler to the body it is given, so it is taken off there and
    // put on the frame, still acting on the body. mFrameKeys is set only when that worked, as the
    // next call detaches and deletes what it points to.
    if (body->DetachHandler(frameKeys)) {
        AttachHandler(frameKeys);
        mFrameKeys = frameKeys;
    }
}

void zo_CTableFrame::WriteLevel(zan_CWriteStream& ioStream) const {
    // Cases or columns that went may leave the table scrolled beyond its end; reading scrolls only as far
    // as the table reaches, so that is the place written.
    const auto positionOf = [](const zan_CScrollInfo& iInfo) {
        // With minimum 0, maximum 500 and 200 visible the limit is 300, so a position of 420 is
        // written as 300. When the table is smaller than the view, say maximum 150, the difference
        // is -50 and the outer max lifts it to 0, which keeps the clamp's bounds in order.
        const double limit = std::max(iInfo.GetMinimum(), iInfo.GetMaximum() - iInfo.GetVisibleSize());
        return std::clamp(iInfo.GetPosition(), iInfo.GetMinimum(), limit);
    };
    zan_SPoint position;
    if (zan_CScroller* scroller = mScroller != nullptr ? mScroller->GetScroller() : nullptr) {
        if (const zan_CScrollInfo* info = scroller->GetInfo(1))
            position.h = positionOf(*info);
        if (const zan_CScrollInfo* info = scroller->GetInfo(2))
            position.v = positionOf(*info);
    }
    // Both values are written even without a scroller, so the level is always the 16 bytes
    // GetLevelSize gives.
    ioStream.WriteValues(position.h, position.v);
}

void zo_CTableFrame::ReadLevel(zan_CReadStream& ioStream) {
    // Reset first, so an empty or unusable level leaves the table at its start.
    mReadScroll = zan_SPoint();
    if (!ioStream.GetSink().HasReadable(1))
        return;
    ioStream.CheckReadable(16);
    double horizontal = 0.0;
    double vertical = 0.0;
    ioStream.ReadValues(horizontal, vertical);
    // One coordinate that is infinite or not a number drops both.
    if (std::isfinite(horizontal) && std::isfinite(vertical))
        mReadScroll = zan_SPoint(horizontal, vertical);
}

void zo_CTableFrame::GetStatusText(zan_CString& oText) const {
    // Without a root source the two case counts are 0, while the column counts still come from the
    // layout.
    const bool connected = mFilter != nullptr && mFilter->HasRootSource();
    const std::int32_t values[] = {
        connected ? mFilter->GetCaseCount() : 0,
        connected ? mFilter->GetSelectedCount() : 0,
        mLayout != nullptr ? mLayout->GetColumnCount() : 0,
        mLayout != nullptr ? mLayout->CountSelectedAttributes() : 0,
        mLayout != nullptr ? mLayout->CountHiddenColumns() : 0,
    };
    FormatCounts(kStatusList, values, oText);
}

bool zo_CTableFrame::ShowStatusText(const zan_SPoint& /*iPoint*/) {
    zan_CString text;
    GetStatusText(text);
    WriteStatusLine(text);
    return true;
}

void zo_CTableFrame::Draw(zan_CCanvas& ioCanvas) {
    zo_CScrolledFilteredFrame::Draw(ioCanvas);
    if (IsCollapsedPending())
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    // Starts one unit above the title bar's lower edge, so the two lines overlap. With a title
    // height of 20, a frame of 200 by 150 and a filter bar whose top is at 130, the border runs
    // from (0, 19) to (200, 130).
    zan_SRect border(0, zo_CTitleBarView::GetTitleBarHeight() - 1, size.h, size.v);
    if (zo_CFormulaBarView* bar = GetFilterBar()) {
        zan_SRect barFrame;
        bar->GetFrame(barFrame);
        border.bottom = barFrame.top;
    }
    zan_DrawRect(context, border, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
}

std::uint16_t zo_CTableFrame::GetContextMenuId() const {
    const std::int32_t kind = mLayout != nullptr ? mLayout->GetSelectionKind() : 0;
    // Any kind but 2 and 3 gets the plain menu, as does a frame without a layout, which counts as
    // kind 0.
    return kind == 2 ? kCasesMenu : kind == 3 ? kAttributesMenu : kPlainMenu;
}

zan_CPopupMenu* zo_CTableFrame::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    // The menu's commands start at the target: the table's, not the filter bar's.
    TakeTargetFromFilterBar();
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), GetContextMenuId());
}

bool zo_CTableFrame::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != kEditTargetCommand)
        return zo_CScrolledFilteredFrame::DoMenuCommand(iEvent);
    EditTargetCell();
    return true;
}

void zo_CTableFrame::EditTargetCell() {
    if (mLayout == nullptr)
        return;
    const zan_CTableCell target = mLayout->GetTargetCell();
    zo_CAttributeReference attribute;
    mLayout->GetColumnAttribute(target.column, attribute);
    if (attribute.IsResolved()) {
        // Only the target's column is used: a target in column 3, row 7 edits column 3, row 0.
        const zan_CTableCell cell(target.column, 0);
        if (zan_CTableView* body = GetBodyView(); body != nullptr && body->CanEditCell(cell))
            body->BeginEdit(cell);
    }
    // Done whether or not an edit began, so a refused request does not linger for the next
    // command.
    mLayout->SetTargetCell(zan_CTableCell());
}

bool zo_CTableFrame::DoMouseDown(zan_CMouseEvent& iEvent) {
    const bool handled = zo_CScrolledFilteredFrame::DoMouseDown(iEvent);
    // Clears the kind after the base has seen the press, and leaves the base's answer unchanged.
    if (mLayout != nullptr && mTableView != nullptr && !IsCollapsedPending())
        mLayout->SetSelectionKind(0);
    return handled;
}

void zo_CTableFrame::PrivEndEditing(bool iCommit) {
    for (std::uint32_t id : {kColumnHeaderViewId, kBodyViewId})
        if (auto* view = dynamic_cast<zan_CTableView*>(FindViewById(id))) {
            if (iCommit)
                view->CommitAndEndEdit();
            else
                view->EndEdit();
        }
}

void zo_CTableFrame::Deactivate() {
    // A click on another frame or on the page keeps what was typed in the cell being edited.
    PrivEndEditing(true);
    zo_CScrolledFilteredFrame::Deactivate();
}

void zo_CTableFrame::RefreshCollapsed() {
    zo_CScrolledFilteredFrame::RefreshCollapsed();
    // The title bar is null until CreateSubViews has run.
    if (mTitleBar != nullptr)
        mTitleBar->RefreshDataSource();
}

void zo_CTableFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    zo_CScrolledFilteredFrame::ReceiveNotification(ioNotification);
    switch (ioNotification.GetCode()) {
    case zan_kNotifierDyingCode:
        // Another sender's death leaves the pointers alone. The filter's clears all three
        // together, because the content owns both the filter and the model that the layout was
        // taken from.
        if (ioNotification.GetSender() == mFilter) {
            mFilter = nullptr;
            mLayout = nullptr;
            mContent = nullptr;
        }
        return;
    default:
        break;
    }
    RefreshStatusLine(ioNotification);
}
