// A document's named value: the value behind a slider, usable by name in every formula.
#include "zo_CGlobalValue.h"

#include "app/data/attributes/zo_AttributeNames.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cmath>

// Filters names and values before the base stores and announces them. A refused entry leaves the
// stored data alone but still broadcasts the change code, which makes views drop the rejected
// text. Reading from a stream passes through the same setters, so streamed data meets the same
// checks.
zo_CGlobalValue::zo_CGlobalValue() : zan_LNamedValue(zan_CString(), zo_CAttributeValue()) {}

zo_CGlobalValue::zo_CGlobalValue(const zan_CString& iName, const zo_CAttributeValue& iValue)
    : zan_LNamedValue(iName, iValue)
{
}

zo_CGlobalValue::~zo_CGlobalValue()
{
    AnnounceDying();
}

void zo_CGlobalValue::SetValue(const zo_CAttributeValue& iValue)
{
    // Numbers only means finite ones: an overflowed entry such as 1e309 is refused like a text.
    if (mNumbersOnly && !(iValue.IsNumber() && std::isfinite(iValue.GetDouble()))) {
        BroadcastCode(mValueChangeCode);
        return;
    }
    zan_LNamedValue::SetValue(iValue);
}

void zo_CGlobalValue::SetName(const zan_CString& iName)
{
    zan_CString clean(iName);
    const bool anyLeft = zo_SanitizeAttributeName(clean);
    // A cleaned name that differs from the current one is stored. An entry with nothing usable
    // left, or one that cleaning turned into the current name, only broadcasts; entering the
    // current name unaltered does nothing.
    if (anyLeft && !clean.IsEmpty() && !(clean == mName))
        zan_LNamedValue::SetName(clean);
    else if (!anyLeft || clean.IsEmpty() || !(clean == iName))
        BroadcastCode(mNameChangeCode);
}

int32_t zo_CGlobalValue::GetLevelSize() const { return mName.GetStreamedSize() + mValue.GetStreamedSize(); }

void zo_CGlobalValue::WriteLevel(zan_CWriteStream& iStream) const
{
    mName.WriteTo(iStream);
    mValue.WriteTo(iStream);
}

void zo_CGlobalValue::ReadLevel(zan_CReadStream& iStream)
{
    // With the old name blanked first, a streamed name equal to it still counts as a change in
    // SetName and is announced.
    StoreName(zan_CString());
    StoreValue(zo_CAttributeValue());
    zan_CString name;
    name.ReadFrom(iStream);
    SetName(name);
    zo_CAttributeValue value;
    value.ReadFrom(iStream);
    // A numbers-only value that reads a text refuses it and keeps the default value stored above.
    // The numbers-only flag itself is not part of the level.
    SetValue(value);
}
