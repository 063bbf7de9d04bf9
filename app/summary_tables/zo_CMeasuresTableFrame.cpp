// The frame of a summary table on the page.
#include "zo_CMeasuresTableFrame.h"

#include "zo_CCollectCellsHandler.h"
#include "zo_CSumTableScrollerView.h"
#include "zo_CMTView.h"
#include "zo_CMeasEditFormulaHandler.h"
#include "zo_CMeasuresMenuHandler.h"
#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableContent.h"

#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CStackedFormulaView.h"
#include "app/shell/windows/zo_CTextTitleBarView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"

namespace {

// Shared by the scroller view and the formula view, the two subviews that PlaceViews computes
// frames for.
constexpr std::uint16_t kPlacedBinding = 0x35;

} // namespace

zo_CMeasuresTableFrame::zo_CMeasuresTableFrame(zan_HWND iWindow) : zo_CAnalysisTableFrame(iWindow) {
    SetInvalidateWhole(false);
    // Both constructors make the menu, so it exists by the time MakeTableViews hands it to the
    // table view.
    PrivMakeMenu();
}

zo_CMeasuresTableFrame::zo_CMeasuresTableFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zo_CAnalysisTableFrame(iComponent, iWindow, iBounds) {
    SetInvalidateWhole(false);
    PrivMakeMenu();
}

zo_CMeasuresTableFrame::~zo_CMeasuresTableFrame() {
    StopListeningToAllNotifiers();
    // A frame may be destroyed while still active, without Deactivate having run, so the menu is
    // taken off the bar here too.
    if (mSummaryMenu)
        mSummaryMenu->TakeOff(GetMenuBar());
}

std::unique_ptr<zan_CComponentFrame> zo_CMeasuresTableFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zo_CMeasuresTableFrame>(iWindow);
}

void zo_CMeasuresTableFrame::PrivMakeMenu() {
    zan_CString title;
    (void)zan_CStringList(773).TryGetItem(0, title);
    mSummaryMenu = std::make_unique<zo_CFrameMenu>(kSummaryMenuId, title);
}

zo_CMeasuresTableComponent* zo_CMeasuresTableFrame::GetMeasuresComponent() const {
    return dynamic_cast<zo_CMeasuresTableComponent*>(GetTableComponent());
}

zo_CMTModel* zo_CMeasuresTableFrame::GetModel() const {
    zo_CMeasuresTableComponent* component = GetMeasuresComponent();
    return component != nullptr ? component->GetModel() : nullptr;
}

void zo_CMeasuresTableFrame::MakeTableViews() {
    zo_CMTModel* model = GetModel();
    // The views are made once, and only when there is a model to show. Until then the view
    // pointers stay null, which is why the other methods test them before use.
    if (mScrollerView != nullptr || model == nullptr)
        return;
    const zan_SRect none;
    mScrollerView = new zo_CSumTableScrollerView(this, none, kScrollerId);
    mScrollerView->SetBinding(kPlacedBinding);
    // The two bracket codes mark the start and end of a batch of model changes;
    // ReceiveNotification holds back arranging in between.
    ListenTo(model, zan_kBracketBeginCode);
    ListenTo(model, zan_kBracketEndCode);
    mTableView = new zo_CMTView(mScrollerView, none, zo_CMTView::kViewId, *model, nullptr, GetSummaryMenu());
    mTableView->SetInvalidateWhole(true);
    mTableView->SetBinding(0x0F);
    mFormulaView = new zo_CStackedFormulaView(this, none, kFormulaViewId, model, 0);
    mFormulaView->SetLabelString(768, 16);
    mFormulaView->SetBinding(kPlacedBinding);
    // The header tables' sizes decide how much room the table asks for, so these changes lead to
    // ArrangeViews. Each table is followed just for the changes listed for it.
    for (std::uint32_t code : {zan_kTableColumnsInserted, zan_kTableColumnsRemoved, zan_kTableColumnWidth})
        ListenTo(model->GetColumnHeaderTable(), code);
    for (std::uint32_t code : {zan_kTableColumnWidth, zan_kTableRowsInserted, zan_kTableRowsRemoved, zan_kTableRowHeight})
        ListenTo(model->GetRowHeaderTable(), code);
    ListenTo(model->GetRowSummaryTable(), zan_kTableColumnWidth);
    // The filter bar, made before the table's views, stays above them: formulas that run past the table's
    // room do not cover it.
    if (zo_CFormulaBarView* bar = GetFilterBar())
        BringSubViewToFront(bar);
}

void zo_CMeasuresTableFrame::FinishFrame() {
    zo_CAnalysisTableFrame::FinishFrame();
    if (mScrollerView == nullptr)
        return;
    mScrollerView->SetScrolledView(mTableView);
    // The old registration is dropped before the new one is made. Assigning alone would build the
    // new one first and destroy the old one after it, with both alive for a moment.
    mScrollBars.reset();
    mScrollBars = std::make_unique<zan_CScrollerView::ScrollBarRegistration>(this, *mScrollerView);
    if (zo_CMTModel* model = GetModel()) {
        AttachHandler(new zo_CMeasEditFormulaHandler(*model, *this));
        AttachHandler(new zo_CMeasuresMenuHandler(GetCommandOwner(), *this));
        AttachHandler(new zo_CCollectCellsHandler(zo_CCollectCellsHandler::kCollectCells, *this));
    }
    // The scrolled view is set by now, so the sizes read by the layout include the table's.
    Layout();
}

void zo_CMeasuresTableFrame::Layout() {
    // Setting a subview's frame can come back here through SubViewExtentChanged; the flag stops
    // that nested call. Each path past this point must clear it again, or the frame would never be
    // laid out afterwards.
    if (mScrollerView == nullptr || mFormulaView == nullptr || mLayingOut)
        return;
    mLayingOut = true;
    zan_SPoint frame;
    GetSize(frame);
    // The filter bar, when shown, keeps its room along the bottom edge.
    frame.v -= GetFilterBarRoom();
    // The top of the table: 0 without a title bar, otherwise the title's height. The title keeps
    // its height and is stretched to the frame's width.
    double v = 0.0;
    if (zo_CTextTitleBarView* title = GetTitleView()) {
        zan_SPoint titleSize;
        title->GetSize(titleSize);
        title->SetFrame(zan_SRect(0, 0, frame.h, titleSize.v));
        v = titleSize.v;
    }
    // The room the table and its bars ask for.
    const zan_SPoint scroller = mScrollerView->GetPreferredSize();
    zan_SPoint formulas;
    mFormulaView->GetExtent(formulas);
    zan_SRect table;
    zan_SRect formulaFrame;
    // The table's minimum height, and the horizontal bar's when it is shown.
    double minimum = mTableView != nullptr ? mTableView->GetMinimumSize().v : 0.0;
    if (mScrollerView->IsHorizontalBarShown())
        minimum += mScrollerView->GetScrollBarSizes().v;
    PlaceViews(frame, v, scroller.v, minimum, formulas, table, formulaFrame);
    mScrollerView->SetFrame(table);
    mFormulaView->SetFrame(formulaFrame);
    mLayingOut = false;
}

void zo_CMeasuresTableFrame::PlaceViews(const zan_SPoint& iFrame, double iTop, double iTableHeight,
                                        double iTableMinimum, const zan_SPoint& iFormulas, zan_SRect& oTable,
                                        zan_SRect& oFormulas) {
    // Room for the formulas is kept only while the table can still show its minimum.
    const double formulas = std::min(iFrame.v - iTop - iTableMinimum, iFormulas.v);
    // Take a frame 300 high, a top of 20, a table wanting 400 and formulas wanting 80. With a
    // minimum of 60 the formulas keep 80, so the table runs from 20 to 220 and the formulas from
    // 220 to 300. With a minimum of 250 only 30 is left for them, so the table runs from 20 to 270
    // and the formulas from 270 to 350, past the frame's end.
    double room = formulas > 0.0 ? iFrame.v - iTop - formulas : iFrame.v - iTop;
    // A frame shorter than its title bar would otherwise give the table a negative height.
    if (room < 0.0)
        room = 0.0;
    const double height = iTableHeight <= room ? iTableHeight : room;
    oTable = zan_SRect(0, iTop, iFrame.h, iTop + height);
    // The formulas follow the table directly and keep their full size, even where less room was
    // kept for them. A short table therefore pulls them up and leaves the spare room below.
    oFormulas = zan_SRect(0, iTop + height, iFormulas.h, iTop + height + iFormulas.v);
}

void zo_CMeasuresTableFrame::ArrangeViews() {
    const zo_CAnalysisTableContent* content = GetTableContent();
    // Inside a bracket the sizes may still be changing, so arranging is left for later.
    // SizeChanged and SubViewExtentChanged call Layout directly and do not wait.
    if ((content != nullptr && content->IsInBracket()) || (IsCollapsedPending() && GetCollapsedView() == nullptr))
        return;
    Layout();
}

void zo_CMeasuresTableFrame::RefreshCollapsed() {
    zo_CAnalysisTableFrame::RefreshCollapsed();
    // Formulas and tables are rebuilt before the views are arranged, because Layout reads their
    // sizes and would otherwise place them by the old ones.
    if (mFormulaView != nullptr)
        mFormulaView->Rebuild();
    if (zo_CMTModel* model = GetModel())
        model->RebuildTables();
    ArrangeViews();
}

void zo_CMeasuresTableFrame::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CAnalysisTableFrame::SizeChanged(iOldSize);
    Layout();
}

bool zo_CMeasuresTableFrame::SubViewExtentChanged(zan_CView* iView) {
    const bool handled = zo_CAnalysisTableFrame::SubViewExtentChanged(iView);
    Layout();
    return handled;
}

void zo_CMeasuresTableFrame::Draw(zan_CCanvas& ioCanvas) {
    {
        zan_CViewContext context(ioCanvas, *this);
        zan_SRect bounds;
        GetLocalBounds(bounds);
        // The white ground goes down before the base draws, so that it does not cover what the
        // base paints. The block ends the context before the canvas is passed on.
        zan_DrawRect(context, bounds, 2, zan_kWhiteFill, zan_kDefaultPen);
    }
    zo_CAnalysisTableFrame::Draw(ioCanvas);
}

void zo_CMeasuresTableFrame::Activate() {
    zo_CAnalysisTableFrame::Activate();
    // The menu's content is brought up to date before it is shown in the bar.
    if (mTableView != nullptr)
        mTableView->RebuildMenu();
    if (mSummaryMenu)
        mSummaryMenu->ShowIn(GetMenuBar());
}

void zo_CMeasuresTableFrame::Deactivate() {
    zo_CAnalysisTableFrame::Deactivate();
    if (mSummaryMenu)
        mSummaryMenu->TakeOff(GetMenuBar());
}

zan_CPopupMenu* zo_CMeasuresTableFrame::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    // A new menu is made for each call and the frame keeps no pointer to it.
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), kContextMenu);
}

bool zo_CMeasuresTableFrame::DoMouseDown(zan_CMouseEvent& iEvent) {
    const bool handled = zo_CAnalysisTableFrame::DoMouseDown(iEvent);
    // Only a press the base did not handle clears the selection, and not while the frame waits
    // collapsed. The base's answer is used for this test alone; the result is false either way.
    if (!handled && !IsCollapsedPending())
        if (zo_CMTModel* model = GetModel())
            model->ClearHeaderSelection();
    return false;
}

void zo_CMeasuresTableFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zan_kTableColumnsInserted:
    case zan_kTableColumnsRemoved:
    case zan_kTableColumnWidth:
    case zan_kTableRowHeight:
    case zan_kTableRowsInserted:
    case zan_kTableRowsRemoved:
        // Inside a batch the change is dropped, not queued: the bracket's end arranges once from
        // the sizes as they are then.
        if (!mInBatch)
            ArrangeViews();
        return;
    case zan_kBracketBeginCode:
        // Only the model's own bracket starts a batch; one from another sender goes on to the
        // base. The cast gives the address of the model's notifier part, which can differ from the
        // model's own address.
        if (ioNotification.GetSender() == static_cast<const zan_MNotifier*>(GetModel())) {
            mInBatch = true;
            return;
        }
        break;
    case zan_kBracketEndCode:
        mInBatch = false;
        // One arrangement and one repaint stand for all the size changes held back during the
        // batch. Unlike the model's begin, the end is also passed to the base.
        ArrangeViews();
        Invalidate();
        break;
    default:
        break;
    }
    zo_CAnalysisTableFrame::ReceiveNotification(ioNotification);
}
