// zan_LNotifyingValueNugget: a text nugget that shows and edits a notifying value.
#pragma once

#include "zan_CTextNugget.h"

#include "framework/core/zan_LNotifyingValue.h"
#include "framework/core/zan_MReceiver.h"

#include <memory>

template <typename T> class zan_LNotifyingValueNuggetState;

/// Shows the bound value (not owned) and writes edited text back into it. It follows the value's changes
/// and its destruction, broadcasting 'NUcO' then 'NUds' for each. Unbound (made by the archiver, or after
/// the value died) it shows nothing new, changes nothing and makes no state.
template <typename T> class zan_LNotifyingValueNugget : public zan_CTextNugget, public zan_MReceiver {
public:
    /// Unbound, mode 2, empty text.
    zan_LNotifyingValueNugget() = default;
    /// Bound to the value, mode 0 when editable, else 1.
    zan_LNotifyingValueNugget(zan_LNotifyingValue<T>* iValue, bool iEditable) : mValue(iValue) {
        if (iEditable)
            MakeEditable();
        else
            MakeReadOnly();
        if (mValue != nullptr) {
            ListenTo(mValue, zan_kNotifierDyingCode);
            ListenTo(mValue, mValue->GetValueChangeCode());
        }
    }
    ~zan_LNotifyingValueNugget() override = default;

    [[nodiscard]] zan_LNotifyingValue<T>* GetBoundValue() const { return mValue; }

    /// A state holding a copy of the value, or none when unbound.
    [[nodiscard]] std::unique_ptr<zan_CNuggetState> CreateState() override {
        if (mValue == nullptr)
            return nullptr;
        return std::make_unique<zan_LNotifyingValueNuggetState<T>>(mValue->GetValue(), this);
    }

    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (mValue == nullptr || ioNotification.GetSender() != mValue)
            return;
        if (ioNotification.GetCode() == zan_kNotifierDyingCode)
            mValue = nullptr;
        else
            UpdateTextFromValue();
        BroadcastCode(zan_kNuggetValueChanged);
        BroadcastCode(zan_kNuggetDisplayChanged);
    }

protected:
    /// Passes a value to the bound value's setter; nothing when unbound.
    void PrivSetValue(const T& iValue) {
        if (mValue != nullptr)
            mValue->SetValue(iValue);
    }

private:
    zan_LNotifyingValue<T>* mValue = nullptr;
};

#include "zan_LNotifyingValueNuggetState.h"
