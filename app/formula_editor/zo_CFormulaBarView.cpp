// zo_CFormulaBarView: the bar along a frame's bottom edge that shows a filter formula.
#include "zo_CFormulaBarView.h"

#include "zo_CFormulaEditView.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"
#include "app/formula/zo_UAttributeRename.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/zo_FormulaCodes.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_UWindowHelpers.h"

// Shows its own copy of a formula, or a caption when that copy is empty, and turns into an editor
// when asked. The edit view is a child made at the first BeginEditing, then hidden and reused. Its
// notices come to the bar, which updates its copy or state and broadcasts the same code to its own
// listeners. mEditing decides which of the two draws: the bar paints nothing while it is set.
// Accepting a formula changes only the bar's copy, so applying it elsewhere is up to the
// listeners.
zo_CFormulaBarView::zo_CFormulaBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                       std::uint32_t iId, const zo_MFormula* iFormula, bool iFirstFlag,
                                       bool iSecondFlag)
    : zan_CSuperView(iSuperView, iBounds, iId), mFormula(std::make_unique<zo_CFormula>()),
      mShowFocusFrame(iFirstFlag), mSecondFlag(iSecondFlag) {
    SetFormula(iFormula);
}

zo_CFormulaBarView::~zo_CFormulaBarView() = default;

void zo_CFormulaBarView::SetFormula(const zo_MFormula* iFormula) {
    // Null, or a formula of another class, fails the cast and empties the bar, which then shows
    // its caption.
    if (const auto* formula = dynamic_cast<const zo_CFormula*>(iFormula))
        *mFormula = *formula;
    else
        mFormula->Clear();
    // The shown copy hears no rename of a global value it names: the scope's notice renames it.
    if (mFormula->GetNamespace() != nullptr) {
        zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(mFormula->GetNamespaceData());
        // SetFormula can run many times for one document, and this test keeps the bar from
        // registering with the same scope twice.
        if (!IsListeningTo(&scope, zo_kGlobalRenamedCode))
            ListenTo(scope, zo_kGlobalRenamedCode);
    }
    if (mEditView)
        mEditView->SetFormula(*mFormula);
    Invalidate();
}

void zo_CFormulaBarView::RenameIdentifier(const zan_CString& iOldName, const zan_CString& iNewName) {
    if (!zo_RenameIdentifierIn(*mFormula, iOldName, iNewName))
        return;
    // During an edit the edit view may hold text not yet accepted, which setting the formula would
    // overwrite. Only the bar's copy is renamed then.
    if (mEditView && !mEditing)
        mEditView->SetFormula(*mFormula);
    Invalidate();
}

void zo_CFormulaBarView::SetCaption(const zan_CString& iCaption) {
    mCaption = iCaption;
    Invalidate();
}

zan_CString zo_CFormulaBarView::GetShownText() const {
    return mFormula->IsEmpty() ? mCaption : mFormula->GetText();
}

void zo_CFormulaBarView::PrivMakeEditView() {
    if (mEditView)
        return;
    zan_SPoint size;
    GetSize(size);
    mEditView = new zo_CFormulaEditView(this, zan_SRect(0, 0, size.h, size.v), zo_CFormulaEditView::kViewId,
                                        *mFormula, mShowFocusFrame);
    mEditView->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindRightFollows | zan_kBindBottomFollows);
    // Kept hidden so that BeginEditing can load the formula before the view appears.
    mEditView->SetShown(false);
    for (std::uint32_t code :
         {zo_CFormulaEditView::kChanged, zo_CFormulaEditView::kAccepted, zo_CFormulaEditView::kDeselected})
        ListenTo(mEditView, code);
}

void zo_CFormulaBarView::BeginEditing() {
    PrivMakeEditView();
    // Loaded at each start, since the reused view may still hold text from an edit that was never
    // accepted.
    mEditView->SetFormula(*mFormula);
    mEditView->SetShown(true);
    mEditing = true;
    Invalidate();
    // A bar that is not visible enters the editing state without taking the keys.
    if (IsVisible())
        (void)mEditView->BecomeTarget(false);
}

void zo_CFormulaBarView::EndEditing() {
    if (mEditView && mEditView->IsTarget()) {
        // The keys go back where the frame keeps them: on the bar they would leave its views' handlers,
        // and their menu items, outside the target's chain.
        if (zan_CComponentFrame* frame = zan_GetComponentFrameOf(*this))
            frame->MakeTarget();
        // Reached with the edit view still the target when there is no frame or the frame left the
        // target alone. The bar then takes it, so that the keys do not stay with a view about to
        // be hidden.
        if (mEditView->IsTarget())
            (void)BecomeTarget(false);
    }
    if (mEditView)
        mEditView->SetShown(false);
    // Nothing is copied from the edit view here, so text that was not accepted is dropped and the
    // bar shows its last formula again.
    mEditing = false;
    Invalidate();
}

bool zo_CFormulaBarView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // A double click during an edit sends nothing, as the editor is already open.
    if (iEvent.GetClickCount() >= 2 && !mEditing)
        zan_SendCommand(GetWindowHandle(), kEditFormulaCommand);
    return true;
}

zan_CPopupMenu* zo_CFormulaBarView::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    (void)BecomeTarget(false);
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), kFormulaMenu);
}

void zo_CFormulaBarView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_CFormulaEditView::kChanged:
        // Passed on without reading the edit view: the bar's copy stays at the last accepted
        // formula while the user types.
        BroadcastCode(zo_CFormulaEditView::kChanged);
        break;
    case zo_CFormulaEditView::kAccepted:
        if (mEditView) {
            // Copied before the broadcast, so a listener that asks the bar for its formula gets
            // the accepted one. The edit itself goes on until kDeselected or EndEditing.
            mEditView->GetFormula(*mFormula);
            BroadcastCode(zo_CFormulaEditView::kAccepted);
        }
        break;
    case zo_CFormulaEditView::kDeselected:
        if (mEditView)
            mEditView->SetShown(false);
        // The state is reset before the broadcast, so listeners find the bar out of editing.
        // Unlike EndEditing, this path does not move the target.
        mEditing = false;
        Invalidate();
        BroadcastCode(zo_CFormulaEditView::kDeselected);
        break;
    case zo_kGlobalRenamedCode: {
        zan_CString oldName;
        zan_CString newName;
        if (zo_GetRename(ioNotification, oldName, newName))
            RenameIdentifier(oldName, newName);
        break;
    }
    default:
        break;
    }
}

void zo_CFormulaBarView::Draw(zan_CCanvas& ioCanvas) {
    // The edit view covers the whole bar and follows its size, so anything painted here would lie
    // beneath it.
    if (mEditing)
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawRect(context, bounds, 2, zan_kWhiteFill, zan_kDefaultPen);
    bounds.Inset(1.0, 1.0);
    // Together with the inset this puts the text 3 from the left and 1 from the other edges: a 200
    // by 20 bar leaves 3 to 199 across and 1 to 19 down.
    bounds.left += 2.0;
    const zan_STextStyle& plain = zan_GetDefaultTextStyles().GetPlainStyle();
    // An empty formula without a caption takes the other branch and is handed to the formula
    // drawing as it is.
    if (mFormula->IsEmpty() && !mCaption.IsEmpty()) {
        const zan_SSystemColors& colors = zan_GetSystemColors();
        zan_DrawTextInBox(context, mCaption, bounds, plain, zan_CTextAlignment(zan_kTextLeft, zan_kTextTop), 1,
                          zan_SFillStyle(colors.GetWindowTextColor(), colors.GetWindowColor(), 1),
                          zan_kDefaultPen);
    } else {
        zo_DrawFormula(context, *mFormula, bounds);
    }
}
