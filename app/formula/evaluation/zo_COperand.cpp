// A named value that a test, estimate, plot or table cell exposes to its formulas.
#include "zo_COperand.h"

#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_CoreCodes.h"

namespace {

// Empty text gives a default-constructed value and not an empty text value. SetTextValue differs:
// it stores empty text as text.
zo_CAttributeValue TextValue(const zan_CString& iText)
{
    zo_CAttributeValue value;
    if (!iText.IsEmpty())
        value.SetText(iText);
    return value;
}

zo_CAttributeValue DoubleValue(double iValue)
{
    zo_CAttributeValue value;
    value.SetDouble(iValue);
    return value;
}

} // namespace

// The base starts with an empty name and value, and both are then set through SetName and
// SetValue. The text and double constructors delegate here after converting their argument.
zo_COperand::zo_COperand(int32_t iNameList, int32_t iNameItem, const zo_CAttributeValue& iValue,
                         int32_t iOrderKey, bool iPublished)
    : zan_LNamedValue(zan_CString(), zo_CAttributeValue()), mOrderKey(iOrderKey), mPublished(iPublished)
{
    PrivInitName(iNameList, iNameItem);
    SetValue(iValue);
}

zo_COperand::zo_COperand(int32_t iNameList, int32_t iNameItem, const zan_CString& iText, int32_t iOrderKey,
                         bool iPublished)
    : zo_COperand(iNameList, iNameItem, TextValue(iText), iOrderKey, iPublished)
{
}

zo_COperand::zo_COperand(int32_t iNameList, int32_t iNameItem, double iValue, int32_t iOrderKey,
                         bool iPublished)
    : zo_COperand(iNameList, iNameItem, DoubleValue(iValue), iOrderKey, iPublished)
{
}

// Goes through SetStringListValue and not TextValue, so an empty item is stored as text and not as
// a default value.
zo_COperand::zo_COperand(int32_t iNameList, int32_t iNameItem, int32_t iValueList, int32_t iValueItem,
                         int32_t iOrderKey, bool iPublished)
    : zan_LNamedValue(zan_CString(), zo_CAttributeValue()), mOrderKey(iOrderKey), mPublished(iPublished)
{
    PrivInitName(iNameList, iNameItem);
    SetStringListValue(iValueList, iValueItem);
}

void zo_COperand::PrivInitName(int32_t iNameList, int32_t iNameItem)
{
    zan_CString name;
    (void)zan_CStringList(iNameList).TryGetItem(iNameItem, name);
    SetName(name);
}

void zo_COperand::SetIntegerValue(int32_t iValue)
{
    zo_CAttributeValue value;
    value.SetInteger(iValue);
    SetValue(value);
}

void zo_COperand::SetDoubleValue(double iValue) { SetValue(DoubleValue(iValue)); }

void zo_COperand::SetTextValue(const zan_CString& iText)
{
    zo_CAttributeValue value;
    value.SetText(iText);
    SetValue(value);
}

void zo_COperand::SetStringListValue(int32_t iList, int32_t iItem)
{
    zan_CString text;
    zan_CStringList(iList).GetItem(iItem, text);
    SetTextValue(text);
}

// Stores through StoreValue, past the SetValue call that the other setters end in.
void zo_COperand::SetDoubleQuietly(double iValue) { StoreValue(DoubleValue(iValue)); }

void zo_COperand::GetValueText(zan_CString& oText) const { zo_ValueToTextDefault(mValue, oText); }

// The 4 is the 32-bit name-change code. The sum must follow the fields WriteTo writes, so a new
// field belongs in both, and in ReadFrom at the same place.
int32_t zo_COperand::GetStreamedSize() const { return 4 + mName.GetStreamedSize() + mValue.GetStreamedSize(); }

void zo_COperand::WriteTo(zan_CWriteStream& iStream) const
{
    iStream.WriteUInt32(mNameChangeCode);
    mName.WriteTo(iStream);
    mValue.WriteTo(iStream);
}

void zo_COperand::ReadFrom(zan_CReadStream& iStream)
{
    // The code is checked before any member changes, so a rejected record leaves the operand as it
    // was.
    const uint32_t code = iStream.ReadUInt32();
    // A name change must not pose as a destruction, a value change or a computation's bracket.
    if (code == zan_kNotifierDyingCode || code == zan_kValueChangedCode || code == zan_kBracketBeginCode ||
        code == zan_kBracketEndCode)
        throw zan_XFormatError("zo_COperand: bad name-change code");
    mNameChangeCode = code;
    mName.ReadFrom(iStream);
    // The value is read whole into a local before SetValue applies it, so a read that throws
    // leaves the old value in place. The code and name are already the new ones by then, which is
    // what a listener to the value change sees.
    zo_CAttributeValue value;
    value.ReadFrom(iStream);
    SetValue(value);
}
