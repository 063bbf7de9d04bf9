// zo_CFormulaEditMenuHandler: the Edit menu's items on a formula edit view's formula.
#pragma once

#include "framework/ui/text/zan_CEditMenuHandler.h"
#include "framework/core/zan_CoreCodes.h"

#include <cstdint>

class zo_CFormulaEditView;

/// Select All selects the whole expression. Works on the library's one saved state and the formula clipboard
/// with the view's formula current. Undo swaps the saved state in, Redo swaps it back; an edit made since the
/// last swap saved a new state, so Undo applies again. The menu texts are "Undo" or "Can't Undo" and "&Redo"
/// or "Can't &Redo". Every command checks its rule again before it acts (accelerators bypass the menu's
/// enabling).
class zo_CFormulaEditMenuHandler : public zan_CEditMenuHandler {
public:
    static constexpr std::uint16_t kUndoCommand = zan_kCmdUndo;
    static constexpr std::uint16_t kRedoCommand = zan_kCmdRedo;

    explicit zo_CFormulaEditMenuHandler(zo_CFormulaEditView& ioView);

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iUpdate) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] bool CanCopy() const override;
    [[nodiscard]] bool HasPasteData() const override;
    /// Select All: any formula that is not empty.
    [[nodiscard]] bool CanSelectAll() const override;
    void DoCut() override;
    void DoCopy() override;
    void DoPaste() override;
    void DoClear() override;
    void DoSelectAll() override;

    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool CanRedo() const;
    void DoUndo();
    void DoRedo();

private:
    /// Forgets an Undo once an edit has saved a new state since.
    void PrivCheckUndone() const;
    void PrivSwap(bool iUndone);

    zo_CFormulaEditView& mView;
    mutable bool mUndone = false;
    std::uint32_t mEditsAtSwap = 0;
};
