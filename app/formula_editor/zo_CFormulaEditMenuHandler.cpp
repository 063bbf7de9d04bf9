// zo_CFormulaEditMenuHandler: the Edit menu's items on a formula edit view's formula.
#include "zo_CFormulaEditMenuHandler.h"

#include "zo_CFormulaEditView.h"
#include "zo_UFormulaClipboard.h"

#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_Undo.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

// Carries out Edit commands by making the view's formula current for the length of a library or
// clipboard call, then asking the view to repaint where the call changed it. Undo and Redo both
// end in the same ME_Undo call, and mUndone with the edit count noted at the swap decides which of
// the two is on offer. Menu updates and commands ask CanUndo and CanRedo first and leave the other
// items to the base handler.
zo_CFormulaEditMenuHandler::zo_CFormulaEditMenuHandler(zo_CFormulaEditView& ioView)
    : zan_CEditMenuHandler(nullptr, nullptr, 0), mView(ioView) {}

void zo_CFormulaEditMenuHandler::PrivCheckUndone() const {
    // With a swap at edit count 7, one typed key makes the view's count 8; the next query sees the
    // mismatch and offers Undo again. mUndone is mutable because the const queries do this late
    // reset.
    if (mUndone && mView.GetEditCount() != mEditsAtSwap)
        mUndone = false;
}

bool zo_CFormulaEditMenuHandler::CanUndo() const {
    PrivCheckUndone();
    zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
    return !mUndone && ME_CanUndo();
}

bool zo_CFormulaEditMenuHandler::CanRedo() const {
    PrivCheckUndone();
    zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
    return mUndone && ME_CanUndo();
}

void zo_CFormulaEditMenuHandler::PrivSwap(bool iUndone) {
    {
        zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
        ME_Undo();
    }
    mUndone = iUndone;
    // ME_Undo is called directly, not through the view's editing operations, so the swap itself
    // does not raise the count. The two numbers stay equal until a later edit.
    mEditsAtSwap = mView.GetEditCount();
    mView.Invalidate();
}

void zo_CFormulaEditMenuHandler::DoUndo() { PrivSwap(true); }

void zo_CFormulaEditMenuHandler::DoRedo() { PrivSwap(false); }

bool zo_CFormulaEditMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iUpdate) {
    if (iUpdate && ioMenuBar) {
        const bool undo = CanUndo();
        ioMenuBar->SetItemText(kUndoCommand, zan_CString(undo ? "Undo" : "Can't Undo"));
        // The item is enabled here but not disabled: when Undo is refused, this code changes just
        // the text.
        if (undo)
            ioMenuBar->EnableItem(kUndoCommand, true);
        const bool redo = CanRedo();
        ioMenuBar->SetItemText(kRedoCommand, zan_CString(redo ? "&Redo" : "Can't &Redo"));
        if (redo)
            ioMenuBar->EnableItem(kRedoCommand, true);
    }
    return zan_CEditMenuHandler::DoMenuUpdate(ioMenuBar, iUpdate);
}

bool zo_CFormulaEditMenuHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    if (id == kUndoCommand && CanUndo()) {
        DoUndo();
        return true;
    }
    if (id == kRedoCommand && CanRedo()) {
        DoRedo();
        return true;
    }
    // The base runs Cut, Copy, Paste and Clear only when enabled.
    return zan_CEditMenuHandler::DoMenuCommand(iEvent);
}

bool zo_CFormulaEditMenuHandler::CanCopy() const {
    zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
    return ME_CanCopy();
}

bool zo_CFormulaEditMenuHandler::HasPasteData() const { return zo_IsFormulaOnClipboard(); }

void zo_CFormulaEditMenuHandler::DoCut() {
    // Copy must run first, because Clear removes the selection that Copy reads.
    DoCopy();
    DoClear();
}

void zo_CFormulaEditMenuHandler::DoCopy() {
    zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
    zo_CopyFormulaSelectionToClipboard();
}

void zo_CFormulaEditMenuHandler::DoPaste() {
    {
        zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
        (void)zo_PasteFormulaFromClipboard();
    }
    mView.Invalidate();
}

void zo_CFormulaEditMenuHandler::DoClear() {
    {
        zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
        ME_DoCommand(ME_CMD_CLEAR);
    }
    mView.Invalidate();
}

bool zo_CFormulaEditMenuHandler::CanSelectAll() const {
    return !mView.GetEditedFormula().IsEmpty();
}

void zo_CFormulaEditMenuHandler::DoSelectAll() {
    mView.SelectAll();
}
