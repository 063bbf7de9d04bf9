// The undoable change of a formula value's formula through the formula editor.
#include "zo_CChangeNuggetFormulaCmd.h"

#include "zo_CFormulaValueNugget.h"
#include "zo_MFormulaValueEditor.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextView.h"

namespace {

// Runs the formula editor on a nugget found by view link and position, keeping the earlier
// expression for undo. GetNugget repeats the lookup at each use, so no nugget pointer is held
// between calls. After DoIt, undo and redo are the same exchange of the kept formula with the
// nugget's current one.
constexpr int32_t kTextList = 1344;
constexpr int32_t kTitleItem = 3;
constexpr int32_t kUndoList = 1408;
constexpr int32_t kUndoItem = 14;
constexpr int32_t kRedoItem = 15;

} // namespace

zo_CChangeNuggetFormulaCmd::zo_CChangeNuggetFormulaCmd(zan_MCommandOwner* iOwner, zan_CControlTextView* iView,
                                                       int32_t iNuggetIndex)
    : zan_CCommand(iOwner, 1, true, true), mNuggetIndex(iNuggetIndex)
{
    mViewLink.Set(iView);
    SetUndoRedoTextFromList(kUndoList, kUndoItem, kRedoItem);
    if (const zo_CFormulaValueNugget* nugget = GetNugget(); nugget && nugget->GetFormula())
        mSavedFormula = *nugget->GetFormula();
}

zo_CFormulaValueNugget* zo_CChangeNuggetFormulaCmd::GetNugget() const
{
    auto* view = dynamic_cast<zan_CControlTextView*>(mViewLink.FindView());
    zan_CControlText* text = view ? view->GetControlText() : nullptr;
    // The stored position is checked against the present count, since the text may hold fewer
    // nuggets than when the command was made.
    if (!text || mNuggetIndex < 0 || mNuggetIndex >= text->GetNuggetCount())
        return nullptr;
    return dynamic_cast<zo_CFormulaValueNugget*>(text->NuggetAt(mNuggetIndex));
}

void zo_CChangeNuggetFormulaCmd::DoIt()
{
    zo_CFormulaValueNugget* nugget = GetNugget();
    zo_CFormula* formula = nugget ? nugget->GetFormula() : nullptr;
    if (!formula)
        return;
    zan_CString title;
    (void)zan_CStringList(kTextList).TryGetItem(kTitleItem, title);
    // Must precede the editor: its applies change the nugget at once, and undo needs the
    // expression from before the first of them.
    mSavedFormula.CopyExpressionFrom(*formula);
    zo_MFormulaValueEditor* editor = zo_MFormulaValueEditor::Get();
    if (!editor)
        return;
    // The callback looks the nugget up again for each apply instead of capturing the pointer found
    // above.
    const bool accepted = editor->EditFormula(mViewLink.FindView(), *formula, title, [this](const zo_CFormula& iApplied) {
        if (zo_CFormulaValueNugget* current = GetNugget())
            current->SetFormula(iApplied);
    });
    if (accepted)
        if (zo_CFormulaValueNugget* current = GetNugget(); current && current->GetFormula())
            current->SetFormula(*current->GetFormula());
}

void zo_CChangeNuggetFormulaCmd::UndoIt()
{
    zo_CFormulaValueNugget* nugget = GetNugget();
    if (!nugget || !nugget->GetFormula())
        return;
    // A copy, not a reference: SetFormula changes the nugget's formula, and the old expression is
    // still needed on the line after it.
    const zo_CFormula inForce(*nugget->GetFormula());
    nugget->SetFormula(mSavedFormula);
    mSavedFormula.CopyExpressionFrom(inForce);
}

void zo_CChangeNuggetFormulaCmd::RedoIt() { UndoIt(); }
