// zo_CFilterChangeCommand: the undoable change of a filtered frame's filter formula.
#pragma once

#include "app/formula/zo_CChangeFormulaCommand.h"
#include "framework/ui/zo_CComponentLink.h"

#include <memory>

class zan_CView;
class zo_CCaseDataFilter;
class zo_MFormula;

/// Puts the new formula (given through SetNewFormula) into the filter and back again; each step gives the
/// filter a fresh copy and shows it in the filter bar (`FBVw`) of the frame that shows the component at
/// that moment, if any. Texts "Filter Change" (list 580 items 22, 23).
class zo_CFilterChangeCommand : public zo_CChangeFormulaCommand {
public:
    /// The view lies in the filtered frame; the formula to restore is the filter's before the change.
    zo_CFilterChangeCommand(zan_MCommandOwner* iOwner, const zan_CView& iView, zo_CCaseDataFilter& ioFilter,
                            const zo_MFormula* iRestore);
    ~zo_CFilterChangeCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    void PrivApply(const zo_MFormula& iFormula);

    zo_CComponentLink mFrameLink;
    zo_CCaseDataFilter& mFilter;
    std::unique_ptr<zo_MFormula> mOldFormula;
};
