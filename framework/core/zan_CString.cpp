// zan_CString: the framework's reference-counted, copy-on-write byte string.
#include "zan_CString.h"

#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_XFormatError.h"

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
    // Looks at the first byte after the cut: if it does not continue a sequence, nothing is split
    // there.
    if (!isContinuation(iData[iPosition])) {
        return iPosition;
    }
    std::int32_t lead = iPosition;
    // A UTF-8 sequence has at most four bytes, so its lead byte lies at most three back.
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
    // The bytes E2 82 AC cut at 2 give lead 0 and sequence 3; 0 + 3 > 2, so the cut moves to 0.
    // With C3 A9 80 cut at 2 the sequence C3 A9 is already complete, so the stray 80 is cut off at
    // 2. Without a valid lead byte, sequence stays 0 and the cut stays where asked.
    return lead + sequence > iPosition ? lead : iPosition;
}

std::int32_t PrivCheckedLength(std::size_t iLength) {
    // Tested before narrowing, since a larger size could turn negative as a 32-bit count.
    if (iLength > static_cast<std::size_t>(zan_CString::kMaxLength)) {
        throw std::length_error("zan_CString: text too long");
    }
    return static_cast<std::int32_t>(iLength);
}

} // namespace

zan_CString::SRep* zan_CString::PrivNewRep(std::int32_t iCapacity) {
    // One block holds the header, iCapacity bytes and the ending zero. It starts with one
    // reference, which belongs to the caller.
    void* block = ::operator new(sizeof(SRep) + static_cast<std::size_t>(iCapacity) + 1);
    SRep* rep = new (block) SRep{{1}, 0, iCapacity, true};
    rep->Data()[0] = 0;
    return rep;
}

void zan_CString::PrivRelease(SRep* iRep) noexcept {
    // Whoever drops the last reference frees the block. The acquire-release order makes writes
    // done by earlier holders on other threads complete before that.
    if (iRep->mRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        iRep->~SRep();
        ::operator delete(iRep);
    }
}

// Overwrites whatever the storage held without releasing it, so an older representation must be
// released first or it leaks.
void zan_CString::PrivSetRep(SRep* iRep) noexcept {
    std::memcpy(mStorage, &iRep, sizeof iRep);
    mStorage[kTagIndex] = kSharedTag;
}

void zan_CString::PrivSetInlineEmpty() noexcept {
    std::memset(mStorage, 0, sizeof mStorage);
    mStorage[kTagIndex] = static_cast<char>(kInlineCapacity);
}

void zan_CString::PrivReset() noexcept {
    if (PrivIsShared()) {
        PrivRelease(PrivRep());
    }
    PrivSetInlineEmpty();
}

// Sets the length and the ending zero only. The bytes must belong to this string alone and have
// room for iLength, so callers go through PrivPrepareWrite first; otherwise strings sharing the
// representation would change too.
void zan_CString::PrivSetLength(std::int32_t iLength) noexcept {
    if (PrivIsShared()) {
        SRep* rep = PrivRep();
        rep->mLength = iLength;
        rep->Data()[iLength] = 0;
    } else {
        mStorage[iLength] = 0;
        // The tag holds the room left, not the length, so a full inline text has the tag 0.
        mStorage[kTagIndex] = static_cast<char>(kInlineCapacity - iLength);
    }
}

std::int32_t zan_CString::PrivCapacity() const noexcept {
    return PrivIsShared() ? PrivRep()->mCapacity : kInlineCapacity;
}

// Gives bytes that this string alone holds, with room for iCapacity and the present text kept. The
// length does not change: the caller writes and then calls PrivSetLength.
char* zan_CString::PrivPrepareLargerWrite(std::int32_t iCapacity) {
    const std::int32_t length = GetLength();
    // At least the present length, so that the copies below fit even when less is asked.
    std::int32_t capacity = std::max(iCapacity, length);
    if (!PrivIsShared()) {
        // An inline text holds at most kInlineCapacity bytes, so the room asked is larger. A new
        // representation holds the empty text already.
        SRep* rep = PrivNewRep(capacity);
        if (length > 0) {
            std::memcpy(rep->Data(), mStorage, static_cast<std::size_t>(length) + 1);
            rep->mLength = length;
        }
        PrivSetRep(rep);
        return rep->Data();
    }
    SRep* rep = PrivRep();
    // With a count of 1 no other string sees these bytes, so they may be changed in place.
    const bool own = rep->mRefs.load(std::memory_order_acquire) == 1;
    if (own) {
        if (rep->mCapacity >= capacity) {
            // From here copies may share the buffer again, so a pointer taken earlier from
            // MutableCharAt must not be used any more.
            rep->mShareable = true;
            return rep->Data();
        }
        // Growing our own buffer: at least double, so that appending byte by byte stays linear.
        capacity = std::max(capacity, rep->mCapacity > kMaxLength / 2 ? kMaxLength : rep->mCapacity * 2);
    }
    // An own buffer of 100 bytes asked for 101 becomes one of 200, while one shared with others is
    // copied at just the size needed. If this allocation throws, the string is still unchanged.
    // The old block is released after the copy because that may free it.
    SRep* fresh = PrivNewRep(capacity);
    std::memcpy(fresh->Data(), rep->Data(), static_cast<std::size_t>(length) + 1);
    fresh->mLength = length;
    PrivRelease(rep);
    PrivSetRep(fresh);
    return fresh->Data();
}

void zan_CString::PrivAppend(const char* iData, std::int32_t iCount) {
    if (iCount <= 0) {
        return;
    }
    const std::int32_t length = GetLength();
    // Written as a subtraction because length + iCount could overflow.
    if (iCount > kMaxLength - length) {
        throw std::length_error("zan_CString: text too long");
    }
    // The source may lie inside this string's own bytes, which making room may move.
    const char* own = CStr();
    const bool inside = iData >= own && iData < own + length;
    const std::ptrdiff_t offset = inside ? iData - own : 0;
    char* bytes = PrivPrepareWrite(length + iCount);
    // The old bytes may be freed or overwritten by now, so the source is found again by its
    // offset: appending from byte 2 of the own text reads from byte 2 of the new bytes.
    if (inside) {
        iData = bytes + offset;
    }
    std::memmove(bytes + length, iData, static_cast<std::size_t>(iCount));
    PrivSetLength(length + iCount);
}

char* zan_CString::PrivMutableData() {
    // Asking for no more than the present length is enough to part from other holders; callers may
    // change bytes but not the length.
    return PrivPrepareWrite(GetLength());
}

zan_CString::zan_CString() noexcept {
    PrivSetInlineEmpty();
}

zan_CString::zan_CString(const zan_CString& iOther) {
    // A pointer from MutableCharAt may still write into this representation, so its bytes are
    // copied; sharing would let such a write change the copy as well.
    if (iOther.PrivIsShared() && !iOther.PrivRep()->mShareable) {
        PrivSetInlineEmpty();
        PrivAppend(iOther.CStr(), iOther.GetLength());
        return;
    }
    std::memcpy(mStorage, iOther.mStorage, sizeof mStorage);
    if (PrivIsShared()) {
        // Relaxed is enough for adding: iOther's own reference keeps the block alive meanwhile.
        PrivRep()->mRefs.fetch_add(1, std::memory_order_relaxed);
    }
}

zan_CString::zan_CString(zan_CString&& iOther) noexcept {
    std::memcpy(mStorage, iOther.mStorage, sizeof mStorage);
    // The reference moves over without being counted. If iOther kept the pointer, both strings
    // would release it.
    iOther.PrivSetInlineEmpty();
}

zan_CString::zan_CString(const std::string& iText) : zan_CString(std::string_view(iText)) {}

zan_CString::zan_CString(std::string_view iText) : zan_CString() {
    PrivAppend(iText.data(), PrivCheckedLength(iText.size()));
}

zan_CString::zan_CString(const char* iText) : zan_CString() {
    if (iText != nullptr) {
        PrivAppend(iText, PrivCheckedLength(std::strlen(iText)));
    }
}

zan_CString::zan_CString(const char* iText, std::int32_t iCount) : zan_CString() {
    // Goes through Append for its rules: null gives the empty text, a zero byte ends it and no
    // UTF-8 sequence is split.
    Append(iText, iCount);
}

zan_CString::zan_CString(char iChar) : zan_CString() {
    PrivAppend(&iChar, 1);
}

zan_CString::~zan_CString() {
    if (PrivIsShared()) {
        PrivRelease(PrivRep());
    }
}

zan_CString& zan_CString::operator=(const zan_CString& iOther) {
    if (this != &iOther) {
        // Copied first, so that a failed allocation leaves this string as it was.
        zan_CString copy(iOther);
        *this = std::move(copy);
    }
    return *this;
}

zan_CString& zan_CString::operator=(zan_CString&& iOther) noexcept {
    if (this != &iOther) {
        if (PrivIsShared()) {
            // Also right when both share one representation: the count falls from 2 to 1, and that
            // one is the reference taken over next.
            PrivRelease(PrivRep());
        }
        std::memcpy(mStorage, iOther.mStorage, sizeof mStorage);
        iOther.PrivSetInlineEmpty();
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
    // Only a zero in the first byte empties the text. Later zeros are kept, as AssignBytes takes
    // all iCount bytes as they are.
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
    const char* own = CStr();
    // Clearing first would overwrite or free the source. Taking 3 bytes from byte 2 of the own
    // text "abcdef" gives "cde".
    if (data >= own && data <= own + GetLength()) {
        // Taking part of our own bytes: go through a copy so that the source survives.
        zan_CString copy;
        copy.PrivAppend(data, iCount);
        *this = std::move(copy);
        return;
    }
    // An own buffer survives Clear, so a text that fits is put in without allocating.
    Clear();
    PrivAppend(data, iCount);
}

void zan_CString::AssignSubstring(const zan_CString& iOther, std::int32_t iPosition, std::int32_t iCount) {
    if (iPosition < 0 || iPosition > iOther.GetLength()) {
        throw std::out_of_range("zan_CString: position out of range");
    }
    // In a text of 10 bytes, position 7 with count 5 takes 3 bytes; a negative count takes none.
    const std::int32_t count = std::clamp(iCount, 0, iOther.GetLength() - iPosition);
    // The whole text can share iOther's representation instead of being copied byte by byte.
    if (iPosition == 0 && count == iOther.GetLength()) {
        *this = iOther;
    } else {
        AssignBytes(iOther.CStr() + iPosition, count);
    }
}

void zan_CString::CopySubstringTo(std::int32_t iPosition, std::int32_t iCount, zan_CString& oTarget) const {
    // A count of 0 empties the target without testing the position, which AssignSubstring would
    // do.
    if (iCount == 0) {
        oTarget.Clear();
    } else {
        oTarget.AssignSubstring(*this, iPosition, iCount);
    }
}

char* zan_CString::MutableCharAt(std::int32_t iIndex) {
    char* bytes = PrivPrepareWrite(GetLength());
    // Marked after PrivPrepareWrite, which sets the flag back to true. Inline text needs no mark
    // because a copy has its own bytes. The index is not tested.
    if (PrivIsShared()) {
        PrivRep()->mShareable = false;
    }
    return bytes + iIndex;
}

std::int32_t zan_CString::Find(char iChar, std::int32_t iStart) const noexcept {
    const std::int32_t length = GetLength();
    if (iStart < 0) {
        iStart = 0;
    }
    if (iStart >= length) {
        return -1;
    }
    const char* bytes = CStr();
    const void* hit = std::memchr(bytes + iStart, iChar, static_cast<std::size_t>(length - iStart));
    // Counted from the start of the text, not from iStart: looking for 'a' from 2 on in "banana"
    // gives 3.
    return hit == nullptr ? -1 : static_cast<std::int32_t>(static_cast<const char*>(hit) - bytes);
}

bool operator==(const zan_CString& a, const zan_CString& b) noexcept {
    // Equal storage bytes are the same inline text or the same shared representation: a copy compared
    // with its original stops here.
    if (std::memcmp(a.mStorage, b.mStorage, sizeof a.mStorage) == 0) {
        return true;
    }
    if (a.PrivIsShared() && b.PrivIsShared() && a.PrivRep() == b.PrivRep()) {
        return true;
    }
    // Differing storage does not prove differing texts: an inline text that was shortened keeps
    // old bytes behind its ending zero.
    return a.View() == b.View();
}

bool operator<(const zan_CString& a, const zan_CString& b) noexcept {
    // string_view compares through char_traits<char>, which orders bytes as unsigned char.
    return a.View() < b.View();
}

void zan_CString::Clear() noexcept {
    if (PrivIsShared()) {
        SRep* rep = PrivRep();
        if (rep->mRefs.load(std::memory_order_acquire) == 1) {
            // Keep the buffer of an own representation for what comes next.
            rep->mLength = 0;
            rep->Data()[0] = 0;
            rep->mShareable = true;
            return;
        }
    }
    // Reached by inline text and by a representation that others hold too. Theirs stays as it is
    // and only this string's reference goes.
    PrivReset();
}

void zan_CString::Append(const zan_CString& iOther) {
    // An empty string can share the other's representation; otherwise the bytes are copied, and
    // PrivAppend also copes with a string appended to itself.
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
    // A zero byte before iCount ends the text.
    const auto length = static_cast<std::int32_t>(strnlen(iText, static_cast<std::size_t>(iCount)));
    // With a count of 4, the bytes 61 62 63 E2 82 AC add only 61 62 63, since cutting at 4 would
    // split the last character.
    PrivAppend(iText, PrivUtf8Cut(iText, length));
}

void zan_CString::Append(char iChar) {
    const std::int32_t length = GetLength();
    // A full inline text falls through to PrivAppend, which moves it to a representation of its
    // own.
    if (!PrivIsShared() && length < kInlineCapacity) {
        mStorage[length] = iChar;
        PrivSetLength(length + 1);
        return;
    }
    PrivAppend(&iChar, 1);
}

void zan_CString::AppendBytes(const void* iData, std::int32_t iCount) {
    // Takes zero bytes and split UTF-8 sequences as they come, unlike Append with a count.
    PrivAppend(static_cast<const char*>(iData), iCount);
}

void zan_CString::Reserve(std::int32_t iCapacity) {
    if (iCapacity > kMaxLength) {
        throw std::length_error("zan_CString: text too long");
    }
    // Does not shrink. Room in a representation shared with others counts too, so the next write
    // may still have to allocate.
    if (iCapacity > PrivCapacity()) {
        (void)PrivPrepareWrite(iCapacity);
    }
}

void zan_CString::Truncate(std::int32_t iPosition) {
    const std::int32_t length = GetLength();
    // Compared unsigned, so a negative position becomes huge and leaves the text alone, just like
    // one at or past the end.
    if (static_cast<std::uint32_t>(iPosition) >= static_cast<std::uint32_t>(length)) {
        return;
    }
    const std::int32_t cut = PrivUtf8Cut(CStr(), iPosition);
    // Also happens for a position above 0, when the cut falls inside the text's first character.
    if (cut == 0) {
        Clear();
        return;
    }
    (void)PrivPrepareWrite(length);
    // The bytes are this string's own by now, so the new ending zero does not shorten strings that
    // shared them.
    PrivSetLength(cut);
}

void zan_CString::CopyToCText(char* oBuffer) const noexcept {
    const std::int32_t length = GetLength();
    // The buffer needs room for the length plus the ending zero.
    std::memcpy(oBuffer, CStr(), static_cast<std::size_t>(length));
    oBuffer[length] = 0;
}

void zan_CString::CopySubstringToCText(std::int32_t iPosition, std::int32_t iCount,
                                       char* oBuffer) const noexcept {
    // Position and count are not fitted to the text as in AssignSubstring: the caller must keep
    // them inside it and provide iCount + 1 bytes.
    if (iCount > 0) {
        std::memcpy(oBuffer, CStr() + iPosition, static_cast<std::size_t>(iCount));
    }
    oBuffer[iCount < 0 ? 0 : iCount] = 0;
}

void zan_CString::WriteTo(zan_CWriteStream& ioStream) const {
    const std::int32_t length = GetLength();
    // Lengths up to 126 fit the one lead byte; 127 there announces a 32-bit length. A text of 126
    // bytes takes 127 in the stream, one of 127 bytes takes 1 + 4 + 127 = 132.
    if (length < 127) {
        // A short text and its length byte in one go where the sink's window has room for them.
        if (std::uint8_t* bytes = ioStream.GetSink().ReserveDirect(1 + length)) {
            bytes[0] = static_cast<std::uint8_t>(length);
            if (length > 0)
                std::memcpy(bytes + 1, CStr(), static_cast<std::size_t>(length));
            return;
        }
        ioStream.WriteUInt8(static_cast<std::uint8_t>(length));
    } else {
        ioStream.WriteUInt8(127);
        ioStream.WriteInt32(length);
    }
    WriteChars(ioStream);
}

void zan_CString::ReadFrom(zan_CReadStream& ioStream) {
    // A text short enough to be held inline, whose length byte and bytes lie in the sink's window, is
    // taken in one step into an inline string, left as clearing it and reading it would leave it.
    if (!PrivIsShared()) {
        zan_CSink& sink = ioStream.GetSink();
        // Only looked at, not taken: if the whole text is not in the window, the steps below read
        // the same length byte again.
        if (const std::uint8_t* lead = sink.PeekDirect(1); lead != nullptr && *lead <= kInlineCapacity) {
            const std::int32_t length = *lead;
            if (const std::uint8_t* bytes = sink.TakeDirect(1 + length)) {
                std::memset(mStorage, 0, sizeof mStorage);
                std::memcpy(mStorage, bytes + 1, static_cast<std::size_t>(length));
                mStorage[kTagIndex] = static_cast<char>(kInlineCapacity - length);
                return;
            }
        }
    }
    Clear();
    // Each check asks for what is still to come; the sink's window mostly answers it without a call.
    ioStream.CheckReadable(1);
    std::uint8_t lead = ioStream.ReadUInt8();
    // 0x85 counts as 5. 0xFF becomes 127, so a 32-bit length follows after the unused byte.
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
    // A zero or negative stored length leaves the text empty, as cleared above.
    if (length <= 0) {
        return;
    }
    // Asked before room is made, so that a length beyond the stream's end does not lead to a large
    // allocation.
    ioStream.CheckReadable(length);
    // Cleared above: the storage holds no text, and an own representation is refilled in place.
    char* bytes = PrivPrepareWrite(length);
    try {
        ioStream.ReadBytes(bytes, length);
    } catch (...) {
        // The length is still 0 but a partial read may have overwritten the first byte; the zero
        // makes the text end there again.
        bytes[0] = 0;
        throw;
    }
    PrivSetLength(length);
}

// Writes the bytes without length or ending zero, so whoever reads them must know the count from
// elsewhere.
void zan_CString::WriteChars(zan_CWriteStream& ioStream) const {
    if (!IsEmpty()) {
        ioStream.WriteBytes(CStr(), GetLength());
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
        // Quote and backslash are escaped too, so that the printed form has one meaning: an a, a
        // quote and a line feed print as 'a\x27\x0A'.
        if (byte >= 32 && byte < 127 && c != '\\' && c != '\'') {
            *oStream << c;
        } else {
            *oStream << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    *oStream << '\'';
}
