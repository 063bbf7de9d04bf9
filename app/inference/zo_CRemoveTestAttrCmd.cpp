// The undoable removal of the attribute in a test's pressed slot.
#include "zo_CRemoveTestAttrCmd.h"

#include "zo_CStatComponent.h"
#include "zo_CStatContent.h"
#include "zo_CStatModel.h"

namespace {
// Moves one slot's attribute between a statistics model and this command. DoIt fixes the slot
// index and saves the attribute; undo and redo reuse that index instead of asking which slot is
// pressed by then, so they depend on DoIt having run.
constexpr int32_t kUndoList = 838;
}

zo_CRemoveTestAttrCmd::zo_CRemoveTestAttrCmd(zan_MCommandOwner* iOwner, zo_CStatComponent* iComponent)
    : zan_CCommand(iOwner, 1, true, true), mTarget(iComponent)
{
    SetUndoRedoTextFromList(kUndoList, 4, 5);
}

zo_CRemoveTestAttrCmd::~zo_CRemoveTestAttrCmd() = default;

void zo_CRemoveTestAttrCmd::DoIt()
{
    zo_CStatContent* content = mTarget->GetStatContent();
    if (content == nullptr)
        return;
    zo_CStatModel& model = content->GetModel();
    mSlot = model.GetPressedSlot();
    if (mSlot < 0 || mSlot >= model.GetStoredSlotCount()) {
        // With -1 here, UndoIt and RedoIt change nothing.
        mSlot = -1;
        SetNotRecorded();
        return;
    }
    // The copy has to precede the clear, since undo restores from it.
    model.GetSlotAttribute(mSlot, mSavedAttribute);
    model.ClearSlotAttribute(mSlot);
}

void zo_CRemoveTestAttrCmd::UndoIt()
{
    zo_CStatContent* content = mTarget->GetStatContent();
    if (content != nullptr && mSlot >= 0)
        content->GetModel().SetSlotAttribute(mSlot, mSavedAttribute);
}

void zo_CRemoveTestAttrCmd::RedoIt()
{
    zo_CStatContent* content = mTarget->GetStatContent();
    if (content != nullptr && mSlot >= 0)
        content->GetModel().ClearSlotAttribute(mSlot);
}
