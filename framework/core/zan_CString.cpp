// zan_CString: the framework's reference-counted, copy-on-write byte string.
#include "zan_CString.h"

#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

namespace {

/// The cut position at or before iPosition that does not fall inside a well-formed UTF-8 sequence.
/// Invalid sequences are cut where asked: the bytes are then not UTF-8 and no boundary can be kept.
std::int32_t PrivUtf8Cut(const char* iData, std::int32_t iPosition) noexcept {
    if (iPosition <= 0) {
        return iPosition;
    }
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (!isContinuation(iData[iPosition])) {
        return iPosition;
    }
    std::int32_t lead = iPosition;
    while (lead > 0 && iPosition - lead < 3 && isContinuation(iData[lead])) {
        --lead;
    }
    const auto byte = static_cast<unsigned char>(iData[lead]);
    std::int32_t sequence = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
        sequence = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        sequence = 3;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        sequence = 4;
    }
    return lead + sequence > iPosition ? lead : iPosition;
}

std::int32_t PrivCheckedLength(std::size_t iLength) {
    if (iLength > static_cast<std::size_t>(zan_CString::kMaxLength)) {
        throw std::length_error("zan_CString: text too long");
    }
    return static_cast<std::int32_t>(iLength);
}

} // namespace

zan_CString::SRep* zan_CString::PrivEmptyRep() noexcept {
    // Header plus the terminating NUL; never counted, never freed.
    struct SEmpty {
        SRep mRep{{0}, 0, 0, true};
        char mNul = 0;
    };
    static SEmpty sEmpty;
    return &sEmpty.mRep;
}

zan_CString::SRep* zan_CString::PrivNewRep(std::int32_t iCapacity) {
    void* block = ::operator new(sizeof(SRep) + static_cast<std::size_t>(iCapacity) + 1);
    SRep* rep = new (block) SRep{{1}, 0, iCapacity, true};
    rep->Data()[0] = 0;
    return rep;
}

void zan_CString::PrivRelease(SRep* iRep) noexcept {
    if (iRep == PrivEmptyRep()) {
        return;
    }
    if (iRep->mRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        iRep->~SRep();
        ::operator delete(iRep);
    }
}

zan_CString::SRep* zan_CString::PrivShare(SRep* iRep) {
    if (iRep == PrivEmptyRep()) {
        return iRep;
    }
    if (!iRep->mShareable) {
        SRep* copy = PrivNewRep(iRep->mLength);
        std::memcpy(copy->Data(), iRep->Data(), static_cast<std::size_t>(iRep->mLength) + 1);
        copy->mLength = iRep->mLength;
        return copy;
    }
    iRep->mRefs.fetch_add(1, std::memory_order_relaxed);
    return iRep;
}

void zan_CString::PrivMakeUnique(std::int32_t iCapacity) {
    const std::int32_t length = mRep->mLength;
    const bool own = mRep != PrivEmptyRep() && mRep->mRefs.load(std::memory_order_acquire) == 1;
    std::int32_t capacity = std::max(iCapacity, length);
    if (own) {
        if (mRep->mCapacity >= capacity) {
            mRep->mShareable = true;
            return;
        }
        // Growing our own buffer: at least double, so that appending byte by byte stays linear.
        capacity = std::max(capacity, mRep->mCapacity > kMaxLength / 2 ? kMaxLength : mRep->mCapacity * 2);
    }
    SRep* rep = PrivNewRep(capacity);
    std::memcpy(rep->Data(), mRep->Data(), static_cast<std::size_t>(length) + 1);
    rep->mLength = length;
    PrivRelease(mRep);
    mRep = rep;
}

void zan_CString::PrivAppend(const char* iData, std::int32_t iCount) {
    if (iCount <= 0) {
        return;
    }
    const std::int32_t length = mRep->mLength;
    if (iCount > kMaxLength - length) {
        throw std::length_error("zan_CString: text too long");
    }
    // The source may lie inside this string's own bytes, which a reallocation would free.
    const bool inside = iData >= mRep->Data() && iData < mRep->Data() + length;
    const std::int32_t offset = inside ? static_cast<std::int32_t>(iData - mRep->Data()) : 0;
    PrivMakeUnique(length + iCount);
    if (inside) {
        iData = mRep->Data() + offset;
    }
    std::memmove(mRep->Data() + length, iData, static_cast<std::size_t>(iCount));
    mRep->mLength = length + iCount;
    mRep->Data()[mRep->mLength] = 0;
}

zan_CString::zan_CString() noexcept : mRep(PrivEmptyRep()) {}

zan_CString::zan_CString(const zan_CString& iOther) : mRep(PrivShare(iOther.mRep)) {}

zan_CString::zan_CString(zan_CString&& iOther) noexcept : mRep(iOther.mRep) {
    iOther.mRep = PrivEmptyRep();
}

zan_CString::zan_CString(const std::string& iText) : zan_CString(std::string_view(iText)) {}

zan_CString::zan_CString(std::string_view iText) : mRep(PrivEmptyRep()) {
    PrivAppend(iText.data(), PrivCheckedLength(iText.size()));
}

zan_CString::zan_CString(const char* iText) : mRep(PrivEmptyRep()) {
    if (iText != nullptr) {
        PrivAppend(iText, PrivCheckedLength(std::strlen(iText)));
    }
}

zan_CString::zan_CString(const char* iText, std::int32_t iCount) : mRep(PrivEmptyRep()) {
    Append(iText, iCount);
}

zan_CString::zan_CString(char iChar) : mRep(PrivEmptyRep()) {
    PrivAppend(&iChar, 1);
}

zan_CString::~zan_CString() {
    PrivRelease(mRep);
}

zan_CString& zan_CString::operator=(const zan_CString& iOther) {
    if (mRep != iOther.mRep) {
        SRep* rep = PrivShare(iOther.mRep);
        PrivRelease(mRep);
        mRep = rep;
    }
    return *this;
}

zan_CString& zan_CString::operator=(zan_CString&& iOther) noexcept {
    if (this != &iOther) {
        PrivRelease(mRep);
        mRep = iOther.mRep;
        iOther.mRep = PrivEmptyRep();
    }
    return *this;
}

zan_CString& zan_CString::operator=(const std::string& iText) {
    AssignBytes(iText.data(), PrivCheckedLength(iText.size()));
    return *this;
}

zan_CString& zan_CString::operator=(const char* iText) {
    if (iText == nullptr || *iText == 0) {
        Clear();
    } else {
        AssignBytes(iText, PrivCheckedLength(std::strlen(iText)));
    }
    return *this;
}

void zan_CString::Assign(const char* iText, std::int32_t iCount) {
    if (iText == nullptr || *iText == 0) {
        Clear();
    } else {
        AssignBytes(iText, iCount);
    }
}

void zan_CString::AssignBytes(const void* iData, std::int32_t iCount) {
    const char* data = static_cast<const char*>(iData);
    if (iCount <= 0) {
        Clear();
        return;
    }
    if (data >= mRep->Data() && data <= mRep->Data() + mRep->mLength) {
        // Taking part of our own bytes: go through a copy so that the source survives.
        zan_CString copy;
        copy.PrivAppend(data, iCount);
        *this = std::move(copy);
        return;
    }
    if (mRep != PrivEmptyRep() && mRep->mRefs.load(std::memory_order_acquire) == 1 &&
        mRep->mCapacity >= iCount) {
        mRep->mLength = 0;
        mRep->mShareable = true;
    } else {
        PrivRelease(mRep);
        mRep = PrivEmptyRep();
    }
    PrivAppend(data, iCount);
}

void zan_CString::AssignSubstring(const zan_CString& iOther, std::int32_t iPosition, std::int32_t iCount) {
    if (iPosition < 0 || iPosition > iOther.GetLength()) {
        throw std::out_of_range("zan_CString: position out of range");
    }
    const std::int32_t count = std::clamp(iCount, 0, iOther.GetLength() - iPosition);
    if (iPosition == 0 && count == iOther.GetLength()) {
        *this = iOther;
    } else {
        AssignBytes(iOther.CStr() + iPosition, count);
    }
}

void zan_CString::CopySubstringTo(std::int32_t iPosition, std::int32_t iCount, zan_CString& oTarget) const {
    if (iCount == 0) {
        oTarget.Clear();
    } else {
        oTarget.AssignSubstring(*this, iPosition, iCount);
    }
}

char* zan_CString::PrivMutableData() {
    PrivMakeUnique(mRep->mLength);
    return mRep->Data();
}

char* zan_CString::MutableCharAt(std::int32_t iIndex) {
    if (mRep != PrivEmptyRep()) {
        PrivMakeUnique(mRep->mLength);
        mRep->mShareable = false;
    }
    return mRep->Data() + iIndex;
}

std::int32_t zan_CString::Find(char iChar, std::int32_t iStart) const noexcept {
    if (iStart < 0) {
        iStart = 0;
    }
    if (iStart >= mRep->mLength) {
        return -1;
    }
    const void* hit =
        std::memchr(mRep->Data() + iStart, iChar, static_cast<std::size_t>(mRep->mLength - iStart));
    return hit == nullptr ? -1 : static_cast<std::int32_t>(static_cast<const char*>(hit) - mRep->Data());
}

bool operator==(const zan_CString& a, const zan_CString& b) noexcept {
    return a.mRep == b.mRep || a.View() == b.View();
}

bool operator<(const zan_CString& a, const zan_CString& b) noexcept {
    // string_view compares through char_traits<char>, which orders bytes as unsigned char.
    return a.View() < b.View();
}

void zan_CString::Clear() noexcept {
    if (mRep->mLength == 0) {
        return;
    }
    if (mRep->mRefs.load(std::memory_order_acquire) == 1) {
        mRep->mLength = 0;
        mRep->Data()[0] = 0;
        mRep->mShareable = true;
    } else {
        PrivRelease(mRep);
        mRep = PrivEmptyRep();
    }
}

void zan_CString::Append(const zan_CString& iOther) {
    if (IsEmpty()) {
        *this = iOther;
    } else {
        PrivAppend(iOther.CStr(), iOther.GetLength());
    }
}

void zan_CString::Append(const char* iText) {
    if (iText != nullptr) {
        PrivAppend(iText, PrivCheckedLength(std::strlen(iText)));
    }
}

void zan_CString::Append(const char* iText, std::int32_t iCount) {
    if (iText == nullptr || iCount <= 0) {
        return;
    }
    const auto length = static_cast<std::int32_t>(strnlen(iText, static_cast<std::size_t>(iCount)));
    PrivAppend(iText, PrivUtf8Cut(iText, length));
}

void zan_CString::Append(char iChar) {
    PrivAppend(&iChar, 1);
}

void zan_CString::AppendBytes(const void* iData, std::int32_t iCount) {
    PrivAppend(static_cast<const char*>(iData), iCount);
}

void zan_CString::Reserve(std::int32_t iCapacity) {
    if (iCapacity > kMaxLength) {
        throw std::length_error("zan_CString: text too long");
    }
    if (iCapacity > mRep->mCapacity) {
        const std::int32_t length = mRep->mLength;
        SRep* rep = PrivNewRep(iCapacity);
        std::memcpy(rep->Data(), mRep->Data(), static_cast<std::size_t>(length) + 1);
        rep->mLength = length;
        PrivRelease(mRep);
        mRep = rep;
    }
}

void zan_CString::Truncate(std::int32_t iPosition) {
    if (static_cast<std::uint32_t>(iPosition) >= static_cast<std::uint32_t>(mRep->mLength)) {
        return;
    }
    const std::int32_t cut = PrivUtf8Cut(mRep->Data(), iPosition);
    if (cut == 0) {
        Clear();
        return;
    }
    PrivMakeUnique(mRep->mLength);
    mRep->mLength = cut;
    mRep->Data()[cut] = 0;
}

void zan_CString::CopyToCText(char* oBuffer) const noexcept {
    std::memcpy(oBuffer, mRep->Data(), static_cast<std::size_t>(mRep->mLength));
    oBuffer[mRep->mLength] = 0;
}

void zan_CString::CopySubstringToCText(std::int32_t iPosition, std::int32_t iCount,
                                       char* oBuffer) const noexcept {
    if (iCount > 0) {
        std::memcpy(oBuffer, mRep->Data() + iPosition, static_cast<std::size_t>(iCount));
    }
    oBuffer[iCount < 0 ? 0 : iCount] = 0;
}

void zan_CString::WriteTo(zan_CWriteStream& ioStream) const {
    const std::int32_t length = mRep->mLength;
    if (length < 127) {
        ioStream.WriteUInt8(static_cast<std::uint8_t>(length));
    } else {
        ioStream.WriteUInt8(127);
        ioStream.WriteInt32(length);
    }
    WriteChars(ioStream);
}

void zan_CString::ReadFrom(zan_CReadStream& ioStream) {
    Clear();
    ioStream.CheckReadable(1);
    std::uint8_t lead = ioStream.ReadUInt8();
    if (lead >= 128) {
        // Never written: such a lead byte counts by its low seven bits and brings one unused byte.
        lead &= 0x7F;
        ioStream.CheckReadable(1);
        (void)ioStream.ReadUInt8();
    }
    std::int32_t length = lead;
    if (lead == 127) {
        ioStream.CheckReadable(4);
        length = ioStream.ReadInt32();
    }
    if (length <= 0) {
        return;
    }
    ioStream.CheckReadable(length);
    zan_CString text;
    text.Reserve(length);
    ioStream.ReadBytes(text.mRep->Data(), length);
    text.mRep->mLength = length;
    text.mRep->Data()[length] = 0;
    *this = std::move(text);
}

void zan_CString::WriteChars(zan_CWriteStream& ioStream) const {
    if (mRep->mLength > 0) {
        ioStream.WriteBytes(mRep->Data(), mRep->mLength);
    }
}

zan_CWriteStream& operator<<(zan_CWriteStream& ioStream, const zan_CString& iString) {
    iString.WriteTo(ioStream);
    return ioStream;
}

zan_CReadStream& operator>>(zan_CReadStream& ioStream, zan_CString& oString) {
    oString.ReadFrom(ioStream);
    return ioStream;
}

void PrintTo(const zan_CString& iString, std::ostream* oStream) {
    static const char kHex[] = "0123456789ABCDEF";
    *oStream << '\'';
    for (char c : iString.View()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '\\' && c != '\'') {
            *oStream << c;
        } else {
            *oStream << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    *oStream << '\'';
}
