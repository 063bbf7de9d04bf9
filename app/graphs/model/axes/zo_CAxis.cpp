// The base of a graph's axis models.
#include "zo_CAxis.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

zo_CAxis::zo_CAxis(std::int32_t iIndex) : mIndex(iIndex) {
    PrivMakeLabel();
}

zo_CAxis::~zo_CAxis() {
    StopListeningToAll(mLabel.get());
    mLabel.reset();
}

void zo_CAxis::PrivMakeLabel() {
    if (mLabel)
        StopListeningToAll(mLabel.get());
    mLabel = std::make_unique<zan_LNotifyingValue<zan_CString>>();
    ListenTo(*mLabel, zan_kValueChangedCode);
}

void zo_CAxis::SetLabel(const zan_CString& iText) {
    if (mLabelLocked)
        return;
    // Recorded before the equality test: the label value can be edited elsewhere and may already
    // equal iText while the given label still differs.
    mGivenLabel = iText;
    if (iText == mLabel->GetValue())
        return;
    mLabel->SetValue(iText);
    BroadcastCode(zo_kAxisLabelCode);
}

void zo_CAxis::SetAnimationFactor(double iFactor, bool iBroadcast) {
    mAnimationFactor = iFactor;
    if (iBroadcast)
        BroadcastCode(zo_kAxisChangedCode);
}

std::int32_t zo_CAxis::GetLevelSize() const {
    // 12 is the factor's 8 bytes plus the index's 4; the sum must match what WriteLevel writes.
    return 12 + zan_CString().GetStreamedSize() + PrivStoredLabel().GetStreamedSize();
}

void zo_CAxis::WriteLevel(zan_CWriteStream& ioStream) const {
    zan_CString().WriteTo(ioStream);
    PrivStoredLabel().WriteTo(ioStream);
    ioStream.WriteDouble(mAnimationFactor);
    ioStream.WriteInt32(mIndex);
}

void zo_CAxis::ReadLevel(zan_CReadStream& ioStream) {
    // Makes a new label object, so a reference taken earlier from GetLabelValue is no longer
    // valid.
    PrivMakeLabel();
    zan_CString text;
    // The first string only fills a place in the record; it is read to reach the label behind it.
    text.ReadFrom(ioStream);
    text.ReadFrom(ioStream);
    mLabel->StoreValue(text);
    mGivenLabel = text;
    mAnimationFactor = ioStream.ReadDouble();
    mIndex = ioStream.ReadInt32();
}
