// The abstract byte sink: a byte store with a current position.
#pragma once

#include <cstdint>
#include <cstring>

/// A byte store with a current position that bytes are read from and written to in order. Every typed
/// stream reads and writes through one. Counts, lengths and positions are signed 32-bit. Read and Write
/// report failure by assertion or exception, never by a result.
///
/// A sink may also offer a window of bytes around its position that the typed streams read or write in
/// place, without a call (ReadDirect, WriteDirect); moving bytes that way is the same as Read or Write.
/// Sinks without a window (the base default) see every transfer as a call.
class zan_CSink {
public:
    zan_CSink() = default;
    zan_CSink(const zan_CSink&) = delete;
    zan_CSink& operator=(const zan_CSink&) = delete;
    virtual ~zan_CSink() = default;

    [[nodiscard]] bool CanRead() const { return GetReadableCount() > 0; }
    [[nodiscard]] bool CanWrite() const { return GetWritableCount() > 0; }

    [[nodiscard]] virtual std::int32_t GetReadableCount() const { return 0; }
    [[nodiscard]] virtual std::int32_t GetWritableCount() const { return 0; }
    [[nodiscard]] virtual std::int32_t GetLength() const { return 0; }
    virtual void SetLength(std::int32_t /*iLength*/) {}
    [[nodiscard]] virtual std::int32_t GetPosition() const { return 0; }
    virtual void SetPosition(std::int32_t /*iPosition*/) {}
    /// True when bytes already written may be gone back to with SetPosition, read and written again
    /// (memory and deque sinks). Records are then written in one pass and their level sizes filled in
    /// after; other sinks get records measured first.
    [[nodiscard]] virtual bool CanRewrite() const { return false; }
    /// Starts the sink afresh; the base only flushes.
    virtual void Reset() { Flush(); }
    virtual void Flush() {}

    /// Moves iByteCount bytes from the sink into oBuffer and advances the position.
    virtual void Read(void* oBuffer, std::int32_t iByteCount) = 0;
    /// Moves iByteCount bytes from iBuffer into the sink and advances the position.
    virtual void Write(const void* iBuffer, std::int32_t iByteCount) = 0;

    /// Advances the position by iByteCount bytes exactly as reading and dropping them would, with the
    /// same failures. The base reads them in blocks; sinks that can move their position override it.
    virtual void Skip(std::int32_t iByteCount);

    /// Read, in place when the bytes lie in the sink's window.
    void ReadDirect(void* oBuffer, std::int32_t iByteCount) {
        std::uint8_t*& cursor = *mCursor;
        if (iByteCount > 0 && mReadLimit - cursor >= iByteCount) {
            std::memcpy(oBuffer, cursor, static_cast<std::size_t>(iByteCount));
            cursor += iByteCount;
        } else {
            Read(oBuffer, iByteCount);
        }
    }

    /// Write, in place when the bytes fit the sink's window.
    void WriteDirect(const void* iBuffer, std::int32_t iByteCount) {
        std::uint8_t*& cursor = *mCursor;
        if (iByteCount > 0 && mWriteLimit - cursor >= iByteCount) {
            std::memcpy(cursor, iBuffer, static_cast<std::size_t>(iByteCount));
            cursor += iByteCount;
        } else {
            Write(iBuffer, iByteCount);
        }
    }

    /// When the window holds iByteCount (> 0) more bytes to read, passes over them and returns where they
    /// lie; otherwise null and nothing moves.
    [[nodiscard]] const std::uint8_t* TakeDirect(std::int32_t iByteCount) {
        std::uint8_t*& cursor = *mCursor;
        if (iByteCount <= 0 || mReadLimit - cursor < iByteCount)
            return nullptr;
        const std::uint8_t* bytes = cursor;
        cursor += iByteCount;
        return bytes;
    }

    /// When the window holds iByteCount (> 0) more bytes to read, where they lie; otherwise null. Nothing
    /// moves: a reader looks at what follows before choosing how to read it.
    [[nodiscard]] const std::uint8_t* PeekDirect(std::int32_t iByteCount) const {
        const std::uint8_t* cursor = *mCursor;
        if (iByteCount <= 0 || mReadLimit - cursor < iByteCount)
            return nullptr;
        return cursor;
    }

    /// How many bytes the window holds to read from the position on (0 without a window).
    [[nodiscard]] std::int64_t GetDirectReadable() const { return mReadLimit - *mCursor; }

    /// When the window has room for iByteCount (> 0) more bytes, passes over them and returns where the
    /// caller must write them; otherwise null and nothing moves.
    [[nodiscard]] std::uint8_t* ReserveDirect(std::int32_t iByteCount) {
        std::uint8_t*& cursor = *mCursor;
        if (iByteCount <= 0 || mWriteLimit - cursor < iByteCount)
            return nullptr;
        std::uint8_t* bytes = cursor;
        cursor += iByteCount;
        return bytes;
    }

    /// True when at least iByteCount more bytes can be read (GetReadableCount, without a call while
    /// the window holds them).
    [[nodiscard]] bool HasReadable(std::int64_t iByteCount) const {
        return mReadLimit - *mCursor >= iByteCount || GetReadableCount() >= iByteCount;
    }

protected:
    /// Points the window at a shared cursor: bytes in [*iCursor, iReadLimit) may be read and bytes in
    /// [*iCursor, iWriteLimit) written by moving *iCursor on. A limit at or before the cursor (or null
    /// with a null cursor) allows nothing.
    void SetWindow(std::uint8_t** iCursor, std::uint8_t* iReadLimit, std::uint8_t* iWriteLimit) {
        mCursor = iCursor;
        mReadLimit = iReadLimit;
        mWriteLimit = iWriteLimit;
    }
    /// No window: every transfer is a call.
    void ClearWindow() {
        mOwnCursor = nullptr;
        SetWindow(&mOwnCursor, nullptr, nullptr);
    }

    /// The sink's own cursor, for a sink whose window lies in its own storage.
    [[nodiscard]] std::uint8_t*& OwnCursor() { return mOwnCursor; }
    [[nodiscard]] std::uint8_t* OwnCursor() const { return mOwnCursor; }

    /// Another sink's window, for adapters that narrow it.
    [[nodiscard]] static std::uint8_t** CursorOf(zan_CSink& iSink) { return iSink.mCursor; }
    [[nodiscard]] static std::uint8_t* ReadLimitOf(const zan_CSink& iSink) { return iSink.mReadLimit; }
    [[nodiscard]] static std::uint8_t* WriteLimitOf(const zan_CSink& iSink) { return iSink.mWriteLimit; }

private:
    std::uint8_t* mOwnCursor = nullptr;
    std::uint8_t** mCursor = &mOwnCursor;
    std::uint8_t* mReadLimit = nullptr;
    std::uint8_t* mWriteLimit = nullptr;
};
