// A byte sink over a growable byte sequence that it owns.
#pragma once

#include "zan_CSink.h"

#include <cstdint>
#include <vector>

/// A sink that owns a growable byte sequence. Writing past the end grows it (a gap is zero-filled);
/// reading past the end reports an assertion and, should the program go on, throws std::out_of_range.
class zan_CDequeSink : public zan_CSink {
public:
    zan_CDequeSink() = default;

    [[nodiscard]] std::int32_t GetReadableCount() const override;
    [[nodiscard]] std::int32_t GetWritableCount() const override { return 2147483647; }
    [[nodiscard]] std::int32_t GetLength() const override { return static_cast<std::int32_t>(mDeque.size()); }
    /// Appends zero bytes or removes bytes from the end; the position stays where it is.
    void SetLength(std::int32_t iLength) override;
    [[nodiscard]] std::int32_t GetPosition() const override { return mPosition; }
    void SetPosition(std::int32_t iPosition) override { mPosition = iPosition; }
    [[nodiscard]] bool CanRewrite() const override { return true; }
    void Reset() override;
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    void Skip(std::int32_t iByteCount) override;

    /// The bytes held, from index 0.
    [[nodiscard]] const std::vector<std::uint8_t>& GetBytes() const { return mDeque; }
    /// Moves the bytes out without a copy; the sink is empty afterwards, position 0.
    [[nodiscard]] std::vector<std::uint8_t> TakeBytes() noexcept {
        std::vector<std::uint8_t> bytes;
        bytes.swap(mDeque);
        mPosition = 0;
        return bytes;
    }

private:
    void PrivCheckRead(std::int32_t iByteCount) const;

    // Contiguous, so that blocks move with one copy; bytes are only ever appended or cut at the end.
    std::vector<std::uint8_t> mDeque;
    std::int32_t mPosition = 0;
};
