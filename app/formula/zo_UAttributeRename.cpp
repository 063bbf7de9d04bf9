// zo_UAttributeRename: the names a renamed attribute's or global value's notification carries, taken into
// formula texts.
#include "zo_UAttributeRename.h"

#include "zo_CFormula.h"
#include "zo_FormulaCodes.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CThingNotification.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "framework/core/zan_MReceiver.h"

// Turns rename notifications into an old and a new name, applies such a pair to a formula's text,
// and keeps a receiver subscribed to the collection whose attributes may be renamed. The functions
// share no state: the followed notifier is handed in and returned, so a caller must store the
// result and pass it back next time. Reading a rename can write both names and still give false,
// when they are equal, so test the result before using the names.
bool zo_GetRename(const zan_CNotification& iNotification, zan_CString& oOldName, zan_CString& oNewName) {
    if (iNotification.GetCode() == zo_kGlobalRenamedCode) {
        const auto* global = dynamic_cast<const zo_CNamespaceNotification*>(&iNotification);
        if (global == nullptr || global->mOldName == nullptr || global->mNewName == nullptr)
            return false;
        oOldName = zan_CString(global->mOldName);
        oNewName = zan_CString(global->mNewName);
        return !oOldName.IsEmpty() && oNewName != oOldName;
    }
    const auto* rename = dynamic_cast<const zo_CThingNotification*>(&iNotification);
    if (rename == nullptr || rename->GetCode() != zo_kAttributeNameChanged ||
        rename->GetOldName().IsEmpty() || !rename->GetAttribute().IsResolved())
        return false;
    oOldName = rename->GetOldName();
    // The notification carries the old name, but the new one is read from the attribute, which
    // must be resolved and already bear it.
    oNewName = rename->GetAttribute().GetAttribute()->Name();
    return oNewName != oOldName;
}

bool zo_RenameIdentifierIn(zo_CFormula& ioFormula, const zan_CString& iOldName, const zan_CString& iNewName) {
    const zan_CString before = ioFormula.GetText();
    zo_CNamespaceNotification rename(iOldName.CStr(), iNewName.CStr());
    // The formula is handed a rename notification directly; comparing its text before and after
    // shows whether the name occurred in it.
    ioFormula.ReceiveNotification(rename);
    return ioFormula.GetText() != before;
}

zan_MNotifier* zo_GetSourceThing(zo_CCaseDataNode* iSource) {
    // A collection is its own root source.
    auto* collection =
        iSource != nullptr ? dynamic_cast<zo_CCollection*>(iSource->GetRootSource(nullptr)) : nullptr;
    return collection != nullptr ? collection->GetThing() : nullptr;
}

zan_MNotifier* zo_FollowSourceThing(zan_MReceiver& ioReceiver, zan_MNotifier* iFollowed,
                                    zo_CCaseDataNode* iSource,
                                    std::initializer_list<std::uint32_t> iMoreCodes) {
    zan_MNotifier* thing = zo_GetSourceThing(iSource);
    // Nothing is registered again for an unchanged notifier, so further codes that differ from the
    // last call have no effect here.
    if (thing == iFollowed)
        return iFollowed;
    if (iFollowed)
        ioReceiver.StopListeningToAll(iFollowed);
    if (thing) {
        ioReceiver.ListenTo(*thing, zo_kAttributeNameChanged);
        // Hearing of the notifier's end lets the receiver drop its stored pointer before it is
        // passed in here again.
        ioReceiver.ListenTo(*thing, zan_kNotifierDyingCode);
        for (std::uint32_t code : iMoreCodes)
            ioReceiver.ListenTo(*thing, code);
    }
    return thing;
}
