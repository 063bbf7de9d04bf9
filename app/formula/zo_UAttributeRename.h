// zo_UAttributeRename: the names a renamed attribute's or global value's notification carries, taken into
// formula texts.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <initializer_list>

class zan_CNotification;
class zan_MNotifier;
class zan_MReceiver;
class zo_CCaseDataNode;
class zo_CFormula;

/** The old and the new name that a 'Tanc' notification (an attribute renamed) or a 'GVnc' notification (a
    global value renamed) carries; false when it carries none or the name did not change. */
bool zo_GetRename(const zan_CNotification& iNotification, zan_CString& oOldName, zan_CString& oNewName);

/** Writes the new name for the old one in the formula's expression, as a renamed identifier of its
    namespace does; true when its text changed. For formulas whose namespace does not hear the rename. */
bool zo_RenameIdentifierIn(zo_CFormula& ioFormula, const zan_CString& iOldName, const zan_CString& iNewName);

/** The measures of the collection at the root of the source, whose 'Tanc' tells of a renamed measure; null
    without a collection. */
zan_MNotifier* zo_GetSourceThing(zo_CCaseDataNode* iSource);

/** Moves the receiver from the measures it follows to those of the source's collection: it hears their
   'Tanc', their end and the further codes. Returns the measures it now follows. */
zan_MNotifier* zo_FollowSourceThing(zan_MReceiver& ioReceiver, zan_MNotifier* iFollowed,
                                    zo_CCaseDataNode* iSource,
                                    std::initializer_list<std::uint32_t> iMoreCodes = {});
