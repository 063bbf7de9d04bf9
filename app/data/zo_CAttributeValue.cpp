// The one value type of the data model: empty, boolean, integer, double, text or external object.
#include "zo_CAttributeValue.h"

#include "zo_CExtPtrHandlerRegistry.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

// Stores a value as a flag word, an optional extra word and one payload whose meaning the kind in
// the flags decides. Short texts lie inside the payload, while longer texts and external objects
// are owned through a pointer and marked by the ownership flag. Copying, clearing and setting all
// go by that flag to clone or release the data, external objects through their registered handler.
// The stream methods write the flags first, so that reading knows what follows.
zo_CAttributeValue::zo_CAttributeValue(const zo_CAttributeValue& iOther)
    : mFlags(iOther.mFlags), mExtra(iOther.mExtra) {
    mData.mBits = iOther.mData.mBits;
    if (mFlags & kOwnsDataFlag) {
        mFlags = 0;
        // Until this call mData holds the source's pointer; the ownership flag returns once an own
        // copy has replaced it.
        PrivCopyData(iOther);
        mFlags = iOther.mFlags;
    }
}

zo_CAttributeValue& zo_CAttributeValue::operator=(const zo_CAttributeValue& iOther) {
    if (this == &iOther)
        return *this;
    // Both sides own a text, so the existing string object is assigned to and kept.
    if ((mFlags & kOwnsDataFlag) && (iOther.mFlags & kOwnsDataFlag) && !(mFlags & kExternalFlag) &&
        !(iOther.mFlags & kExternalFlag)) {
        *mData.mString = *iOther.mData.mString;
        mFlags = iOther.mFlags;
        mExtra = iOther.mExtra;
        return *this;
    }
    if (iOther.mFlags & kOwnsDataFlag) {
        // Copies before clearing, so that a copy that throws leaves this value as it was. Zeroing
        // the copy's flags afterwards ends its claim to the payload, which then has one owner.
        zo_CAttributeValue copy(iOther);
        Clear();
        mData.mBits = copy.mData.mBits;
        mFlags = copy.mFlags;
        mExtra = copy.mExtra;
        copy.mFlags = 0;
        return *this;
    }
    if (mFlags & kOwnsDataFlag)
        PrivReleaseData();
    mData.mBits = iOther.mData.mBits;
    mFlags = iOther.mFlags;
    mExtra = iOther.mExtra;
    return *this;
}

void zo_CAttributeValue::PrivReleaseData() {
    // The external flag is tested first because an external value's kind is a handler id: an id of
    // 4 would otherwise be deleted as a string.
    if (mFlags & kExternalFlag)
        zo_CExtPtrHandlerRegistry::Instance().GetHandler(Kind()).DeleteObject(mData.mObject);
    else if (Kind() == 4)
        delete mData.mString;
    mData.mBits = 0;
    // The kind bits stay, so callers have to set mFlags anew after this.
    mFlags &= ~(kOwnsDataFlag | kExternalFlag);
}

// Goes by the source's flags, since the copy constructor has zeroed its own at this point.
void zo_CAttributeValue::PrivCopyData(const zo_CAttributeValue& iSource) {
    if (iSource.mFlags & kExternalFlag)
        mData.mObject = zo_CExtPtrHandlerRegistry::Instance()
                            .GetHandler(iSource.Kind())
                            .CloneObject(iSource.mData.mObject);
    else if (iSource.Kind() == 4)
        mData.mString = new zan_CString(*iSource.mData.mString);
}

bool zo_CAttributeValue::IsExternalOf(uint32_t iHandlerCode) const {
    int32_t id = 0;
    return IsExternal() && zo_CExtPtrHandlerRegistry::Instance().FindIdOf(iHandlerCode, id) && id == Kind();
}

int32_t zo_CAttributeValue::PrivIntegerOfOther() const {
    if (IsExternal())
        return kMissingInteger;
    if (Kind() == 2)
        return mData.mInt;
    if (Kind() != 3)
        return kMissingInteger;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The negated range test also catches NaN, and it has to precede the cast, which is undefined
    // for numbers out of range.
    const double r = std::nearbyint(mData.mDouble);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return kMissingInteger;
    return static_cast<int32_t>(r);
}

double zo_CAttributeValue::GetDoubleIfExtra(uint16_t iRequire) const {
    if (iRequire != 0 && !HasExtra())
        return kMissingDouble;
    return GetDouble();
}

bool zo_CAttributeValue::GetExtra(uint16_t& oExtra) const {
    oExtra = HasExtra() ? mExtra : 0;
    return HasExtra();
}

void zo_CAttributeValue::GetText(zan_CString& oText) const {
    if (IsExternal() || Kind() < 4 || Kind() > 15)
        oText.Clear();
    else if (Kind() == 4)
        oText = *mData.mString;
    else
        oText = zan_CString(mData.mChars, InlineLength(Kind()));
}

// Hands out the pointer while this value keeps owning the object. The kind is not checked here, so
// call it on external values.
void zo_CAttributeValue::GetExternal(zo_SExternalObject& oObject) const {
    oObject.handlerCode = zo_CExtPtrHandlerRegistry::Instance().GetCodeOf(Kind());
    oObject.object = mData.mObject;
}

void zo_CAttributeValue::Clear() {
    if (mFlags & kOwnsDataFlag)
        PrivReleaseData();
    mData.mBits = 0;
    mFlags = 0;
}

void zo_CAttributeValue::SetBoolean(bool iValue) {
    Clear();
    mData.mBool = iValue ? 1 : 0;
    mFlags = 1;
}

void zo_CAttributeValue::SetText(const zan_CString& iText) {
    const int32_t n = iText.GetLength();
    // An empty text is stored as the empty value.
    if (n == 0) {
        Clear();
        return;
    }
    if (n <= 8) {
        Clear();
        std::memcpy(mData.mChars, iText.CharAt(0), static_cast<size_t>(n));
        // The kind carries the length of an inline text: "abc" gets kind 10 and eight characters
        // get 15. No terminator is stored.
        mFlags = static_cast<uint16_t>(7 + n);
        return;
    }
    // A value with an extra word does not match and takes the path below, which drops that mark.
    if (mFlags == (kOwnsDataFlag | 4)) {
        *mData.mString = iText;
        return;
    }
    // Allocates before clearing, so a failure keeps the old value.
    auto text = std::make_unique<zan_CString>(iText);
    Clear();
    mData.mString = text.release();
    mFlags = kOwnsDataFlag | 4;
}

// Zero means no extra word; the payload and kind stay untouched.
void zo_CAttributeValue::SetExtra(uint16_t iExtra) {
    mExtra = iExtra;
    if (iExtra != 0)
        mFlags |= kHasExtraFlag;
    else
        mFlags &= ~kHasExtraFlag;
}

void zo_CAttributeValue::SetExternal(const zo_SExternalObject& iObject) {
    int32_t id = 0;
    // Checked before Clear, so on the exception the old value stays and the object is not taken
    // over.
    if (!zo_CExtPtrHandlerRegistry::Instance().FindIdOf(iObject.handlerCode, id) || id > kKindMask)
        throw std::invalid_argument("zo_CAttributeValue: no handler for the external object");
    Clear();
    mData.mObject = iObject.object;
    mFlags = static_cast<uint16_t>(id | kOwnsDataFlag | kExternalFlag);
}

bool zo_CAttributeValue::operator==(const zo_CAttributeValue& iOther) const {
    // Numbers compare by value across kinds, so integer 42 equals double 42.0; extra words are
    // ignored here and for texts.
    if (IsNumber())
        return iOther.IsNumber() && GetDouble() == iOther.GetDouble();
    if (IsString()) {
        if (!iOther.IsString())
            return false;
        zan_CString a;
        zan_CString b;
        GetText(a);
        iOther.GetText(b);
        return a == b;
    }
    if (mFlags != iOther.mFlags || (HasExtra() && mExtra != iOther.mExtra))
        return false;
    // Compares identity: two distinct objects with the same contents are unequal.
    if (IsExternal())
        return mData.mObject == iOther.mData.mObject;
    if (IsBoolean())
        return (mData.mBool != 0) == (iOther.mData.mBool != 0);
    return true;
}

void zo_CAttributeValue::WriteTo(zan_CWriteStream& iStream) const {
    iStream.WriteUInt16(mFlags);
    if (HasExtra())
        iStream.WriteUInt16(mExtra);
    const uint16_t k = Kind();
    if (k >= 7 && k <= 15) {
        if (k > 7)
            iStream.WriteBytes(mData.mChars, InlineLength(k));
        return;
    }
    if (IsExternal()) {
        zo_CExtPtrHandlerRegistry::Instance().GetHandler(k).WriteObject(iStream, mData.mObject);
        return;
    }
    switch (k) {
    case 1:
        iStream.WriteUInt8(mData.mBool);
        break;
    case 2:
        iStream.WriteInt32(mData.mInt);
        break;
    case 3:
        iStream.WriteDouble(mData.mDouble);
        break;
    case 4:
        mData.mString->WriteTo(iStream);
        break;
    default:
        break;
    }
}

void zo_CAttributeValue::ReadFrom(zan_CReadStream& iStream) {
    Clear();
    // The flags stay in a local until the payload is read, so a read that throws leaves an empty
    // value that owns nothing.
    const uint16_t flags = iStream.ReadUInt16();
    uint16_t extra = 0;
    if (flags & kHasExtraFlag)
        extra = iStream.ReadUInt16();
    const uint16_t k = flags & kKindMask;
    if (k >= 7 && k <= 15 && !(flags & (kOwnsDataFlag | kExternalFlag))) {
        if (k > 7)
            iStream.ReadBytes(mData.mChars, InlineLength(k));
        mFlags = flags;
        mExtra = extra;
        return;
    }
    if (flags & kExternalFlag) {
        auto& registry = zo_CExtPtrHandlerRegistry::Instance();
        if ((flags & ~(kKindMask | kHasExtraFlag)) != (kOwnsDataFlag | kExternalFlag) ||
            k >= registry.GetCount())
            throw zan_XFormatError("zo_CAttributeValue: bad external value");
        mData.mObject = registry.GetHandler(k).ReadObject(iStream);
        mFlags = flags;
        mExtra = extra;
        return;
    }
    // The ownership flag and kind 4 have to come together: a string without the flag would not be
    // released, and the flag on another kind would claim data that is not there.
    if ((flags & kOwnsDataFlag) ? (flags & ~kHasExtraFlag) != (kOwnsDataFlag | 4) : k == 4)
        throw zan_XFormatError("zo_CAttributeValue: bad string value");
    switch (k) {
    case 0:
        break;
    case 1:
        mData.mBool = iStream.ReadUInt8();
        break;
    case 2:
        mData.mInt = iStream.ReadInt32();
        break;
    case 3:
        mData.mDouble = iStream.ReadDouble();
        break;
    case 4: {
        // The smart pointer frees the string if reading it throws.
        auto text = std::make_unique<zan_CString>();
        text->ReadFrom(iStream);
        mData.mString = text.release();
        break;
    }
    default:
        // Other kinds read no payload and leave the value empty, without their extra word.
        return;
    }
    mFlags = flags;
    mExtra = extra;
}

// Has to match what WriteTo emits: "abc" without an extra word takes 2 + 3 = 5 bytes, a double
// with one 4 + 8 = 12.
int32_t zo_CAttributeValue::GetStreamedSize() const {
    int32_t size = HasExtra() ? 4 : 2;
    const uint16_t k = Kind();
    if (k >= 7 && k <= 15)
        return size + InlineLength(k);
    if (IsExternal())
        return size + zo_CExtPtrHandlerRegistry::Instance().GetHandler(k).GetStreamedSize(mData.mObject);
    switch (k) {
    case 1:
        return size + 1;
    case 2:
        return size + 4;
    case 3:
        return size + 8;
    case 4:
        return size + mData.mString->GetStreamedSize();
    default:
        return size;
    }
}

zan_CWriteStream& operator<<(zan_CWriteStream& iStream, const zo_CAttributeValue& iValue) {
    iValue.WriteTo(iStream);
    return iStream;
}

zan_CReadStream& operator>>(zan_CReadStream& iStream, zo_CAttributeValue& iValue) {
    iValue.ReadFrom(iStream);
    return iStream;
}
