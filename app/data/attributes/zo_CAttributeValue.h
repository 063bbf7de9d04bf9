// The one value type of the data model: empty, boolean, integer, double, text or external object.
#pragma once

#include "framework/core/zan_CString.h"

#include <bit>
#include <cstdint>

class zan_CReadStream;
class zan_CWriteStream;

/** An external object held by a value: its handler's code and the object. */
struct zo_SExternalObject {
    uint32_t handlerCode = 0;
    void* object = nullptr;
};

/**
 * A small fixed-size tagged value, copied by value everywhere. Texts of up to eight characters live
 * inside the value; longer ones in a heap text that copies share (counted; the last one frees it).
 * External objects are owned and handled by the handler whose id is the value's kind: a copy holds the
 * handler's clone. Errors are doubles whose NaN payload carries a code.
 */
class zo_CAttributeValue {
public:
    static constexpr uint16_t kKindMask = 0x0FFF;
    static constexpr uint16_t kHasExtraFlag = 0x1000;
    static constexpr uint16_t kOwnsDataFlag = 0x2000;
    static constexpr uint16_t kExternalFlag = 0x4000;
    static constexpr int32_t kMissingInteger = INT32_MIN;
    static constexpr double kMissingDouble = std::bit_cast<double>(uint64_t{0x7FFFFFFFE0000000});

    zo_CAttributeValue() { mData.mBits = 0; }
    zo_CAttributeValue(const zo_CAttributeValue& iOther)
        : mData(iOther.mData), mFlags(iOther.mFlags), mExtra(iOther.mExtra) {
        if (mFlags & kOwnsDataFlag)
            PrivTakeReference();
    }
    zo_CAttributeValue& operator=(const zo_CAttributeValue& iOther) {
        if (iOther.mFlags & kOwnsDataFlag) {
            PrivAssignOwned(iOther);
            return *this;
        }
        if (mFlags & kOwnsDataFlag)
            PrivReleaseData();
        mData = iOther.mData;
        mFlags = iOther.mFlags;
        mExtra = iOther.mExtra;
        return *this;
    }
    /** Takes over the other's data; the other is left empty. Columns grow by moves, not by deep copies. */
    zo_CAttributeValue(zo_CAttributeValue&& ioOther) noexcept
        : mData(ioOther.mData), mFlags(ioOther.mFlags), mExtra(ioOther.mExtra) {
        ioOther.mData.mBits = 0;
        ioOther.mFlags = 0;
        ioOther.mExtra = 0;
    }
    zo_CAttributeValue& operator=(zo_CAttributeValue&& ioOther) noexcept {
        if (this != &ioOther) {
            if (mFlags & kOwnsDataFlag)
                PrivReleaseData();
            mData = ioOther.mData;
            mFlags = ioOther.mFlags;
            mExtra = ioOther.mExtra;
            ioOther.mData.mBits = 0;
            ioOther.mFlags = 0;
            ioOther.mExtra = 0;
        }
        return *this;
    }
    ~zo_CAttributeValue() {
        if (mFlags & kOwnsDataFlag)
            PrivReleaseData();
    }

    [[nodiscard]] bool IsEmpty() const { return mFlags == 0; }
    [[nodiscard]] bool IsBoolean() const { return mFlags == 1; }
    [[nodiscard]] bool IsNumber() const { return Kind() == 2 || Kind() == 3; }
    [[nodiscard]] bool IsString() const { return Kind() >= 4 && Kind() <= 15 && !(mFlags & kExternalFlag); }
    [[nodiscard]] bool IsReserved() const { return Kind() == 6 && !(mFlags & kExternalFlag); }
    [[nodiscard]] bool IsExternal() const { return (mFlags & kExternalFlag) != 0; }
    /** External, and of the handler registered for the code; false for a code never registered. */
    [[nodiscard]] bool IsExternalOf(uint32_t iHandlerCode) const;
    [[nodiscard]] bool HasExtra() const { return (mFlags & kHasExtraFlag) != 0; }

    [[nodiscard]] bool GetBoolean() const { return Kind() == 1 && !IsExternal() && mData.mBool != 0; }
    [[nodiscard]] double GetDouble() const {
        const uint16_t kind = mFlags & (kKindMask | kExternalFlag);
        return kind == 3 ? mData.mDouble : kind == 2 ? mData.mInt : kMissingDouble;
    }
    /** Integers as they are; doubles rounded to nearest, ties to even; anything else kMissingInteger. */
    [[nodiscard]] int32_t GetInteger() const {
        return (mFlags & (kKindMask | kExternalFlag)) == 2 ? mData.mInt : PrivIntegerOfOther();
    }
    [[nodiscard]] double GetDoubleIfExtra(uint16_t iRequire) const;
    bool GetExtra(uint16_t& oExtra) const;
    /** Heap or inline text; any other kind clears the output. */
    void GetText(zan_CString& oText) const;
    /** Only for external values; the value keeps ownership. */
    void GetExternal(zo_SExternalObject& oObject) const;
    [[nodiscard]] static int InlineLength(uint16_t iKind) { return iKind - 7; }
    [[nodiscard]] uint16_t GetFlagWord() const { return mFlags; }
    [[nodiscard]] uint16_t GetExtraWord() const { return HasExtra() ? mExtra : 0; }

    void Clear();
    void SetBoolean(bool iValue);
    void SetInteger(int32_t iValue) {
        if (mFlags & kOwnsDataFlag)
            PrivReleaseData();
        mData.mBits = 0;
        mData.mInt = iValue;
        PrivSetFlags((mFlags & kHasExtraFlag) | 2);
    }
    void SetDouble(double iValue) {
        if (mFlags & kOwnsDataFlag)
            PrivReleaseData();
        mData.mDouble = iValue;
        PrivSetFlags((mFlags & kHasExtraFlag) | 3);
    }
    /** The empty text clears; up to 8 characters inline; longer text on the heap. */
    void SetText(const zan_CString& iText);
    void SetExtra(uint16_t iExtra);
    /** Takes ownership of the object; the code must be registered. */
    void SetExternal(const zo_SExternalObject& iObject);

    /** Numbers by double (NaN equals nothing), texts exactly, others by flag word and content. */
    [[nodiscard]] bool operator==(const zo_CAttributeValue& iOther) const;
    /** Alike in every way a reader can tell: flag word, extra word, and the number's bits, the text, or
     * the external object itself. */
    [[nodiscard]] bool IsSameAs(const zo_CAttributeValue& iOther) const;
    /** Whether both hold the same flag word, extra word and data word, which makes them IsSameAs each
     * other; values alike in every other way may still differ here. */
    [[nodiscard]] bool IsSameWordsAs(const zo_CAttributeValue& iOther) const {
        return mFlags == iOther.mFlags && mExtra == iOther.mExtra && mData.mBits == iOther.mData.mBits;
    }

    void WriteTo(zan_CWriteStream& iStream) const;
    /** Replaces the value by the one read; flag words no writer makes raise zan_XFormatError. */
    void ReadFrom(zan_CReadStream& iStream);
    [[nodiscard]] int32_t GetStreamedSize() const;

private:
    struct SSharedText;

    [[nodiscard]] uint16_t Kind() const { return mFlags & kKindMask; }
    void PrivReleaseData();
    /** Makes the data, copied bit for bit from another value, a reference of this value's own. */
    void PrivTakeReference();
    void PrivAssignOwned(const zo_CAttributeValue& iOther);
    /** GetInteger of anything but a plain integer. */
    [[nodiscard]] int32_t PrivIntegerOfOther() const;
    /** Stores the flags only when they change: a value refilled with numbers of one kind, case after case,
     * then makes no chain of stores and loads of its flags from one case to the next. */
    void PrivSetFlags(uint16_t iFlags) {
        if (mFlags != iFlags)
            mFlags = iFlags;
    }

    union {
        uint64_t mBits;
        uint8_t mBool;
        int32_t mInt;
        double mDouble;
        SSharedText* mText;
        void* mObject;
        char mChars[8];
    } mData;
    uint16_t mFlags = 0;
    uint16_t mExtra = 0;
};

/** Column entries are alike as IsSameAs says (see zo_LCaseEntries). The same words are the same value of
 * any kind, told without a call: the constant entry a new case is compared with is mostly that. */
[[nodiscard]] inline bool zo_AreSameEntries(const zo_CAttributeValue& iA, const zo_CAttributeValue& iB) {
    return iA.IsSameWordsAs(iB) || iA.IsSameAs(iB);
}

zan_CWriteStream& operator<<(zan_CWriteStream& iStream, const zo_CAttributeValue& iValue);
zan_CReadStream& operator>>(zan_CReadStream& iStream, zo_CAttributeValue& iValue);
