// The notification a namespace sends when one of its identifiers takes a new name.
#pragma once

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UFourCC.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>

/** 'IdNC' (or, from a global value scope, 'GVnc') with the old and the new name; the texts are valid
    only during the broadcast. A namespace renaming one of its identifiers also gives its index in the
    identifier table; a rename known only by name carries -1. */
class zo_CNamespaceNotification : public zan_CNotification {
public:
    zo_CNamespaceNotification(const char* iOldName, const char* iNewName, int32_t iIndex = -1)
        : zan_CNotification(zo_kIdentifierRenamedCode), mOldName(iOldName), mNewName(iNewName),
          mIndex(iIndex) {}
    zo_CNamespaceNotification(uint32_t iCode, const char* iOldName, const char* iNewName)
        : zan_CNotification(iCode), mOldName(iOldName), mNewName(iNewName) {}

    const char* mOldName;
    const char* mNewName;
    int32_t mIndex = -1;
};
