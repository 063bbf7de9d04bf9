// The text nugget that shows one global value and keeps its binding across streaming.
#include "zo_CGlobalValueNuggetBase.h"

#include "zo_CGlobalValue.h"
#include "zo_CGlobalValueScope.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Holds the link between a text nugget and a global value it doesn't own. Binding swaps the
// subscriptions and refreshes the text; notices from the bound value refresh it again or, on its
// destruction, unbind the nugget. Streams carry just the value's name, so after ReadLevel the
// nugget stays unbound until ResolvePendingName looks that name up in a document's scope.
zo_CGlobalValueNuggetBase::zo_CGlobalValueNuggetBase()
{
    MakeEditable();
    Disable();
}

zo_CGlobalValueNuggetBase::~zo_CGlobalValueNuggetBase() = default;

void zo_CGlobalValueNuggetBase::SetGlobalValue(zo_CGlobalValue* iValue)
{
    if (mGlobalValue)
        StopListeningToAll(mGlobalValue);
    mGlobalValue = iValue;
    if (mGlobalValue) {
        ListenTo(mGlobalValue, zan_kNotifierDyingCode);
        // Runs for a bound value only; unbinding leaves the old text in place.
        UpdateTextFromValue();
    }
}

void zo_CGlobalValueNuggetBase::ResolvePendingName(uint32_t iDocumentKey)
{
    if (mGlobalValue || !mPendingName)
        return;
    zo_CGlobalValue* value =
        mPendingName->IsEmpty() ? nullptr : zo_CGlobalValueScope::FindForDocument(iDocumentKey).Find(*mPendingName);
    SetGlobalValue(value);
    mPendingName.reset();
    UpdateTextFromValue();
}

void zo_CGlobalValueNuggetBase::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (!mGlobalValue || ioNotification.GetSender() != mGlobalValue)
        return;
    if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        // Unbinding comes first, so the pointer to the dying value is gone before the text is set
        // and listeners hear of the change.
        SetGlobalValue(nullptr);
        SetText(zan_CString("<deleted>"));
    } else {
        UpdateTextFromValue();
    }
    BroadcastCode(zan_kNuggetValueChanged);
}

int32_t zo_CGlobalValueNuggetBase::GetLevelSize() const
{
    return mGlobalValue ? mGlobalValue->GetName().GetStreamedSize() : 0;
}

void zo_CGlobalValueNuggetBase::WriteLevel(zan_CWriteStream& iStream) const
{
    if (mGlobalValue)
        mGlobalValue->GetName().WriteTo(iStream);
}

void zo_CGlobalValueNuggetBase::ReadLevel(zan_CReadStream& iStream)
{
    mPendingName = std::make_unique<zan_CString>();
    // An unbound nugget writes no bytes, so a zero length leaves the pending name empty, and
    // ResolvePendingName turns that into no binding.
    if (iStream.GetSink().GetLength() > 0)
        mPendingName->ReadFrom(iStream);
}
