// zan_LNotifyingValueNuggetState: the captured value of a value nugget.
#pragma once

#include "zan_CNuggetState.h"

template <typename T> class zan_LNotifyingValueNugget;
class zan_CTextNugget;

/// A copy of a value nugget's bound value and the nugget it applies to (not owned).
template <typename T> class zan_LNotifyingValueNuggetState : public zan_CNuggetState {
public:
    zan_LNotifyingValueNuggetState(const T& iValue, zan_LNotifyingValueNugget<T>* iNugget)
        : mValue(iValue), mNugget(iNugget) {}
    ~zan_LNotifyingValueNuggetState() override = default;

    /// Sets the nugget's bound value to the captured one; nothing when the nugget has no value.
    void Restore() override;
    /// Applies the state to the nugget; a nugget of another value type leaves the state without one.
    void SetNugget(zan_CTextNugget* iNugget) override;
    /// True for a state of the same value type whose value equals this one's.
    [[nodiscard]] bool HoldsSameValue(const zan_CNuggetState& iOther) const override;

    [[nodiscard]] const T& GetValue() const { return mValue; }

private:
    T mValue;
    zan_LNotifyingValueNugget<T>* mNugget;
};

#include "zan_LNotifyingValueNugget.h"

template <typename T> void zan_LNotifyingValueNuggetState<T>::Restore() {
    if (mNugget != nullptr && mNugget->GetBoundValue() != nullptr)
        mNugget->GetBoundValue()->SetValue(mValue);
}

template <typename T> void zan_LNotifyingValueNuggetState<T>::SetNugget(zan_CTextNugget* iNugget) {
    mNugget = dynamic_cast<zan_LNotifyingValueNugget<T>*>(iNugget);
}

template <typename T>
bool zan_LNotifyingValueNuggetState<T>::HoldsSameValue(const zan_CNuggetState& iOther) const {
    const auto* other = dynamic_cast<const zan_LNotifyingValueNuggetState<T>*>(&iOther);
    return other != nullptr && other->mValue == mValue;
}
