// Reading typed values through a byte sink.
#pragma once

#include "zan_CStream.h"
#include "zan_USwapBytes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "the unswapped byte order is little-endian");

/// Reads integers, reals, booleans, characters and raw bytes through a sink, reversing multi-byte values
/// when the swap flag is set. Adds no checks of its own: a read past what the sink holds fails as the
/// sink fails. Readers of outside data call CheckReadable before they size anything by a stored count.
class zan_CReadStream : public zan_CStream {
public:
    zan_CReadStream(zan_CSink& iSink, bool iSwap) : zan_CStream(iSink, iSwap) {}

    /// True when the byte is non-zero.
    [[nodiscard]] bool ReadBool() { return ReadUInt8() != 0; }
    [[nodiscard]] char ReadChar() { return static_cast<char>(ReadUInt8()); }
    [[nodiscard]] std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadUInt8()); }
    [[nodiscard]] std::uint8_t ReadUInt8() {
        std::uint8_t value;
        mSink->ReadDirect(&value, 1);
        return value;
    }
    [[nodiscard]] std::int16_t ReadInt16() { return PrivRead<std::int16_t>(); }
    [[nodiscard]] std::uint16_t ReadUInt16() { return PrivRead<std::uint16_t>(); }
    [[nodiscard]] std::int32_t ReadInt32() { return PrivRead<std::int32_t>(); }
    [[nodiscard]] std::uint32_t ReadUInt32() { return PrivRead<std::uint32_t>(); }
    [[nodiscard]] float ReadFloat() { return PrivRead<float>(); }
    [[nodiscard]] double ReadDouble() { return PrivRead<double>(); }

    /// Drops iByteCount bytes, in one sink call; nothing when the count is not positive.
    void Skip(std::int32_t iByteCount) {
        if (iByteCount > 0)
            mSink->Skip(iByteCount);
    }

    /// Reads iByteCount raw bytes, never reversed.
    void ReadBytes(char* oBuffer, std::int32_t iByteCount) { mSink->ReadDirect(oBuffer, iByteCount); }
    void ReadBytes(unsigned char* oBuffer, std::int32_t iByteCount) {
        mSink->ReadDirect(oBuffer, iByteCount);
    }
    void ReadBytes(signed char* oBuffer, std::int32_t iByteCount) { mSink->ReadDirect(oBuffer, iByteCount); }
    void ReadBytes(std::byte* oBuffer, std::int32_t iByteCount) { mSink->ReadDirect(oBuffer, iByteCount); }

    /// Reads iCount values in one sink call, each reversed when swapping: the same bytes as iCount
    /// single reads. T is an integer of 1 to 8 bytes, float or double.
    template <class T> void ReadArray(T* oValues, std::int32_t iCount);

    /// The value whose bytes lie at the pointer (taken with TakeDirect), reversed when the swap flag is set,
    /// and moves the pointer past them: what a read of the value gives.
    template <class T> [[nodiscard]] T TakeValue(const std::uint8_t*& ioBytes) const {
        PrivBits<T> bits;
        std::memcpy(&bits, ioBytes, sizeof bits);
        ioBytes += sizeof bits;
        if (mSwap)
            bits = PrivSwap(bits);
        return std::bit_cast<T>(bits);
    }

    /// Reads the values in order, the same as one read each, taken from the sink's window in one step
    /// when it holds them all. Each T is an integer of 1 to 8 bytes, float or double.
    template <class... T> void ReadValues(T&... oValues) {
        static_assert(((std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8) && ...));
        constexpr std::int32_t kBytes = (0 + ... + static_cast<std::int32_t>(sizeof(T)));
        if (const std::uint8_t* bytes = mSink->TakeDirect(kBytes)) {
            ((oValues = PrivTakeAny<T>(bytes)), ...);
        } else {
            ((oValues = PrivReadAny<T>()), ...);
        }
    }

    /// Throws zan_XFormatError unless the sink holds at least iByteCount more bytes (iByteCount >= 0).
    /// Readers of outside data call it before allocating for a stored count or length.
    void CheckReadable(std::int64_t iByteCount) const {
        if (iByteCount < 0 || !mSink->HasReadable(iByteCount))
            PrivThrowFormatError();
    }

private:
    [[noreturn]] static void PrivThrowFormatError();

    // The unsigned integer of a value's size, in which its bytes travel.
    template <class T>
    using PrivBits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                        std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;

    template <class T> T PrivRead() {
        PrivBits<T> bits;
        mSink->ReadDirect(&bits, sizeof bits);
        if (mSwap)
            bits = PrivSwap(bits);
        return std::bit_cast<T>(bits);
    }

    // TakeValue and reading, single bytes included.
    template <class T> T PrivTakeAny(const std::uint8_t*& ioBytes) const {
        if constexpr (sizeof(T) == 1)
            return static_cast<T>(*ioBytes++);
        else
            return TakeValue<T>(ioBytes);
    }
    template <class T> T PrivReadAny() {
        if constexpr (sizeof(T) == 1)
            return static_cast<T>(ReadUInt8());
        else
            return PrivRead<T>();
    }

    static std::uint16_t PrivSwap(std::uint16_t v) { return __builtin_bswap16(v); }
    static std::uint32_t PrivSwap(std::uint32_t v) { return __builtin_bswap32(v); }
    static std::uint64_t PrivSwap(std::uint64_t v) { return __builtin_bswap64(v); }
};

template <class T> void zan_CReadStream::ReadArray(T* oValues, std::int32_t iCount) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8);
    if (iCount <= 0)
        return;
    CheckReadable(std::int64_t{iCount} * std::int64_t{sizeof(T)});
    if (sizeof(T) == 1 || !mSwap) {
        mSink->ReadDirect(oValues, static_cast<std::int32_t>(iCount * sizeof(T)));
        return;
    }
    using U = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                 std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    const std::int32_t byteCount = static_cast<std::int32_t>(iCount * sizeof(U));
    if (const std::uint8_t* bytes = mSink->TakeDirect(byteCount)) {
        zan_SwapCopy(oValues, bytes, static_cast<std::size_t>(iCount), sizeof(U));
        return;
    }
    // Read into place, then reverse there.
    mSink->Read(oValues, byteCount);
    zan_SwapCopy(oValues, oValues, static_cast<std::size_t>(iCount), sizeof(U));
}
