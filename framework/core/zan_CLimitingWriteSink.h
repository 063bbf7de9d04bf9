// A write-only adapter that lets at most a given number of bytes through.
#pragma once

#include "zan_CSinkAdapter.h"

#include <cstdint>

/// Confines writing to an inner sink to a limit (one level of a streamed record). Writing past the limit
/// writes what the limit allows and throws std::overflow_error "zan_CLimitingWriteSink - overflow";
/// reading throws std::underflow_error "zan_CLimitingWriteSink - underflow". Destruction fills the rest
/// of the limit with zero bytes, as far as the inner sink takes them. It must be destroyed before
/// anything else is done with the inner sink; while it lives, it writes in place through the inner
/// sink's window, narrowed to the limit.
class zan_CLimitingWriteSink : public zan_CSinkAdapter {
public:
    zan_CLimitingWriteSink(zan_CSink& iSink, std::int32_t iLimit);
    ~zan_CLimitingWriteSink() override;

    [[nodiscard]] std::int32_t GetReadableCount() const override { return 0; }
    [[nodiscard]] std::int32_t GetWritableCount() const override;
    [[nodiscard]] std::int32_t GetLength() const override { return 0; }
    void SetLength(std::int32_t /*iLength*/) override {}
    void SetPosition(std::int32_t /*iPosition*/) override {}
    void Reset() override {}
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    void Skip(std::int32_t iByteCount) override;

    /// The bytes still allowed through.
    [[nodiscard]] std::int32_t GetRemaining() const;

private:
    void PrivSync();
    void PrivOpenWindow();

    std::int32_t mRemaining;
    // Where the cursor stood when the window opened; null while there is none.
    std::uint8_t* mWindowStart = nullptr;
};
