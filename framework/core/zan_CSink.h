// The abstract byte sink: a byte store with a current position.
#pragma once

#include <cstdint>

/// A byte store with a current position that bytes are read from and written to in order. Every typed
/// stream reads and writes through one. Counts, lengths and positions are signed 32-bit. Read and Write
/// report failure by assertion or exception, never by a result.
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
};
