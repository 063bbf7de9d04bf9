// zo_CInspectorFrame: the root view of an inspector window.
#include "zo_CInspectorFrame.h"

#include "zo_CAttributeTableLayout.h"
#include "zo_CAttributeTableModel.h"
#include "zo_CCommentsPanelView.h"
#include "zo_CDispAttrTableModel.h"
#include "zo_CInspectAttrHandler.h"
#include "zo_CInspectCaseHandler.h"
#include "zo_CInspectedCase.h"
#include "zo_CInspectorTabView.h"

#include "app/collections/zo_CAttrFormulaChangeCmd.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CNewCasesHandler.h"
#include "app/collections/zo_CollectionsCodes.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CThing.h"
#include "app/formula_editor/zo_CInspectEditFormulaHdlr.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_UDrawingUtilities.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableSelection.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_UWindowHelpers.h"

// Ties three attribute table models to one collection and shows them through a tab view. The
// constructor makes the models, CreateSubViews builds the tabs and handlers on top of them, and
// Inspect then binds collection, cases and origin. From there on notifications keep title, comment
// and origin pages current, while mouse, key and menu events are directed at the table of the
// current tab. The collection and the component are held as plain pointers that the frame does not
// delete.
zo_CInspectorFrame::zo_CInspectorFrame(zan_HWND iWindow, zan_HWND iParentWindow, zo_CCollection* iCollection,
                                       zan_CComponent* iComponent, zo_CInspectorModel* iInspectorModel,
                                       const zan_SRect& iBounds)
    : zan_CFrameView(iWindow, iBounds),
      mParentWindow(iParentWindow),
      mComponent(iComponent),
      mCollection(iCollection),
      mInspectorModel(iInspectorModel) {
    // GetSourceReference reads mComponent, which the initializer list has already set; all three
    // models start from the same reference.
    zan_CComponentReference reference;
    GetSourceReference(reference);
    mCasesModel = std::make_unique<zo_CAttributeTableModel>(1, reference, mCollection, 5, true);
    mCasesModel->CreateLayout();
    mMeasuresModel = std::make_unique<zo_CAttributeTableModel>(2, reference, mCollection, 6, false);
    mMeasuresModel->CreateLayout();
    mDisplayModel = std::make_unique<zo_CDispAttrTableModel>(reference, mCollection);
    mDisplayModel->CreateLayout();
    ListenTo(zo_GetAppInfo().GetPreferences(), zan_CAppPreferences::kChangedCode);
}

zo_CInspectorFrame::~zo_CInspectorFrame() {
    // The target may be a view inside the pages, so it resigns while those views still exist.
    if (GetTarget() != nullptr)
        (void)GetTarget()->ResignTarget();
    // Listening ends before anything is taken down, so no notification can reach a frame whose tab
    // view or models are already gone.
    StopListeningToAllNotifiers();
    // The pages show the models' tables: they go first.
    DeleteSubViews();
    // DeleteSubViews has destroyed the tab view, and this plain pointer would otherwise dangle.
    mTabView = nullptr;
    mMeasuresModel.reset();
    mCasesModel.reset();
    mDisplayModel.reset();
}

void zo_CInspectorFrame::GetSourceReference(zan_CComponentReference& oReference) const {
    oReference = zan_CComponentReference();
    if (mComponent == nullptr)
        return;
    mComponent->GetReference(oReference);
    const zan_CContent* content = mComponent->GetContent();
    // A collection content keeps the component's own reference, and any other zo_CContent replaces
    // it with its source's. When there is no content, or it is of neither kind, both casts give
    // null and the component's reference stands.
    if (dynamic_cast<const zo_CCollectionContent*>(content) == nullptr)
        if (const auto* own = dynamic_cast<const zo_CContent*>(content))
            oReference = own->GetSourceRef();
}

void zo_CInspectorFrame::CreateSubViews() {
    zan_SRect rect;
    GetLocalBounds(rect);
    zan_CComponentFrame* pageFrame = nullptr;
    // Without a container interface the tab view simply gets a null page frame.
    if (cdc_CContainerInterface* face = cdc_GetContainerInterface())
        pageFrame = face->FindFrameOfComponent(mParentWindow, mComponent);
    mTabView = new zo_CInspectorTabView(this, rect, pageFrame, mInspectorModel, mCasesModel.get(),
                                        mMeasuresModel.get(), mDisplayModel.get(), zo_CInspectorTabView::kViewId);
    mTabView->SetBinding(0x0F);
    // The handlers come after the tab view because two of them take a reference to it. The new
    // cases handler receives the collection known at this moment, so a later change of mCollection
    // does not reach it through this argument.
    AttachHandler(new zo_CInspectEditFormulaHdlr(*this));
    AttachHandler(new zo_CInspectCaseHandler(*mTabView));
    AttachHandler(new zo_CInspectAttrHandler(GetCommandOwner(), *mTabView));
    AttachHandler(new zo_CNewCasesHandler(GetWindowHandle(), GetCommandOwner(), mCollection));
}

void zo_CInspectorFrame::Inspect(zo_CCollection* iCollection, zan_CComponent* iComponent,
                                 zo_CCollectionOrigin* iOrigin) {
    // The component is set before anything else because GetCommandOwner returns it, and the
    // layouts bound below are given that owner.
    mComponent = iComponent;
    InspectSelectedCase(iCollection, iComponent, iOrigin);
    // InspectSelectedCase has just stored iCollection in mCollection; with a null collection there
    // is nothing to bind or listen to.
    if (mCollection == nullptr)
        return;
    mMeasuresModel->GetLayout()->SetCommandOwner(GetCommandOwner());
    // Measures belong to the collection as a whole, so this model shows the collection's own
    // thing, where the other two get a newly made inspected case.
    mMeasuresModel->SetThing(mCollection->GetThing(), false);
    mMeasuresModel->ListenTo(mCollection, zo_kCaseValuesChanged);
    // The comment is read through the measures model's thing, so this has to follow SetThing. It
    // also needs the Comments page from CreateSubViews; without that page the call does nothing.
    PrivShowComment();
    ListenTo(mCollection, zo_kNodeNameChanged);
    // A revert reads the name and the comment again and tells of it by this wholesale change.
    ListenTo(mCollection, zo_kSourceChanged);
    // A revert or a drop gives the content another origin: the tabs follow it.
    if (auto* content =
            dynamic_cast<zo_CCollectionContent*>(mComponent != nullptr ? mComponent->GetContent() : nullptr))
        ListenTo(static_cast<zan_MNotifier&>(*content), zo_kOriginChanged);
    if (mTabView != nullptr)
        mTabView->SetOrigin(iOrigin);
}

void zo_CInspectorFrame::InspectSelectedCase(zo_CCollection* iCollection, zan_CComponent* /*iComponent*/,
                                             zo_CCollectionOrigin* /*iOrigin*/) {
    mCollection = iCollection;
    if (mCollection == nullptr)
        return;
    std::int32_t row = -1;
    if (mCollection->GetCaseCount() > 0) {
        const zan_CRunSet* selection = mCollection->GetSelection();
        // With rows 2 and 4 selected the inspector opens on 2, with nothing selected on 0, and in
        // an empty collection row stays -1.
        row = selection == nullptr || selection->IsEmpty() ? 0 : selection->First();
    }
    mCasesModel->GetLayout()->SetCommandOwner(GetCommandOwner());
    mCasesModel->SetThing(new zo_CInspectedCase(mCollection, row), true);
    mDisplayModel->GetLayout()->SetCommandOwner(GetCommandOwner());
    // The Display model gets an object of its own, since each model owns the inspected case it
    // shows; sharing one would give it two owners.
    mDisplayModel->SetThing(new zo_CInspectedCase(mCollection, row), true);
}

void zo_CInspectorFrame::Activate() {
    zan_CFrameView::Activate();
    mActive = true;
}

void zo_CInspectorFrame::Deactivate() {
    zan_CFrameView::Deactivate();
    mActive = false;
    // The cast gives the list a single element type, as the display model is held by its derived
    // class.
    for (zo_CAttributeTableModel* model : {mCasesModel.get(), mMeasuresModel.get(),
                                           static_cast<zo_CAttributeTableModel*>(mDisplayModel.get())})
        if (model != nullptr)
            model->EndEditAndDeselect();
    // The target is asked for again here, after the edits have ended, because ending an edit can
    // change it.
    if (GetTarget() != nullptr)
        (void)GetTarget()->ResignTarget();
}

void zo_CInspectorFrame::Draw(zan_CCanvas& ioCanvas) {
    if (mTabView == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_SRect tabs;
    mTabView->GetFrame(tabs);
    // Moving the top edge down by 3 leaves a band of that height at the top of the tab view to be
    // filled along with the area around it.
    tabs.top += 3.0;
    zan_FillRectDifference(context, bounds, tabs,
                           zan_SFillStyle(zan_GetSystemColors().GetActiveCaptionColor(), zan_SColor(255, 255, 255), 0),
                           zan_kDefaultPen);
}

void zo_CInspectorFrame::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CFrameView::SizeChanged(iOldSize);
    // The area that Draw fills depends on the frame's bounds, so the whole frame is painted again
    // after a resize.
    Invalidate();
}

zan_MCommandOwner* zo_CInspectorFrame::GetCommandOwner() const {
    return mComponent;
}

bool zo_CInspectorFrame::DoMouseDown(zan_CMouseEvent& iEvent) {
    zo_CAttributeTableModel* model = mTabView != nullptr ? mTabView->GetCurrentTableModel() : nullptr;
    // A context menu press is left out so that the selection survives it: GetContextMenu picks its
    // menu by whether rows are selected.
    if (model != nullptr && model->GetTable() != nullptr && iEvent.GetKind() != zan_kEventContextMenu &&
        (iEvent.GetModifiers() & zan_kModLeftButton) != 0)
        if (zan_CTableSelection* selection = model->GetTable()->GetSelection())
            selection->DeselectAll();
    return false;
}

bool zo_CInspectorFrame::DoKeyDown(zan_CKeyEvent& iEvent) {
    zo_CAttributeTableModel* model = mTabView != nullptr ? mTabView->GetCurrentTableModel() : nullptr;
    zan_CTableView* table =
        model != nullptr && model->GetLayout() != nullptr ? model->GetLayout()->GetTableView() : nullptr;
    if (table == nullptr || !table->IsVisible())
        return false;
    // The walk follows the handler chain from the target up to the frame. If the table is on it,
    // the table has already been offered this key, and offering it again would handle one key
    // press twice.
    for (const zan_MEventHandler* handler = GetTarget(); handler != nullptr && handler != this;
         handler = handler->GetNextHandler())
        if (handler == table)
            return false;
    return OfferKeyDown(table, iEvent);
}

zan_CPopupMenu* zo_CInspectorFrame::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    zo_CAttributeTableModel* model = mTabView != nullptr ? mTabView->GetCurrentTableModel() : nullptr;
    // Comments and the origin pages have no table model, so no menu appears there.
    if (model == nullptr)
        return nullptr;
    const zan_CTableSelection* selection = model->GetTable()->GetSelection();
    const bool empty = selection == nullptr || selection->IsEmpty();
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), empty ? kContextMenuEmpty : kContextMenuRows);
}

void zo_CInspectorFrame::PrivRetitle() {
    // Until SetTitleSink has been called the sink is empty, and calling an empty std::function
    // would throw.
    if (mCollection == nullptr || !mTitleSink)
        return;
    zan_CString name;
    mCollection->GetName(name);
    zan_CString title("Inspect ");
    title.Append(name);
    mTitleSink(title);
}

void zo_CInspectorFrame::PrivShowComment() {
    auto* panel = dynamic_cast<zo_CCommentsPanelView*>(FindViewInTree(zo_CInspectorTabView::kCommentsPageId));
    if (panel == nullptr)
        return;
    zan_CString text;
    zo_CAttributeReference comment;
    // When there is no comment attribute or no thing, text stays empty and the panel is cleared,
    // so it does not go on showing an earlier comment.
    if (mMeasuresModel->FindCommentAttribute(comment) && mMeasuresModel->GetThing() != nullptr) {
        zo_CAttributeValue value;
        mMeasuresModel->GetThing()->GetValue(comment, value);
        value.GetText(text);
    }
    panel->SetCommentText(text);
}

void zo_CInspectorFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    // Comparing the sender with mCollection ignores the same codes from other notifiers. When the
    // collection dies only the pointer is dropped, after which PrivRetitle returns at its null
    // test.
    if (ioNotification.GetCode() == zo_kNodeNameChanged && ioNotification.GetSender() == mCollection)
        PrivRetitle();
    else if (ioNotification.GetCode() == zo_kSourceChanged && ioNotification.GetSender() == mCollection) {
        PrivRetitle();
        PrivShowComment();
    } else if (ioNotification.GetCode() == zan_CAppPreferences::kChangedCode && mTabView != nullptr)
        mTabView->LayoutPages();
    else if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() == mCollection)
        mCollection = nullptr;
    else if (ioNotification.GetCode() == zo_kOriginChanged && mTabView != nullptr)
        if (auto* content = dynamic_cast<zo_CCollectionContent*>(ioNotification.GetSender()))
            mTabView->SetOrigin(&content->GetOrigin());
}

QWidget* zo_CInspectorFrame::GetFormulaWindow() {
    return zan_GetWindowWidget(GetWindowHandle());
}

zo_MAttributeFormulaPanel* zo_CInspectorFrame::GetCurrentAttributePanel() {
    // The table model itself serves as the formula panel, so the result is null before the tab
    // view exists and on tabs without a table.
    return mTabView != nullptr ? mTabView->GetCurrentTableModel() : nullptr;
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CInspectorFrame::MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                             const zo_CAttributeReference& iReference, const zo_CFormula& iFormula,
                                             std::uint32_t iCommandId) {
    // This only builds the command and passes its ownership to the caller; no formula changes
    // here.
    return std::make_unique<zo_CAttrFormulaChangeCmd>(iOwner, ioCollection, iReference, iFormula, iCommandId);
}
