// The data of a slider: its named global value, its axis and its text line.
#include "zo_CSliderModel.h"

#include "zo_CSliderControlText.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CDragAxisCommand.h"

#include "framework/core/zan_CNotification.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Keeps a slider's named value and its axis consistent. The model listens to both: a changed axis
// may move the value, and a changed value may widen the axis, after which the model broadcasts to
// its own listeners. Reading a record replaces the value and axis in place, with the name out of
// the document's scope meanwhile.
constexpr double kStartValue = 5.0;
// The share of the new span added beyond a value that has left the axis.
constexpr double kWidening = 0.1;
// "Undo Drag Axis" / "Redo Drag Axis".
constexpr std::int32_t kAxisTextList = 704;
constexpr std::int32_t kAxisUndoItem = 10;
constexpr std::int32_t kAxisRedoItem = 11;
} // namespace

zo_CSliderModel::zo_CSliderModel(uint32_t iDocumentKey) : mDocumentKey(iDocumentKey) {
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(iDocumentKey);
    zan_CString name;
    scope.MakeUniqueName(name);
    zo_CAttributeValue start;
    start.SetDouble(kStartValue);
    mGlobalValue = std::make_unique<zo_CGlobalValue>(name, start);
    mGlobalValue->SetNumbersOnly(true);
    scope.AddGlobal(*mGlobalValue);
    // Listening starts after the value is in the scope, so the model does not react to its own
    // registration.
    ListenToGlobalValue();
    mAxis = std::make_unique<zo_CCellLinearAxis>();
    mAxis->SetLabel(name);
    // Exactly 0 to 10: SetBounds would round the bounds out to half tick steps.
    mAxis->SetBoundsRounded(0.0, 10.0);
    mAxis->AssignLowerBound(0.0);
    mAxis->AssignUpperBound(10.0);
    mAxis->ComputeTickSpacing(0.0, 10.0);
    mAxis->BroadcastCode(zo_kAxisChangedCode);
    mAxis->BroadcastCode(zo_kAxisScaledCode);
    mAxis->SetAnimationFactor(1.0, true);
    // Subscribed last, so the broadcasts made while setting up the axis do not come back to this
    // model.
    ListenTo(*mAxis, zo_kAxisChangedCode);
    mControlText = std::make_unique<zo_CSliderControlText>(iDocumentKey, mGlobalValue.get());
}

zo_CSliderModel::~zo_CSliderModel() {
    // Must come first, so that nothing broadcast while the members are destroyed reaches a
    // half-destroyed model.
    StopListeningToAllNotifiers();
    mGlobalValue.reset();
    mAxis.reset();
    mControlText.reset();
}

zo_CAxis* zo_CSliderModel::GetAxis(std::int32_t /*iPosition*/) {
    return mAxis.get();
}

double zo_CSliderModel::GetValue() const {
    return mGlobalValue->GetValue().GetDouble();
}

void zo_CSliderModel::SetValue(double iValue) {
    // Infinity and NaN are never stored. The change code is still broadcast, so listeners can show
    // the unchanged value again in place of a rejected entry.
    if (!std::isfinite(iValue)) {
        mGlobalValue->BroadcastCode(mGlobalValue->GetValueChangeCode());
        return;
    }
    zo_CAttributeValue value;
    value.SetDouble(iValue);
    mGlobalValue->SetValue(value);
}

void zo_CSliderModel::ListenToGlobalValue() {
    ListenTo(*mGlobalValue, zan_kNameChangedCode);
    ListenTo(*mGlobalValue, zan_kValueChangedCode);
}

void zo_CSliderModel::StopListeningToGlobalValue() {
    StopListeningToAll(*mGlobalValue);
}

void zo_CSliderModel::ReceiveNotification(zan_CNotification& ioNotification) {
    zan_MNotifier* sender = ioNotification.GetSender();
    const uint32_t code = ioNotification.GetCode();
    // Only the changed code counts here; the axis's scaled code is not subscribed to.
    if (sender == static_cast<zan_MNotifier*>(mAxis.get()) && code == zo_kAxisChangedCode) {
        PrivAxisChanged();
    } else if (sender == static_cast<zan_MNotifier*>(mGlobalValue.get())) {
        if (code == zan_kNameChangedCode) {
            // The label is updated before the broadcast, so listeners already find the new name on
            // the axis.
            mAxis->SetLabel(mGlobalValue->GetName());
            BroadcastCode(zan_kNameChangedCode);
        } else if (code == zan_kValueChangedCode) {
            PrivValueChanged();
        }
    }
}

void zo_CSliderModel::PrivAxisChanged() {
    const double v = GetValue();
    const double lo = mAxis->GetLowerBound();
    const double hi = mAxis->GetUpperBound();
    // With bounds moved to 20 and 40, a value of 5 becomes 30. A value exactly on a bound stays.
    // The middle lies inside the axis, so the resulting value change does not widen it.
    if (v > hi || v < lo) {
        zo_CAttributeValue middle;
        middle.SetDouble((lo + hi) * 0.5);
        mGlobalValue->SetValue(middle);
    }
}

void zo_CSliderModel::PrivValueChanged() {
    const double v = GetValue();
    // Compared with the value at the previous notification; an equal value counts as not
    // increasing.
    mIncreasing = v > mLastValue;
    mLastValue = v;
    const double lo = mAxis->GetLowerBound();
    const double hi = mAxis->GetUpperBound();
    zan_MCommandOwner* owner = mControlText->GetOwner();
    // Without a command owner for the text, the axis is not widened and the value may stay outside
    // it.
    if ((v > hi || v < lo) && owner != nullptr) {
        // Built before the bound moves and posted after it, so the widening becomes an undoable
        // axis change.
        auto* command = new zo_CDragAxisCommand(owner, *this, 0, typeid(zo_CCellLinearAxis), kAxisTextList,
                                                kAxisUndoItem, kAxisRedoItem);
        constexpr double kMax = std::numeric_limits<double>::max();
        // On an axis of 0 to 10, a value of 12 asks for an upper bound of 12 + 12 * 0.1 = 13.2,
        // and -2 asks for a lower bound of -3.2. The limits keep an overflow from giving an
        // infinite bound.
        if (v > hi)
            mAxis->SetUpperBound(std::min(v + (v - lo) * kWidening, kMax));
        else
            mAxis->SetLowerBound(std::max(v - (hi - v) * kWidening, -kMax));
        (void)command->Post(true);
    }
    // Sent last, so listeners see the axis already widened.
    BroadcastCode(zan_kValueChangedCode);
}

std::int32_t zo_CSliderModel::GetLevelSize() const {
    return mGlobalValue->GetStreamedSize() + mAxis->GetStreamedSize();
}

void zo_CSliderModel::WriteLevel(zan_CWriteStream& ioStream) const {
    // ReadLevel reads in this same order, value before axis; changing one side alone breaks stored
    // records.
    mGlobalValue->Write(ioStream);
    mAxis->Write(ioStream);
}

void zo_CSliderModel::ReadLevel(zan_CReadStream& ioStream) {
    const zan_CString freshName = mGlobalValue->GetName();
    // The fresh name is no name the stored formulas meant: out of the scope while the record is read, the
    // value neither takes their identifiers along into its stored name nor renames their texts.
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(mDocumentKey);
    // Compares the object and not just the name, so a value that isn't in the scope is neither
    // removed now nor added afterwards.
    const bool registered = scope.Find(freshName) == mGlobalValue.get();
    if (registered)
        scope.RemoveGlobal(*mGlobalValue);
    try {
        mGlobalValue->Read(ioStream);
        mAxis->Read(ioStream);
    } catch (...) {
        // A record cut short still leaves a slider with a name and a number.
        PrivSettleAfterRead(freshName, registered);
        throw;
    }
    PrivSettleAfterRead(freshName, registered);
}

void zo_CSliderModel::PrivSettleAfterRead(const zan_CString& iFreshName, bool iRegister) {
    // A record without a name falls back to the one made for the fresh model.
    if (mGlobalValue->GetName().IsEmpty())
        mGlobalValue->SetName(iFreshName);
    // A non-finite number becomes the middle of the axis, for example 5 on 0 to 10.
    if (!std::isfinite(GetValue())) {
        zo_CAttributeValue middle;
        middle.SetDouble((mAxis->GetLowerBound() + mAxis->GetUpperBound()) * 0.5);
        mGlobalValue->SetValue(middle);
    }
    // Added back last, so the scope receives the value with its final name and number.
    if (iRegister)
        zo_CGlobalValueScope::FindForDocument(mDocumentKey).AddGlobal(*mGlobalValue);
}
