// The main view of a test or estimate frame.
#include "zo_CStatView.h"

#include "zo_CControlTextView.h"
#include "zo_CStatModel.h"
#include "zo_CStatTestNode.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CSpecPanelView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/ui/text/zan_CEditTextScrollerView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "framework/ui/zan_UiCodes.h"

namespace {

const zan_SFillStyle kBlack(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0);

} // namespace

zo_CStatView::zo_CStatView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, uint32_t iId,
                           zo_CStatModel* iModel, zan_CMenu* iTestMenu)
    : zan_CSuperView(iSuperView, iBounds, iId), mModel(iModel), mTestMenu(iTestMenu)
{
    // A view without a model listens to nothing, and the methods that need the model return early.
    if (mModel == nullptr)
        return;
    // Besides the changes themselves, the end of a bracket must be heard to apply the updates held
    // back during it, and the model's death to drop the pointer to it.
    for (uint32_t code :
         {zo_CStatModel::kSlotsChangedCode, zo_CStatModel::kKindChangedCode,
          zo_CStatModel::kVerboseChangedCode, zan_kTableRowsInserted, zan_kTableColumnsInserted,
          zo_kSourceAttached, zo_kSourceRemoved, zo_kSourceChanged, zo_kAttributeRemoved,
          zo_kAttributeInserted, zan_kBracketEndCode, zan_kNotifierDyingCode})
        ListenTo(static_cast<zo_MAttributePanelModel*>(mModel), code);
}

zo_CStatView::~zo_CStatView()
{
    // The text view shows the text that UpdateReportText took from the model, so it lets go of it
    // before the sub views are torn down.
    if (mTextView != nullptr)
        mTextView->SetControlText(nullptr, false);
    StopListeningToAllNotifiers();
}

void zo_CStatView::CreateSubViews()
{
    // An existing scroller marks the sub views as made, so a second call does nothing. Other
    // methods test the scroller alone, which also vouches for the attribute panel and the text
    // view made here.
    if (mModel == nullptr || mScroller != nullptr)
        return;
    const zan_SRect empty;
    mAttributePanel = new zo_CAttributePanel(this, empty, kAttributePanelId, mModel);
    mAttributePanel->SetBinding(kFixedBinding);
    mAttributePanel->SetTextStyle(zan_GetDefaultTextStyles().GetPlainStyle());
    mScroller = new zan_CEditTextScrollerView(this, empty, kScrollerId);
    mScroller->SetBinding(kFixedBinding);
    mTextView = new zo_CControlTextView(mScroller, empty, zan_CString(), zan_GetDefaultTextStyles().GetPlainStyle(),
                                        zan_CTextAlignment(), kTextViewId, 0x7C00, 12);
    mTextView->SetMargins(zan_SRect(4, 4, 4, 4));
    mTextView->SetBinding(kFixedBinding);
    mTextView->SetTableTextStyle(zan_GetStandardTextStyles()[2]);
    mScroller->SetScrolledView(mTextView);
    // Frames are set before the text goes in. RebuildSpecPanel comes last because it needs the
    // scroller, and it lays out again once it has tried to make a panel.
    LayoutSubViews();
    UpdateReportText(true);
    RebuildSpecPanel();
}

void zo_CStatView::RebuildSpecPanel() {
    // The old panel goes before any early return, so a kind without a panel never keeps the
    // previous kind's. The pointer is cleared at once because LayoutSubViews and Draw test it.
    delete mSpecPanel;
    mSpecPanel = nullptr;
    if (mModel == nullptr || mModel->GetKind() == nullptr || mScroller == nullptr)
        return;
    zo_MSpecPanelModel* panelModel = mModel->GetSpecPanelModel();
    if (panelModel == nullptr)
        return;
    mSpecPanel = MakeSpecPanel(this, kSpecPanelId, *mModel->GetKind(), panelModel);
    if (mSpecPanel != nullptr) {
        mSpecPanel->SetBinding(kFixedBinding);
        // The panel is a notifier of its own: when its content grows or shrinks,
        // ReceiveNotification lays the view out again.
        ListenTo(static_cast<zan_MNotifier*>(mSpecPanel), zo_CSpecPanelView::kContentSizeChangedCode);
    }
    LayoutSubViews();
}

zo_CSpecPanelView* zo_CStatView::MakeSpecPanel(zan_CSuperView* iSuperView, uint32_t iId, zo_CStatTest& ioKind,
                                               zo_MSpecPanelModel* iPanelModel) {
    // Panel ID 0 means the kind has no spec panel. A panel model that is not a table model gives
    // none either, and RebuildSpecPanel takes null for both.
    if (ioKind.GetSpecPanelID() == 0)
        return nullptr;
    auto* tableModel = dynamic_cast<zo_CMTModel*>(iPanelModel);
    if (tableModel == nullptr)
        return nullptr;
    // The table model gets the kind's source before the panel is built over it.
    tableModel->SetSourceNode(ioKind.GetSource());
    auto* panel = new zo_CSpecPanelView(iSuperView, zan_SRect(), iId, *tableModel);
    panel->FinishCreate();
    return panel;
}

void zo_CStatView::SetKindPopup(zan_CPopupMenuView* iPopup)
{
    // The popup is kept first, since filling it goes through FillPopupWith, which returns when
    // there is no popup.
    mKindPopup = iPopup;
    FillKindPopup();
}

bool zo_CStatView::CanRemoveAttribute() const
{
    return mModel != nullptr && mModel->CanResolvePressedSlotAttribute();
}

void zo_CStatView::RebuildTestMenu()
{
    if (mTestMenu == nullptr || mModel == nullptr)
        return;
    // Emptied first, or each rebuild would append the model's items to the old ones.
    mTestMenu->RemoveAllItems();
    zan_CMenuItemInstaller installer;
    mModel->AddMenuItems(installer);
    installer.InstallInto(*mTestMenu);
}

zan_HWND zo_CStatView::GetReportWindow() const
{
    return mTextView != nullptr ? mTextView->GetControlWindow() : nullptr;
}

void zo_CStatView::ResetTextStyle()
{
    if (mTextView != nullptr) {
        int32_t start = 0;
        int32_t end = 0;
        // The user's selection is saved around the restyling: with characters 3 to 7 selected,
        // everything is selected, styled, and 3 to 7 selected again.
        mTextView->GetSelection(start, end);
        // The whole text takes the style; selecting it for that is no move of the user's, so a nugget being
        // edited stays in its edit.
        zan_CEditView::CDisableSelChange quiet(mTextView);
        mTextView->SelectAll();
        mTextView->SetTextStyle(zan_GetDefaultTextStyles().GetPlainStyle());
        mTextView->SetSelection(start, end);
    }
    if (mAttributePanel != nullptr)
        mAttributePanel->SetTextStyle(zan_GetDefaultTextStyles().GetPlainStyle());
}

void zo_CStatView::UpdateReportText(bool iRefresh)
{
    if (mTextView == nullptr || mModel == nullptr)
        return;
    // Counts only the updates that reach the text view; calls made before it exists or after the
    // model has died are not counted.
    ++mUpdateCount;
    mTextView->SetControlText(mModel->GetReportText(), iRefresh);
}

// Stacks the parts from the top, with y as the bottom of the last one placed. In a view of 200 by
// 300 with an attribute panel 60 high and a spec panel of 100 by 80, the first spans 0 to 60, the
// second 61 to 141, and the report takes 142 to 299. A part that is hidden or absent takes no
// room.
void zo_CStatView::LayoutSubViews()
{
    if (mScroller == nullptr || mModel == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    double y = 0;
    const bool panel = mModel->ShowsAttributePanel();
    mAttributePanel->SetShown(panel);
    if (panel) {
        zan_SRect rect(bounds.left + 4, bounds.top, bounds.right - 4, bounds.top + mAttributePanel->GetPreferredHeight());
        // In a view narrower than 8 the two margins of 4 would cross, so both sides meet in the
        // middle: at width 6, left 4 and right 2 both become 3.
        if (rect.right < rect.left)
            rect.left = rect.right = (bounds.left + bounds.right) / 2;
        mAttributePanel->SetFrame(rect);
        y = rect.bottom;
    }
    if (mSpecPanel != nullptr) {
        const zan_SPoint size = mSpecPanel->GetContentSize();
        zan_SRect rect(2, y + 1, 2 + size.h, y + 1 + size.v);
        // Clipped to the view, so y cannot run past the bottom because of a tall spec panel.
        rect.Intersect(bounds);
        mSpecPanel->SetFrame(rect);
        y = rect.bottom;
    }
    zan_SRect report(bounds.left + 1, y + 1, bounds.right - 1, bounds.bottom - 1);
    // When the panels use up the height, the report collapses to an empty rectangle instead of an
    // inverted one. In a view 120 high filled down to 120, top is 121 and bottom 119, so bottom
    // becomes 121.
    if (report.bottom < report.top)
        report.bottom = report.top;
    if (report.right < report.left)
        report.right = report.left;
    mScroller->SetFrame(report);
    // The text view lies inside the scroller, so its frame starts at 0, 0 and not at the report's
    // place in this view.
    mTextView->SetFrame(zan_SRect(0, 0, report.Width(), report.Height()));
}

void zo_CStatView::SizeChanged(const zan_SPoint& /*iOldSize*/)
{
    LayoutSubViews();
}

void zo_CStatView::Draw(zan_CCanvas& ioCanvas)
{
    zan_CSuperView::Draw(ioCanvas);
    if (mScroller == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // Pulled in by one so that the right and bottom lines fall inside the view: at width 200 the
    // right line is at 199.
    bounds.right -= 1;
    bounds.bottom -= 1;
    // The left side always; the right and bottom sides where the scroller's bars do not stand in for them.
    zan_DrawLine(context, zan_SPoint(bounds.left, bounds.top), zan_SPoint(bounds.left, bounds.bottom), 1,
                 kBlack, zan_kDefaultPen);
    if (!mScroller->IsHorizontalBarShown())
        zan_DrawLine(context, zan_SPoint(bounds.right, bounds.top), zan_SPoint(bounds.right, bounds.bottom),
                     1, kBlack, zan_kDefaultPen);
    if (!mScroller->IsVerticalBarShown())
        zan_DrawLine(context, zan_SPoint(bounds.left, bounds.bottom), zan_SPoint(bounds.right, bounds.bottom),
                     1, kBlack, zan_kDefaultPen);
    zan_SRect scroller;
    mScroller->GetFrame(scroller);
    if (mAttributePanel->IsShown()) {
        zan_SRect panel;
        mAttributePanel->GetFrame(panel);
        // The dividing line runs halfway between the attribute panel and whatever lies next below
        // it, the spec panel if there is one, else the report. With a panel bottom of 60 and a
        // next top of 61 it is drawn at 60.5.
        double below = scroller.top;
        if (mSpecPanel != nullptr) {
            zan_SRect spec;
            mSpecPanel->GetFrame(spec);
            below = spec.top;
        }
        const double y = (panel.bottom + below) * 0.5;
        zan_DrawLine(context, zan_SPoint(bounds.left, y), zan_SPoint(bounds.right, y), 1, kBlack, zan_kDefaultPen);
    }
    // A negative inset widens the rectangle by one on each side, so the frame is drawn around the
    // scroller and not over it.
    scroller.Inset(-1, -1);
    zan_DrawRect(context, scroller, 1, kBlack, zan_kDefaultPen);
}

void zo_CStatView::PrivUpdateNow(bool iKind)
{
    UpdateReportText(true);
    if (iKind) {
        // The new kind's panel must exist before the layout below, which takes its size into
        // account.
        RebuildSpecPanel();
        ShowCurrentKind();
    }
    LayoutSubViews();
    Invalidate();
}

void zo_CStatView::ReceiveNotification(zan_CNotification& ioNotification)
{
    const uint32_t code = ioNotification.GetCode();
    // Handled before anything else, because the code below calls the model. The text is taken out
    // of the text view, and the null pointer then turns later updates into no-ops.
    if (code == zan_kNotifierDyingCode) {
        if (mTextView != nullptr)
            mTextView->SetControlText(nullptr, false);
        mModel = nullptr;
        return;
    }
    if (mModel == nullptr)
        return;
    // While the model is in a bracket, changes only set flags; three slot changes in one bracket
    // cost one text update at its end.
    const bool inBatch = static_cast<zo_MAttributePanelModel*>(mModel)->IsInBracket();
    switch (code) {
    case zo_kSourceChanged:
    case zo_kSourceAttached:
    case zo_kSourceRemoved:
    case zo_CStatModel::kSlotsChangedCode:
    case zo_CStatModel::kVerboseChangedCode:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
        if (inBatch)
            mTextPending = true;
        else
            PrivUpdateNow(false);
        break;
    case zo_CStatModel::kKindChangedCode:
        if (inBatch) {
            // A new kind also means a new report, so the text is marked along with the kind.
            mTextPending = true;
            mKindPending = true;
        } else {
            PrivUpdateNow(true);
        }
        break;
    case zan_kTableRowsInserted:
    case zan_kTableColumnsInserted:
        if (inBatch) {
            mLayoutPending = true;
        } else {
            LayoutSubViews();
            Invalidate();
        }
        break;
    // Comes from the spec panel, not the model, and is acted on even inside a bracket.
    case zo_CSpecPanelView::kContentSizeChangedCode:
        LayoutSubViews();
        Invalidate();
        break;
    case zan_kBracketEndCode:
        PrivApplyPendingUpdates();
        break;
    default:
        break;
    }
}

void zo_CStatView::PrivApplyPendingUpdates()
{
    const bool text = mTextPending;
    const bool layout = mLayoutPending;
    const bool kind = mKindPending;
    // The flags are copied and cleared before any work, so a change reported during the updates
    // below can set them again and is not lost.
    mTextPending = mLayoutPending = mKindPending = false;
    if (text) {
        UpdateReportText(false);
        LayoutSubViews();
    }
    if (layout)
        LayoutSubViews();
    // The kind comes after the text, and its rebuild lays out anew, since the panel may now have
    // another size.
    if (kind) {
        RebuildSpecPanel();
        ShowCurrentKind();
    }
    Invalidate();
}

void zo_CStatView::FillPopupWith(const std::vector<zan_CString>& iNames)
{
    if (mKindPopup == nullptr)
        return;
    mKindPopup->RemoveAllItems();
    // A command is the first kind command plus the name's place in iNames, so the third name gets
    // the first command plus 2. Whoever handles the command must use the same order of names.
    for (size_t i = 0; i < iNames.size(); ++i)
        mKindPopup->AppendItem(iNames[i], kFirstKindCommand + static_cast<uint32_t>(i));
    // Refilling removed the old items, so the current kind's name is shown again.
    ShowCurrentKind();
}

void zo_CStatView::ShowKindOfList(int32_t iList)
{
    if (mKindPopup == nullptr || mModel == nullptr || mModel->GetKind() == nullptr)
        return;
    // Starts empty, and the result of the lookup is not checked: an index the list does not have
    // is no error here.
    zan_CString text;
    (void)zan_CStringList(iList).TryGetItem(mModel->GetKind()->GetKindIndex(), text);
    mKindPopup->SetText(text);
}
