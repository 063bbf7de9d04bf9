// zo_CEditFilterHandler: edits a filter's formula in its frame's formula bar.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zan_CMenuItemHandler.h"

#include <memory>

class zo_CCaseDataFilter;
class zo_CFilterChangeCommand;
class zo_CFormula;
class zo_CFormulaBarView;

/// Command 39037, on the bar's handler chain: the bar begins editing the filter's formula; Edit Formula
/// (39032) edits it in the formula editor window instead and posts one command when it was changed.
/// Each accepted formula goes into the change command made when the edit began; when
/// the edit ends the command is posted (and filters the cases) only when the formula differs from the
/// filter in force, so one edit records one command however often it was accepted. Cut (39033), Copy
/// (39036), Paste (39034) and Clear Formula (39035) work on the whole filter through the formula
/// clipboard; each change is one filter change command, and a paste that does not parse posts nothing.
class zo_CEditFilterHandler : public zan_CMenuItemHandler, public zan_MReceiver {
public:
    static constexpr std::uint32_t kCommandId = 39037;
    static constexpr std::uint32_t kEditFormula = 39032;
    static constexpr std::uint32_t kCutFormula = 39033;
    static constexpr std::uint32_t kPasteFormula = 39034;
    static constexpr std::uint32_t kClearFormula = 39035;
    static constexpr std::uint32_t kCopyFormula = 39036;

    zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter);
    ~zo_CEditFilterHandler() override;

    [[nodiscard]] bool IsEnabled() override { return mFilter != nullptr; }
    bool DoIt(zan_CMenuEvent& iEvent) override;
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivEndEdit();
    /// Edit Formula: the filter in the formula editor window, one command when accepted with a change.
    void PrivEditInWindow();
    [[nodiscard]] bool PrivHasFormula() const;
    void PrivCopy();
    void PrivPost(const zo_CFormula& iFormula);
    bool PrivPaste();

    zo_CFormulaBarView& mBar;
    zo_CCaseDataFilter* mFilter;
    std::unique_ptr<zo_CFilterChangeCommand> mCommand; // while an edit runs
};
