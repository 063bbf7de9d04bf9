// The base of attribute owners that are also notifiers, receivers and streamable objects.
#include "zo_CThing.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "zo_CThingNotification.h"

// Announces a thing's changes by building a notification for the length of one call and passing it
// to Notify. Of the notifications received, only zo_kNamespaceDataChanged is answered, with a
// value change that names no attribute.
void zo_CThing::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kNamespaceDataChanged)
        NotifyThing(zo_kThingValueChanged);
}

void zo_CThing::NotifyThing(uint32_t iCode) {
    zo_CThingNotification notification(iCode);
    Notify(notification);
}

void zo_CThing::NotifyThing(uint32_t iCode, const zo_CAttributeReference& iReference) {
    zo_CThingNotification notification(iCode, iReference);
    Notify(notification);
}

void zo_CThing::NotifyAttributeRenamed(const zo_CAttributeReference& iReference,
                                       const zan_CString& iOldName) {
    zo_CThingNotification notification(zo_kAttributeNameChanged, iReference);
    // The old name has to be set before Notify, or receivers would get an empty one from
    // GetOldName.
    notification.SetOldName(iOldName);
    Notify(notification);
}

void zo_CThing::NotifyThing(uint32_t iCode, bool iFlag) {
    zo_CThingNotification notification(iCode, iFlag);
    Notify(notification);
}
