// Writing typed values through a byte sink.
#pragma once

#include "zan_CStream.h"
#include "zan_USwapBytes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

/// Writes integers, reals, booleans, characters and raw bytes through a sink, reversing multi-byte
/// values when the swap flag is set. Adds no checks of its own: a write the sink refuses fails as the
/// sink fails.
class zan_CWriteStream : public zan_CStream {
public:
    zan_CWriteStream(zan_CSink& iSink, bool iSwap) : zan_CStream(iSink, iSwap) {}

    /// Writes 1 for true, 0 for false.
    void WriteBool(bool iValue) { WriteUInt8(iValue ? 1 : 0); }
    void WriteChar(char iValue) { WriteUInt8(static_cast<std::uint8_t>(iValue)); }
    void WriteUInt8(std::uint8_t iValue) { mSink->WriteDirect(&iValue, 1); }
    void WriteInt16(std::int16_t iValue) { PrivWrite(iValue); }
    void WriteUInt16(std::uint16_t iValue) { PrivWrite(iValue); }
    void WriteInt32(std::int32_t iValue) { PrivWrite(iValue); }
    void WriteUInt32(std::uint32_t iValue) { PrivWrite(iValue); }
    void WriteFloat(float iValue) { PrivWrite(iValue); }
    void WriteDouble(double iValue) { PrivWrite(iValue); }

    /// Writes iByteCount raw bytes, never reversed.
    void WriteBytes(const char* iBuffer, std::int32_t iByteCount) { mSink->WriteDirect(iBuffer, iByteCount); }
    void WriteBytes(const unsigned char* iBuffer, std::int32_t iByteCount) {
        mSink->WriteDirect(iBuffer, iByteCount);
    }
    void WriteBytes(const signed char* iBuffer, std::int32_t iByteCount) {
        mSink->WriteDirect(iBuffer, iByteCount);
    }
    void WriteBytes(const std::byte* iBuffer, std::int32_t iByteCount) {
        mSink->WriteDirect(iBuffer, iByteCount);
    }

    /// Writes iCount values in as few sink calls as the byte order allows: the same bytes as iCount
    /// single writes. T is an integer of 1 to 8 bytes, float or double.
    template <class T> void WriteArray(const T* iValues, std::int32_t iCount);
    /// Writes the values in order, the same bytes as one single write each, with one reservation of the
    /// sink's window when it holds them all. Each T is an integer of 1 to 8 bytes, float or double.
    template <class... T> void WriteValues(T... iValues) {
        static_assert(((std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8) && ...));
        constexpr std::int32_t kBytes = (0 + ... + static_cast<std::int32_t>(sizeof(T)));
        if (std::uint8_t* bytes = mSink->ReserveDirect(kBytes)) {
            // The byte order is decided once: a value put into the window could, for all the compiler
            // knows, change the swap flag, which would otherwise be read again before every value.
            if (mSwap)
                (PrivPut<true>(bytes, iValues), ...);
            else
                (PrivPut<false>(bytes, iValues), ...);
        } else {
            (PrivWrite(iValues), ...);
        }
    }

    /// Puts the value's bytes at the pointer, reversed when the swap flag is set, and moves the pointer
    /// past them: the bytes a write of the value makes.
    template <class T> void PutValue(std::uint8_t*& ioBytes, T iValue) const {
        auto bits = std::bit_cast<PrivBits<T>>(iValue);
        if (mSwap)
            bits = PrivSwap(bits);
        std::memcpy(ioBytes, &bits, sizeof bits);
        ioBytes += sizeof bits;
    }

private:
    template <bool kSwap, class T> static void PrivPut(std::uint8_t*& ioBytes, T iValue) {
        auto bits = std::bit_cast<PrivBits<T>>(iValue);
        if constexpr (kSwap)
            bits = PrivSwap(bits);
        std::memcpy(ioBytes, &bits, sizeof bits);
        ioBytes += sizeof bits;
    }

    template <class T> void PrivWrite(T iValue) {
        auto bits = std::bit_cast<PrivBits<T>>(iValue);
        if (mSwap)
            bits = PrivSwap(bits);
        mSink->WriteDirect(&bits, sizeof bits);
    }

    template <class T>
    using PrivBits = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

    static std::uint8_t PrivSwap(std::uint8_t v) { return v; }
    static std::uint16_t PrivSwap(std::uint16_t v) { return __builtin_bswap16(v); }
    static std::uint32_t PrivSwap(std::uint32_t v) { return __builtin_bswap32(v); }
    static std::uint64_t PrivSwap(std::uint64_t v) { return __builtin_bswap64(v); }
};

template <class T> void zan_CWriteStream::WriteArray(const T* iValues, std::int32_t iCount) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8);
    if (iCount <= 0)
        return;
    if (iCount > 2147483647 / static_cast<std::int32_t>(sizeof(T)))
        throw std::length_error("zan_CWriteStream: array longer than 2147483647 bytes");
    if (sizeof(T) == 1 || !mSwap) {
        mSink->WriteDirect(iValues, static_cast<std::int32_t>(iCount * sizeof(T)));
        return;
    }
    using U = PrivBits<T>;
    if (std::uint8_t* bytes = mSink->ReserveDirect(static_cast<std::int32_t>(iCount * sizeof(U)))) {
        zan_SwapCopy(bytes, iValues, static_cast<std::size_t>(iCount), sizeof(U));
        return;
    }
    U block[512];
    for (std::int32_t done = 0; done < iCount;) {
        const std::int32_t chunk = std::min<std::int32_t>(iCount - done, 512);
        const std::int32_t chunkBytes = static_cast<std::int32_t>(chunk * sizeof(U));
        if (std::uint8_t* bytes = mSink->ReserveDirect(chunkBytes)) {
            zan_SwapCopy(bytes, iValues + done, static_cast<std::size_t>(chunk), sizeof(U));
        } else {
            zan_SwapCopy(block, iValues + done, static_cast<std::size_t>(chunk), sizeof(U));
            mSink->Write(block, chunkBytes);
        }
        done += chunk;
    }
}
