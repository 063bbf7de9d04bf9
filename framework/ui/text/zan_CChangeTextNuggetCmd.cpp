// zan_CChangeTextNuggetCmd: the undoable change of a value nugget's value.
#include "zan_CChangeTextNuggetCmd.h"

#include "zan_CControlText.h"
#include "zan_CNuggetState.h"
#include "zan_MControlTextOwner.h"

#include "framework/core/zan_CUndoAction.h"
#include "framework/core/zan_MCommandOwner.h"

// Undo and redo share one path: each hands its stored state to PrivApply, which finds the nugget
// again by position, points the state at it and restores. The constructor prepares this by
// completing the pair of states, building the menu texts and recording the position. That position
// is taken once, so it fits only while the nugget sits at the same place in the sequence.
zan_CChangeTextNuggetCmd::zan_CChangeTextNuggetCmd(zan_MCommandOwner* iOwner, zan_CTextNugget* iNugget,
                                                   std::unique_ptr<zan_CNuggetState> iBefore,
                                                   std::unique_ptr<zan_CNuggetState> iAfter)
    : zan_CCommand(iOwner, 1, true, true), mBefore(std::move(iBefore)), mAfter(std::move(iAfter)) {
    if (mAfter == nullptr && iNugget != nullptr)
        mAfter = iNugget->CreateState();
    SetUndoRedoTextFromList(129, 16, 17);
    // These are copies, so the filled-in placeholders take effect only through SetUndoRedoText
    // below.
    zan_CString undoText = GetOwnRecord().GetUndoText();
    zan_CString redoText = GetOwnRecord().GetRedoText();
    undoText.ReplacePlaceholder(1, "Value");
    redoText.ReplacePlaceholder(1, "Value");
    SetUndoRedoText(undoText, redoText);
    if (const zan_CControlText* text = GetControlText())
        mPosition = text->IndexOf(iNugget);
}

zan_CChangeTextNuggetCmd::~zan_CChangeTextNuggetCmd() {
    mAfter.reset();
    mBefore.reset();
}

void zan_CChangeTextNuggetCmd::UndoIt() {
    PrivApply(mBefore.get());
}

void zan_CChangeTextNuggetCmd::RedoIt() {
    PrivApply(mAfter.get());
}

zan_CControlText* zan_CChangeTextNuggetCmd::GetControlText() const {
    auto* owner = dynamic_cast<zan_MControlTextOwner*>(GetOwner());
    return owner != nullptr ? owner->GetControlText() : nullptr;
}

void zan_CChangeTextNuggetCmd::PrivApply(zan_CNuggetState* iState) {
    zan_CControlText* text = GetControlText();
    if (iState == nullptr || mPosition < 0 || text == nullptr)
        return;
    zan_CTextNugget* nugget = text->NuggetAt(mPosition);
    if (nugget == nullptr)
        return;
    // The nugget now at this position can be another object than the one the state was made from,
    // so the state is retargeted before it restores.
    iState->SetNugget(nugget);
    iState->Restore();
}
