// A value that tells its receivers when it changes.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "zan_CoreCodes.h"

#include <cstdint>

/** A value that broadcasts mValueChangeCode when SetValue changes it (by the value type's equality). */
template <typename T>
class zan_LNotifyingValue : public zan_MNotifier {
public:
    zan_LNotifyingValue() = default;
    explicit zan_LNotifyingValue(const T& iValue) : mValue(iValue) {}

    [[nodiscard]] const T& GetValue() const { return mValue; }
    /** The code SetValue broadcasts. */
    [[nodiscard]] uint32_t GetValueChangeCode() const { return mValueChangeCode; }
    /** Stores and broadcasts when the value differs; an equal value changes nothing. */
    virtual void SetValue(const T& iValue)
    {
        if (iValue == mValue)
            return;
        StoreValue(iValue);
        BroadcastCode(mValueChangeCode);
    }
    /** Assigns without notifying. */
    virtual void StoreValue(const T& iValue) { mValue = iValue; }

protected:
    uint32_t mValueChangeCode = zan_kValueChangedCode;
    T mValue{};
};
