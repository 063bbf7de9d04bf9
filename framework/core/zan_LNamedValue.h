// A notifying value with a name that also tells when it changes.
#pragma once

#include "zan_LNotifyingValue.h"

#include "framework/core/zan_CString.h"
#include "zan_CoreCodes.h"

/** A notifying value with a name; SetName broadcasts mNameChangeCode when the name differs exactly. */
template <typename T>
class zan_LNamedValue : public zan_LNotifyingValue<T> {
public:
    zan_LNamedValue(const zan_CString& iName, const T& iValue) : zan_LNotifyingValue<T>(iValue), mName(iName) {}

    [[nodiscard]] const zan_CString& GetName() const { return mName; }
    virtual void SetName(const zan_CString& iName)
    {
        if (iName == mName)
            return;
        StoreName(iName);
        this->BroadcastCode(mNameChangeCode);
    }
    /** Assigns without notifying. */
    virtual void StoreName(const zan_CString& iName) { mName = iName; }

protected:
    uint32_t mNameChangeCode = zan_kNameChangedCode;
    zan_CString mName;
};
