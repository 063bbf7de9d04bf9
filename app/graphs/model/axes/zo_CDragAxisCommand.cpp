/*
 * Undoes and redoes a change of one axis through the streamed state kept by the base class. Each
 * restore first looks the axis up by owner and key, hands it to the base class through mObject,
 * and then broadcasts the change from it. When the lookup fails, the restore does nothing.
 */
#include "zo_CDragAxisCommand.h"

#include "zo_CAxis.h"
#include "zo_MAxisOwner.h"

#include "framework/core/zan_CNotification.h"

zo_CDragAxisCommand::zo_CDragAxisCommand(zan_MCommandOwner* iOwner, zo_MAxisOwner& iAxisOwner, std::int32_t iKey,
                                         const std::type_info& iAxisClass, std::int32_t iList,
                                         std::int32_t iUndoItem, std::int32_t iRedoItem)
    : zan_CStreamedObjectCommand(iAxisOwner.GetAxis(iKey), iOwner, iList, iUndoItem, iRedoItem, 1, true, true),
      mAxisKey(iKey), mAxisOwner(&iAxisOwner), mAxisClassName(iAxisClass.name()) {
    // An owner that is not a notifier cannot report its end, so it must outlive the command.
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(mAxisOwner))
        ListenTo(notifier, zan_kNotifierDyingCode);
}

zo_CDragAxisCommand::~zo_CDragAxisCommand() {
    StopListeningToAllNotifiers();
}

zo_CAxis* zo_CDragAxisCommand::FindAxis() const {
    if (!mAxisOwner)
        return nullptr;
    zo_CAxis* axis = mAxisOwner->GetAxis(mAxisKey);
    // The key may now lead to an axis of another class, whose streamed state would not fit the
    // kept one.
    if (!axis || zan_CString(typeid(*axis).name()) != mAxisClassName)
        return nullptr;
    return axis;
}

bool zo_CDragAxisCommand::PrivFind() {
    zo_CAxis* axis = FindAxis();
    mObject = axis;
    return axis != nullptr;
}

void zo_CDragAxisCommand::RestoreBefore() {
    if (!PrivFind())
        return;
    zan_CStreamedObjectCommand::RestoreBefore();
    static_cast<zo_CAxis*>(mObject)->BroadcastCode(zo_kAxisChangedCode);
}

void zo_CDragAxisCommand::RestoreAfter() {
    if (!PrivFind())
        return;
    zan_CStreamedObjectCommand::RestoreAfter();
    static_cast<zo_CAxis*>(mObject)->BroadcastCode(zo_kAxisChangedCode);
}

void zo_CDragAxisCommand::ReceiveNotification(zan_CNotification& ioNotification) {
    // The owner is the only notifier listened to here, so the sender needs no check.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode)
        mAxisOwner = nullptr;
}
