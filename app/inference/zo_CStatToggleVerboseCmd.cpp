// The undoable switch between a test's verbose and terse report.
#include "zo_CStatToggleVerboseCmd.h"

#include "zo_CStatComponent.h"
#include "zo_CStatContent.h"
#include "zo_CStatModel.h"

namespace {
constexpr int32_t kUndoList = 838;
}

zo_CStatToggleVerboseCmd::zo_CStatToggleVerboseCmd(zan_MCommandOwner* iOwner, zo_CStatComponent* iComponent)
    : zan_CCommand(iOwner, 1, true, true), mTarget(iComponent)
{
    // The texts are chosen from the state before the first run: verbose on takes items 8 and 9,
    // off takes 6 and 7. A component without content counts as off.
    const bool verbose = mTarget->GetStatContent() != nullptr && mTarget->GetStatContent()->GetModel().IsVerbose();
    if (verbose)
        SetUndoRedoTextFromList(kUndoList, 8, 9);
    else
        SetUndoRedoTextFromList(kUndoList, 6, 7);
}

zo_CStatToggleVerboseCmd::~zo_CStatToggleVerboseCmd() = default;

// A flip is its own inverse, so undo and redo run this too.
void zo_CStatToggleVerboseCmd::DoIt()
{
    if (zo_CStatContent* content = mTarget->GetStatContent())
        content->GetModel().ToggleVerbose();
}
