// A read-only adapter that lets at most a given number of bytes through.
#pragma once

#include "zan_CSinkAdapter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

/// Confines reading from an inner sink to a limit (one level of a streamed record). Reading past the
/// limit moves what the limit allows and throws std::underflow_error "zan_CLimitingReadSink - underflow";
/// writing throws std::overflow_error "zan_CLimitingReadSink - overflow". Destruction skips the rest of
/// the limit, so that the inner sink ends exactly the limit past where this sink began (or at its end).
/// It must be destroyed before anything else is done with the inner sink; while it lives, it reads in
/// place through the inner sink's window, narrowed to the limit.
class zan_CLimitingReadSink : public zan_CSinkAdapter {
public:
    // Inline, as Restart: one is made for every record read.
    zan_CLimitingReadSink(zan_CSink& iSink, std::int32_t iLimit) : zan_CSinkAdapter(iSink), mRemaining(iLimit) {
        PrivOpenWindow();
    }
    /// Marks a sink made over bytes that the inner sink's window holds (see the constructor below).
    enum EInWindow { kInWindow };
    /// As the sink above, when the inner sink's window holds at least iLimit bytes from its cursor: the
    /// window is narrowed to them without asking whether it holds them.
    zan_CLimitingReadSink(zan_CSink& iSink, std::int32_t iLimit, EInWindow)
        : zan_CSinkAdapter(iSink), mRemaining(iLimit) {
        PrivOpenHeldWindow();
    }
    ~zan_CLimitingReadSink() override {
        PrivSync();
        if (mRemaining > 0)
            PrivSkipRest();
    }

    /// What destruction and a new sink at iLimit would do, without a new sink: skips the rest of the
    /// present limit, then confines reading to the next iLimit bytes. One sink so serves the levels of a
    /// record in turn. Inline: it runs once per level of every record read.
    void Restart(std::int32_t iLimit) {
        PrivSync();
        if (mRemaining > 0)
            PrivSkipRest();
        mRemaining = iLimit;
        PrivOpenWindow();
    }

    /// Restart, passing over the rest of the present limit in place when it and the next iLimit bytes lie
    /// in the inner sink's window, as they mostly do in a record read in place.
    void RestartInWindow(std::int32_t iLimit) {
        std::uint8_t** cursor = CursorOf(*mSink);
        // Where the present limit ends: at the cursor when it is used up with the window closed.
        std::uint8_t* end = nullptr;
        if (mWindowStart != nullptr)
            end = mWindowStart + mRemaining;
        else if (mRemaining <= 0)
            end = *cursor;
        if (end == nullptr || ReadLimitOf(*mSink) - end < iLimit) {
            Restart(iLimit);
            return;
        }
        *cursor = end;
        mRemaining = iLimit;
        PrivOpenHeldWindow();
    }
    /// What destruction does, in place when the rest of the limit lies in the inner sink's window; the
    /// sink is left with nothing to do at destruction.
    void FinishInWindow() {
        if (mWindowStart == nullptr || ReadLimitOf(*mSink) - (mWindowStart + mRemaining) < 0)
            return;
        *CursorOf(*mSink) = mWindowStart + mRemaining;
        mRemaining = 0;
        mWindowStart = nullptr;
    }

    [[nodiscard]] std::int32_t GetReadableCount() const override;
    [[nodiscard]] std::int32_t GetWritableCount() const override { return 0; }
    [[nodiscard]] std::int32_t GetLength() const override { return PrivRemaining(); }
    void SetLength(std::int32_t /*iLength*/) override {}
    void SetPosition(std::int32_t /*iPosition*/) override {}
    void Reset() override {}
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    void Skip(std::int32_t iByteCount) override;

private:
    [[nodiscard]] std::int32_t PrivRemaining() const;
    /// Brings the remaining count up to the cursor.
    void PrivSync() {
        if (mWindowStart == nullptr)
            return;
        std::uint8_t* cursor = *CursorOf(*mSink);
        mRemaining -= static_cast<std::int32_t>(cursor - mWindowStart);
        mWindowStart = cursor;
    }
    /// Narrows the inner sink's window to the remaining count, or closes it when nothing is in it.
    void PrivOpenWindow() {
        std::uint8_t** cursor = CursorOf(*mSink);
        std::uint8_t* readLimit = ReadLimitOf(*mSink);
        if (*cursor == nullptr || readLimit == nullptr || mRemaining <= 0 || readLimit - *cursor <= 0) {
            mWindowStart = nullptr;
            ClearWindow();
            return;
        }
        mWindowStart = *cursor;
        SetWindow(cursor, mWindowStart + std::min<std::ptrdiff_t>(readLimit - mWindowStart, mRemaining),
                  mWindowStart);
    }
    /// PrivOpenWindow, when the inner sink's window holds the remaining count.
    void PrivOpenHeldWindow() {
        if (mRemaining <= 0) {
            mWindowStart = nullptr;
            ClearWindow();
            return;
        }
        std::uint8_t** cursor = CursorOf(*mSink);
        mWindowStart = *cursor;
        SetWindow(cursor, mWindowStart + mRemaining, mWindowStart);
    }
    /// After PrivSync: closes the window and skips what is left of the limit, quietly stopping where the
    /// inner sink ends.
    void PrivSkipRest() noexcept;

    std::int32_t mRemaining;
    // Where the cursor stood when the window opened; null while there is none.
    std::uint8_t* mWindowStart = nullptr;
};
