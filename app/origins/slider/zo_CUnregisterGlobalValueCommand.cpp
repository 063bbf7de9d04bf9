// The undoable removal of a global value from its document's scope.
#include "zo_CUnregisterGlobalValueCommand.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "framework/core/zan_CNotification.h"

// Takes a global value out of its document's scope and puts it back on undo. The command keeps a
// bare pointer and listens for the value's dying notice, which clears it, so do and undo test the
// pointer first.
zo_CUnregisterGlobalValueCommand::zo_CUnregisterGlobalValueCommand(zan_MCommandOwner* iOwner,
                                                                   zo_CGlobalValue* iValue,
                                                                   uint32_t iDocumentKey)
    : zan_CCommand(iOwner, 1, true, true), mValue(iValue), mDocumentKey(iDocumentKey) {
    if (mValue)
        ListenTo(mValue, zan_kNotifierDyingCode);
}

zo_CUnregisterGlobalValueCommand::~zo_CUnregisterGlobalValueCommand() {
    StopListeningToAllNotifiers();
}

void zo_CUnregisterGlobalValueCommand::DoIt() {
    // The scope is looked up by key on each run, so the command holds no scope pointer that could
    // go stale between do and undo.
    if (mValue)
        zo_CGlobalValueScope::FindForDocument(mDocumentKey).RemoveGlobal(*mValue);
}

void zo_CUnregisterGlobalValueCommand::UndoIt() {
    if (mValue)
        zo_CGlobalValueScope::FindForDocument(mDocumentKey).AddGlobal(*mValue);
}

void zo_CUnregisterGlobalValueCommand::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kNotifierDyingCode)
        mValue = nullptr;
}
