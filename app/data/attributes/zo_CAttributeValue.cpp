// The one value type of the data model: empty, boolean, integer, double, text or external object.
#include "zo_CAttributeValue.h"

#include "app/data/appearance/zo_CExtPtrHandlerRegistry.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

/// A heap text with the count of the values holding it; the count is atomic, so values on different
/// threads may share one.
struct zo_CAttributeValue::SSharedText {
    explicit SSharedText(const zan_CString& iText) : text(iText) {}
    zan_CString text;
    // Starts at one for the value that creates the text, which therefore stores the pointer
    // without taking another reference.
    std::atomic<int32_t> references{1};
};

void zo_CAttributeValue::PrivAssignOwned(const zo_CAttributeValue& iOther) {
    if (this == &iOther)
        return;
    if (!(mFlags & kOwnsDataFlag)) {
        // Nothing to let go of: take the reference in place, leaving this empty if that throws.
        mData = iOther.mData;
        mFlags = iOther.mFlags;
        mExtra = iOther.mExtra;
        try {
            PrivTakeReference();
        } catch (...) {
            // mData still holds the other value's pointer, for which no reference was taken;
            // wiping it together with the flags keeps this value from releasing it later.
            mData.mBits = 0;
            mFlags = 0;
            throw;
        }
        return;
    }
    // The new reference first: it may throw, and it may be the one this value already holds.
    zo_CAttributeValue copy(iOther);
    // If both values already hold one text with a count of 2, the copy raises it to 3 and this
    // release lowers it to 2. Releasing first could delete a text or object that is still needed.
    PrivReleaseData();
    mData = copy.mData;
    mFlags = copy.mFlags;
    mExtra = copy.mExtra;
    // With its flags zero the copy owns nothing, so its reference passes to this value instead of
    // being dropped.
    copy.mFlags = 0;
}

void zo_CAttributeValue::PrivReleaseData() {
    // The external flag is tested first because the kind of an external value is a handler id; an
    // id of 4 would otherwise be taken for a heap text.
    if (mFlags & kExternalFlag) {
        zo_CExtPtrHandlerRegistry::Instance().GetHandler(Kind()).DeleteObject(mData.mObject);
    } else if (Kind() == 4) {
        // fetch_sub returns the count before the decrement, so 1 means this was the last holder.
        // The acquire-release order makes the other holders' work on the text visible before it is
        // deleted.
        if (mData.mText->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete mData.mText;
    }
    mData.mBits = 0;
    // The kind bits stay, so callers have to set mFlags afterwards; a kind of 4 would otherwise
    // stand over a null pointer.
    mFlags &= ~(kOwnsDataFlag | kExternalFlag);
}

// Expects mData and mFlags to be copied from the source already. An external object is replaced by
// its own clone, while a text is shared by counting.
void zo_CAttributeValue::PrivTakeReference() {
    if (mFlags & kExternalFlag) {
        mData.mObject = zo_CExtPtrHandlerRegistry::Instance().GetHandler(Kind()).CloneObject(mData.mObject);
    } else if (Kind() == 4) {
        // Relaxed order is enough here: the source value holds a reference, so the count cannot
        // reach zero meanwhile.
        mData.mText->references.fetch_add(1, std::memory_order_relaxed);
    }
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
    const double r = std::nearbyint(mData.mDouble);
    // The range is tested after rounding, so 2147483647.2 still fits and 2147483647.8 does not.
    // The negated form also catches NaN, for which both comparisons are false.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return kMissingInteger;
    return static_cast<int32_t>(r);
}

double zo_CAttributeValue::GetDoubleIfExtra(uint16_t iRequire) const {
    // A non-zero iRequire only asks that some extra word is present; its value is not compared.
    if (iRequire != 0 && !HasExtra())
        return kMissingDouble;
    return GetDouble();
}

bool zo_CAttributeValue::GetExtra(uint16_t& oExtra) const {
    // mExtra may hold an old word while the flag is clear, so it counts only together with the
    // flag.
    oExtra = HasExtra() ? mExtra : 0;
    return HasExtra();
}

void zo_CAttributeValue::GetText(zan_CString& oText) const {
    if (IsExternal() || Kind() < 4 || Kind() > 15)
        oText.Clear();
    else if (Kind() == 4)
        oText = mData.mText->text;
    else
        oText = zan_CString(mData.mChars, InlineLength(Kind()));
}

void zo_CAttributeValue::GetExternal(zo_SExternalObject& oObject) const {
    oObject.handlerCode = zo_CExtPtrHandlerRegistry::Instance().GetCodeOf(Kind());
    // Handed out without a clone: the object still belongs to this value and goes when the value
    // releases it.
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
    // An empty text is stored as an empty value, not as a string of length zero.
    if (n == 0) {
        Clear();
        return;
    }
    if (n <= 8) {
        Clear();
        std::memcpy(mData.mChars, iText.CharAt(0), static_cast<size_t>(n));
        // The kind carries the length: "abc" gives 7 + 3 = 10, and a full eight characters give
        // 15.
        mFlags = static_cast<uint16_t>(7 + n);
        return;
    }
    // Only a text no other value shares changes in place.
    if ((mFlags & ~kHasExtraFlag) == (kOwnsDataFlag | 4) &&
        mData.mText->references.load(std::memory_order_acquire) == 1) {
        mData.mText->text = iText;
        // Drops the extra flag, as the other paths through Clear do, so a new text never keeps an
        // old extra word.
        mFlags = kOwnsDataFlag | 4;
        return;
    }
    // Allocated before Clear, so that a failed allocation leaves the old value intact.
    auto text = std::make_unique<SSharedText>(iText);
    Clear();
    mData.mText = text.release();
    mFlags = kOwnsDataFlag | 4;
}

void zo_CAttributeValue::SetExtra(uint16_t iExtra) {
    mExtra = iExtra;
    if (iExtra != 0)
        mFlags |= kHasExtraFlag;
    else
        mFlags &= ~kHasExtraFlag;
}

void zo_CAttributeValue::SetExternal(const zo_SExternalObject& iObject) {
    int32_t id = 0;
    // The id is stored in the kind bits, so one above kKindMask would spill into the flags. When
    // this throws, the value is unchanged and the object stays with the caller.
    if (!zo_CExtPtrHandlerRegistry::Instance().FindIdOf(iObject.handlerCode, id) || id > kKindMask)
        throw std::invalid_argument("zo_CAttributeValue: no handler for the external object");
    Clear();
    mData.mObject = iObject.object;
    mFlags = static_cast<uint16_t>(id | kOwnsDataFlag | kExternalFlag);
}

bool zo_CAttributeValue::operator==(const zo_CAttributeValue& iOther) const {
    // Numbers compare as doubles, so an integer 3 equals a double 3.0, and extra words play no
    // part.
    if (IsNumber())
        return iOther.IsNumber() && GetDouble() == iOther.GetDouble();
    if (IsString()) {
        if (!iOther.IsString())
            return false;
        // A shared or an inline text, as GetText gives it, compared where it lies.
        const auto inPlace = [](const zo_CAttributeValue& iValue) {
            return iValue.Kind() == 4 || InlineLength(iValue.Kind()) > 0;
        };
        const auto view = [](const zo_CAttributeValue& iValue) {
            if (iValue.Kind() == 4)
                return iValue.mData.mText->text.View();
            return std::string_view(iValue.mData.mChars, static_cast<size_t>(InlineLength(iValue.Kind())));
        };
        if (inPlace(*this) && inPlace(iOther))
            return view(*this) == view(iOther);
        zan_CString a;
        zan_CString b;
        GetText(a);
        iOther.GetText(b);
        return a == b;
    }
    // Equal flag words imply the same kind, so the payloads below can be compared directly.
    if (mFlags != iOther.mFlags || (HasExtra() && mExtra != iOther.mExtra))
        return false;
    // Objects compare by address, not by content; a clone at another address is unequal to its
    // source.
    if (IsExternal())
        return mData.mObject == iOther.mData.mObject;
    if (IsBoolean())
        return (mData.mBool != 0) == (iOther.mData.mBool != 0);
    return true;
}

bool zo_CAttributeValue::IsSameAs(const zo_CAttributeValue& iOther) const {
    // Stricter than operator==: kind and extra word must agree as well, so an integer 3 and a
    // double 3.0 differ here.
    if (mFlags != iOther.mFlags || GetExtraWord() != iOther.GetExtraWord())
        return false;
    if (IsEmpty())
        return true;
    if (IsExternal())
        return mData.mObject == iOther.mData.mObject;
    if (IsString()) {
        zan_CString a;
        zan_CString b;
        GetText(a);
        iOther.GetText(b);
        return a == b;
    }
    if (IsBoolean())
        return (mData.mBool != 0) == (iOther.mData.mBool != 0);
    if (Kind() == 2)
        return mData.mInt == iOther.mData.mInt;
    // Doubles compare bit by bit: a NaN is the same as its own copy, while 0.0 and -0.0 differ,
    // the reverse of operator==.
    return mData.mBits == iOther.mData.mBits;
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
        mData.mText->text.WriteTo(iStream);
        break;
    default:
        break;
    }
}

void zo_CAttributeValue::ReadFrom(zan_CReadStream& iStream) {
    // mFlags stays zero until the payload is complete, so a read that throws leaves an empty value
    // that owns nothing.
    Clear();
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
        // An external value must carry the owning flag and no unknown bits, and its id must have a
        // handler; this is checked before GetHandler is called with it.
        if ((flags & ~(kKindMask | kHasExtraFlag)) != (kOwnsDataFlag | kExternalFlag) ||
            k >= registry.GetCount())
            throw zan_XFormatError("zo_CAttributeValue: bad external value");
        mData.mObject = registry.GetHandler(k).ReadObject(iStream);
        mFlags = flags;
        mExtra = extra;
        return;
    }
    // Owned data that is not external has to be exactly a heap text, and a heap text has to be
    // owned. Without the flag Clear would not release it.
    if ((flags & kOwnsDataFlag) ? (flags & ~kHasExtraFlag) != (kOwnsDataFlag | 4) : k == 4)
        throw zan_XFormatError("zo_CAttributeValue: bad string value");
    switch (k) {
    case 0:
        break;
    case 1:
        // The byte is kept as read, which is why the comparisons test mBool against zero instead
        // of comparing bytes.
        mData.mBool = iStream.ReadUInt8();
        break;
    case 2:
        mData.mInt = iStream.ReadInt32();
        break;
    case 3:
        mData.mDouble = iStream.ReadDouble();
        break;
    case 4: {
        // Held by the unique pointer while reading, so a damaged stream does not leak the text.
        auto text = std::make_unique<SSharedText>(zan_CString());
        text->text.ReadFrom(iStream);
        mData.mText = text.release();
        break;
    }
    default:
        // Kinds without a known payload leave the value empty, extra word included.
        return;
    }
    mFlags = flags;
    mExtra = extra;
}

int32_t zo_CAttributeValue::GetStreamedSize() const {
    // Two bytes of flags, and two more for an extra word. A double with one takes 4 + 8 = 12
    // bytes, and "abc" without one takes 2 + 3 = 5. Has to change together with WriteTo.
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
        return size + mData.mText->text.GetStreamedSize();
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
