// The undoable change of a slider's value by a drag of its thumb.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_MReceiver.h"

class zo_CGlobalValue;

/**
 * Made when the drag starts, keeping the value then; posted after a drag that moved (DoIt does nothing,
 * the value changed while dragging). Undo and redo swap the kept value with the current one through the
 * value's setter: "&Undo Change Value" / "&Redo Change Value". The value is not owned; once it is gone
 * undo and redo do nothing.
 */
class zo_CDragValueCommand : public zan_CCommand, public zan_MReceiver {
public:
    zo_CDragValueCommand(zan_MCommandOwner* iOwner, zo_CGlobalValue* iValue);
    ~zo_CDragValueCommand() override;

    void DoIt() override {}
    void UndoIt() override { PrivSwap(); }
    void RedoIt() override { PrivSwap(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivSwap();

    zo_CGlobalValue* mGlobalValue;
    zo_CAttributeValue mSavedValue;
};
