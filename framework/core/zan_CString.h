// zan_CString: the framework's reference-counted, copy-on-write byte string.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

class zan_CReadStream;
class zan_CWriteStream;

/// The framework's string: a sequence of bytes (UTF-8 text by convention, but any byte is allowed, NUL
/// included) with value semantics. Texts of up to 15 bytes are held inside the object; longer ones in a
/// reference-counted representation that copies share until one of them changes. So copying and
/// assigning cost a constant time, the empty string allocates nothing, and changing one copy never
/// changes another. Operations tolerate null text pointers and clip counts as documented per operation.
/// Lengths and positions are in bytes; the operations that cut a text to a count of bytes never split a
/// UTF-8 sequence. The bytes are always followed by a NUL, so `CStr` is free.
class zan_CString {
public:
    zan_CString() noexcept;
    zan_CString(const zan_CString& iOther);
    zan_CString(zan_CString&& iOther) noexcept;
    explicit zan_CString(const std::string& iText);
    explicit zan_CString(std::string_view iText);
    /// From NUL-terminated text; a null pointer gives the empty string.
    explicit zan_CString(const char* iText);
    /// The first n bytes of NUL-terminated text, n clipped to the text's length (and moved back so that no
    /// UTF-8 sequence is cut); empty for a null or empty text or n <= 0.
    zan_CString(const char* iText, std::int32_t iCount);
    explicit zan_CString(char iChar);
    ~zan_CString();

    zan_CString& operator=(const zan_CString& iOther);
    zan_CString& operator=(zan_CString&& iOther) noexcept;
    zan_CString& operator=(const std::string& iText);
    /// A null pointer or an empty text makes the string empty.
    zan_CString& operator=(const char* iText);

    void Assign(const zan_CString& iOther) { *this = iOther; }
    /// A null or empty text empties the string.
    void Assign(const char* iText) { *this = iText; }
    /// A null or empty text empties the string; otherwise exactly n bytes are taken (the caller passes n no
    /// greater than the text's length; this form does not clip).
    void Assign(const char* iText, std::int32_t iCount);
    /// The bytes [iData, iData + n) as they stand, NULs included.
    void AssignBytes(const void* iData, std::int32_t iCount);
    /// Count bytes of the other string from the position (count clipped to its end); throws
    /// std::out_of_range when the position lies past the other string's end.
    void AssignSubstring(const zan_CString& iOther, std::int32_t iPosition, std::int32_t iCount);

    /// The target becomes a copy of this string.
    void CopyTo(zan_CString& oTarget) const { oTarget = *this; }
    /// The target becomes the n bytes from the position (as `AssignSubstring`), or empty when n is 0.
    void CopySubstringTo(std::int32_t iPosition, std::int32_t iCount, zan_CString& oTarget) const;

    [[nodiscard]] bool IsEmpty() const noexcept { return GetLength() == 0; }
    [[nodiscard]] std::int32_t GetLength() const noexcept {
        return PrivIsShared() ? PrivRep()->mLength
                              : kInlineCapacity - static_cast<std::int32_t>(mStorage[kTagIndex]);
    }
    [[nodiscard]] std::int32_t GetSize() const noexcept { return GetLength(); }

    /// Read-only pointer to the byte at the index; the index is not checked.
    [[nodiscard]] const char* CharAt(std::int32_t iIndex) const noexcept { return CStr() + iIndex; }
    /// Writable pointer to the byte at the index, after which writes through it change this string only;
    /// the index is not checked. The pointer stays valid until the string is next changed or assigned.
    [[nodiscard]] char* MutableCharAt(std::int32_t iIndex);
    /// The bytes as NUL-terminated text.
    [[nodiscard]] const char* CStr() const noexcept { return PrivIsShared() ? PrivRep()->Data() : mStorage; }
    [[nodiscard]] std::string_view View() const noexcept {
        return {CStr(), static_cast<std::size_t>(GetLength())};
    }
    [[nodiscard]] std::string ToStdString() const { return std::string(View()); }

    /// Index of the first occurrence of the byte at or after start, -1 when there is none.
    [[nodiscard]] std::int32_t Find(char iChar, std::int32_t iStart = 0) const noexcept;

    /// Equal length and equal bytes.
    friend bool operator==(const zan_CString& a, const zan_CString& b) noexcept;
    /// Byte-wise with unsigned bytes; a prefix is less than the longer string.
    friend bool operator<(const zan_CString& a, const zan_CString& b) noexcept;

    void Clear() noexcept;
    void Append(const zan_CString& iOther);
    /// A null or empty text appends nothing.
    void Append(const char* iText);
    /// At most n bytes of NUL-terminated text, n clipped to the text's length (and moved back so that no
    /// UTF-8 sequence is cut); nothing for a null or empty text or n <= 0.
    void Append(const char* iText, std::int32_t iCount);
    void Append(char iChar);
    /// Appends the bytes [iData, iData + n) as they stand, NULs included.
    void AppendBytes(const void* iData, std::int32_t iCount);
    /// Makes room for n bytes in all without changing the text.
    void Reserve(std::int32_t iCapacity);
    /// Removes everything from the position on when the position, taken as unsigned, is less than the
    /// length; otherwise nothing. A position inside a UTF-8 sequence cuts before that sequence.
    void Truncate(std::int32_t iPosition);

    /// Copies every byte into the buffer and a NUL at index length (the buffer holds length + 1 bytes).
    void CopyToCText(char* oBuffer) const noexcept;
    /// Copies n bytes from the position and a NUL at buffer index n; the caller ensures that position + n
    /// does not pass the end.
    void CopySubstringToCText(std::int32_t iPosition, std::int32_t iCount, char* oBuffer) const noexcept;

    /// Stream form: one byte n when n < 127, else 127 and n as a 32-bit integer; then the n bytes.
    /// The streamed size is length + 1 below 127, else length + 5.
    [[nodiscard]] std::int32_t GetStreamedSize() const noexcept {
        const std::int32_t length = GetLength();
        return length < 127 ? length + 1 : length + 5;
    }
    void WriteTo(zan_CWriteStream& ioStream) const;
    /// Reads the stream form. A form longer than the bytes the stream can still give raises
    /// zan_XFormatError before anything is allocated; a negative length gives the empty string.
    void ReadFrom(zan_CReadStream& ioStream);
    /// The bytes alone, with no length; nothing when empty.
    void WriteChars(zan_CWriteStream& ioStream) const;

    /// Item iItem of string list iList (text id 16 x iList + iItem, with its continuations).
    [[nodiscard]] static zan_CString LoadListItem(std::int32_t iList, std::int32_t iItem);
    /// Number of the next "<n>" placeholder at or after ioPosition (n > 0), with ioPosition set to its '<'
    /// and oLength to its length; -1 for all three when there is none.
    [[nodiscard]] std::int32_t FindNextPlaceholder(std::int32_t& ioPosition, std::int32_t& oLength) const;
    /// The highest placeholder number, 0 when there is none.
    [[nodiscard]] std::int32_t GetHighestPlaceholder() const;
    /// Replaces every placeholder numbered n by the text; gives the number replaced.
    std::int32_t ReplacePlaceholder(std::int32_t iNumber, const char* iText);
    std::int32_t ReplacePlaceholder(std::int32_t iNumber, const zan_CString& iText);

    /// Largest length a string may have.
    static constexpr std::int32_t kMaxLength = INT32_MAX - 64;

private:
    friend void zan_LowerCaseInPlace(zan_CString* ioString);

    /// Representation of a text longer than the object holds: header, then capacity + 1 bytes, shared by
    /// copies. One handed out through `MutableCharAt` stops being shareable until the string next changes,
    /// so a copy made meanwhile takes its own bytes instead of seeing writes through the pointer.
    struct SRep {
        std::atomic<std::int32_t> mRefs;
        std::int32_t mLength;
        std::int32_t mCapacity;
        bool mShareable;

        char* Data() noexcept { return reinterpret_cast<char*>(this + 1); }
        const char* Data() const noexcept { return reinterpret_cast<const char*>(this + 1); }
    };

    /// The storage holds either the text inline (bytes, NUL, and in the last byte the room left, 15 less
    /// the length, which for a text of 15 bytes is its NUL) or a representation pointer in its first bytes
    /// and kSharedTag in the last.
    static constexpr std::int32_t kInlineCapacity = 15;
    static constexpr std::int32_t kTagIndex = 15;
    static constexpr char kSharedTag = static_cast<char>(0x7F);

    [[nodiscard]] bool PrivIsShared() const noexcept { return mStorage[kTagIndex] == kSharedTag; }
    [[nodiscard]] SRep* PrivRep() const noexcept {
        SRep* rep;
        std::memcpy(&rep, mStorage, sizeof rep);
        return rep;
    }
    void PrivSetRep(SRep* iRep) noexcept;
    void PrivSetInlineEmpty() noexcept;
    /// Gives up the representation (if any) and leaves the string empty inline.
    void PrivReset() noexcept;
    void PrivSetLength(std::int32_t iLength) noexcept;
    [[nodiscard]] std::int32_t PrivCapacity() const noexcept;

    static SRep* PrivNewRep(std::int32_t iCapacity);
    static void PrivRelease(SRep* iRep) noexcept;
    /// This string's own writable bytes with room for at least iCapacity bytes, keeping the text. An inline
    /// text that stays inline is its own storage already.
    char* PrivPrepareWrite(std::int32_t iCapacity) {
        return !PrivIsShared() && iCapacity <= kInlineCapacity ? mStorage : PrivPrepareLargerWrite(iCapacity);
    }
    /// PrivPrepareWrite for a shared text or one growing past the inline room.
    char* PrivPrepareLargerWrite(std::int32_t iCapacity);
    void PrivAppend(const char* iData, std::int32_t iCount);
    /// This string's own writable bytes (still shareable afterwards).
    char* PrivMutableData();

    alignas(SRep*) char mStorage[16];
};

zan_CWriteStream& operator<<(zan_CWriteStream& ioStream, const zan_CString& iString);
zan_CReadStream& operator>>(zan_CReadStream& ioStream, zan_CString& oString);

/// Gtest and diagnostics: prints the text quoted, with control bytes escaped.
void PrintTo(const zan_CString& iString, std::ostream* oStream);

template <> struct std::hash<zan_CString> {
    std::size_t operator()(const zan_CString& iString) const noexcept {
        return std::hash<std::string_view>{}(iString.View());
    }
};
