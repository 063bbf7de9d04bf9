// zo_CToggleFilterCommand: turns a component's case filter on or off, undoably.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/ui/zo_CComponentLink.h"

class zo_CCaseDataFilter;
class zo_CFormulaBarView;

/// Sets the filter's on/off flag; undo sets the flag it had when the command was made. A collapsed frame
/// is first expanded to 300 by 250 so that the bar can be seen. The frame is found again through its
/// component. A command whose new state is the filter's current one changes nothing and is neither
/// undoable nor recorded. Texts "&Undo Add Filter" / "&Undo Remove Filter" and their redo texts.
class zo_CToggleFilterCommand : public zan_CCommand {
public:
    /// The frame is the bar's super view.
    zo_CToggleFilterCommand(zan_MCommandOwner* iOwner, zo_CCaseDataFilter& ioFilter, zo_CFormulaBarView& iBar,
                            bool iNewState);
    ~zo_CToggleFilterCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    void PrivApply(bool iState);

    zo_CComponentLink mLink;
    zo_CCaseDataFilter& mFilter;
    bool mOldState;
    bool mNewState;
};
