// The undoable change of a slider's value by a drag of its thumb.
#include "zo_CDragValueCommand.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"

#include "framework/core/zan_CNotification.h"

namespace {
// Undoes and redoes a finished drag by exchanging two values. Listening for the value's death
// keeps a later undo from using a dangling pointer.
constexpr int32_t kTextList = 897;
} // namespace

zo_CDragValueCommand::zo_CDragValueCommand(zan_MCommandOwner* iOwner, zo_CGlobalValue* iValue)
    : zan_CCommand(iOwner, 1, true, true), mGlobalValue(iValue) {
    SetUndoRedoTextFromList(kTextList, 0, 1);
    if (mGlobalValue) {
        mSavedValue = mGlobalValue->GetValue();
        ListenTo(mGlobalValue, zan_kNotifierDyingCode);
    }
}

zo_CDragValueCommand::~zo_CDragValueCommand() {
    StopListeningToAllNotifiers();
}

// One swap serves both directions: dragged from 5 to 8, the command holds 5; undo sets 5 and keeps
// 8, and redo sets 8 and keeps 5.
void zo_CDragValueCommand::PrivSwap() {
    if (!mGlobalValue)
        return;
    zo_CAttributeValue current = mGlobalValue->GetValue();
    mGlobalValue->SetValue(mSavedValue);
    mSavedValue = current;
}

void zo_CDragValueCommand::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kNotifierDyingCode)
        mGlobalValue = nullptr;
}
