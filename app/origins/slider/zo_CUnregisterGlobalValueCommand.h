// The undoable removal of a global value from its document's scope.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>

class zo_CGlobalValue;

/**
 * Do and redo take the value out of the document's scope, undo enters it again, so that formulas stop
 * and resume finding it by name. The value is not owned (its slider keeps it); once it is gone the
 * command does nothing.
 */
class zo_CUnregisterGlobalValueCommand : public zan_CCommand, public zan_MReceiver {
public:
    zo_CUnregisterGlobalValueCommand(zan_MCommandOwner* iOwner, zo_CGlobalValue* iValue,
                                     uint32_t iDocumentKey);
    ~zo_CUnregisterGlobalValueCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zo_CGlobalValue* mValue;
    uint32_t mDocumentKey;
};
