// zo_CPasteCaseIconCommand: a new icon for the selected cases, undoable.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CIcon.h"

#include <vector>

class zo_CCollection;

/// Gives the icon to the cases selected when the command was made, at its own size, and keeps the icons
/// and sizes they had, so that undo puts them back. Each run of cases changed announces 'Ccvl', all inside
/// one bracket. Texts
/// "&Undo Paste Case Icon" (list 1408 items 22, 23).
class zo_CPasteCaseIconCommand : public zan_CCommand {
public:
    /// The collection is not owned and outlives the command.
    zo_CPasteCaseIconCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection, const zan_CIcon& iIcon);
    ~zo_CPasteCaseIconCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    struct SLook {
        zan_CIcon mIcon;
        zan_SPoint mSize;
    };
    /// Gives each case of the runs the look the function names, then announces the runs.
    template <class F> void PrivApply(F&& iLookOf);

    zo_CCollection& mCollection;
    zan_CIcon mIcon;
    zan_CRunSet mCases;
    std::vector<SLook> mPrevious;
};
