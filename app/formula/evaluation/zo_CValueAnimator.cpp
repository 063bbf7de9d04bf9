// An idle task that moves a global value back and forth between two bounds.
#include "zo_CValueAnimator.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"

// Moves the global value by one signed step per call, reversing the sign when a call starts
// exactly on the bound it is heading for.
void zo_CValueAnimator::Step()
{
    if (!mGlobalValue)
        return;
    const zo_CAttributeValue& current = mGlobalValue->GetValue();
    zo_CAttributeValue next;
    if (!current.IsNumber()) {
        next.SetDouble((mLow + mHigh) * 0.5);
        mGlobalValue->SetValue(next);
        return;
    }
    double x = current.GetDouble();
    if (mStep > 0) {
        // The exact comparison works because clamping assigns the bound itself. With bounds 0 and
        // 10 and step 3, 9 is cut to 10, and the next call gives 7.
        if (x == mHigh)
            mStep = -mStep;
        x += mStep;
        if (x > mHigh)
            x = mHigh;
    } else if (mStep < 0) {
        if (x == mLow)
            mStep = -mStep;
        x += mStep;
        if (x < mLow)
            x = mLow;
    }
    next.SetDouble(x);
    mGlobalValue->SetValue(next);
}
