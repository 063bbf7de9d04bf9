// A byte sink over a caller's fixed buffer.
#include "zan_CMemorySink.h"

#include "zan_ReportAssertion.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Reads and writes go either through the checked methods here or straight through a window onto
// the buffer, whose cursor then holds the current position. The methods that move data or set the
// position or length therefore first pull the cursor back into the fields with PrivSync, work on
// the fields, and reopen the window with PrivOpenWindow. With no window open, the fields alone
// count.
constexpr const char* kReadAssertion = "zan_CMemorySink @204:\nmPosition + iByteCount <= mLength";
constexpr const char* kWriteAssertion = "zan_CMemorySink @226:\nmPosition + iByteCount <= mCapacity";

} // namespace

zan_CMemorySink::zan_CMemorySink(void* iBuffer, std::int32_t iCapacity, std::int32_t iLength) {
    SetBuffer(iBuffer, iCapacity, iLength);
}

zan_CMemorySink::zan_CMemorySink(const void* iBuffer, std::int32_t iLength) {
    // Never written through: every write fails before it touches the buffer.
    SetBuffer(const_cast<void*>(iBuffer), iLength, iLength);
    // Must follow SetBuffer, which clears the flag and opens a writable window; reopening then
    // shuts the write side.
    mReadOnly = true;
    PrivOpenWindow();
}

void zan_CMemorySink::SetBuffer(void* iBuffer, std::int32_t iCapacity, std::int32_t iLength) {
    // No PrivSync first: a cursor into the former buffer says nothing about the new one.
    mBuffer = static_cast<std::uint8_t*>(iBuffer);
    mCapacity = iCapacity;
    mLength = iLength;
    mPosition = 0;
    mReadOnly = false;
    PrivOpenWindow();
}

void zan_CMemorySink::PrivSync() {
    if (!mWindowOpen)
        return;
    mPosition = static_cast<std::int32_t>(OwnCursor() - mBuffer);
    if (mAppending)
        mLength = std::max(mLength, mPosition);
}

void zan_CMemorySink::PrivOpenWindow() {
    // Only where both bounds hold: the position inside the buffer and the valid data. At the end of
    // the data, writing appends and the cursor carries the length along.
    const std::int32_t valid = std::min(mLength, mCapacity);
    mWindowOpen = mBuffer != nullptr && mPosition >= 0 && mPosition <= valid;
    if (!mWindowOpen) {
        ClearWindow();
        return;
    }
    // With capacity 16, length 4 and position 4, in-place writing may run to byte 16; at position
    // 2 it stops at byte 4, so that the length cannot fall behind unnoticed.
    mAppending = mPosition == mLength;
    std::uint8_t* cursor = mBuffer + mPosition;
    OwnCursor() = cursor;
    std::uint8_t* writeLimit = mReadOnly ? cursor : mBuffer + (mAppending ? mCapacity : valid);
    SetWindow(&OwnCursor(), mBuffer + valid, writeLimit);
}

std::int32_t zan_CMemorySink::GetPosition() const {
    return mWindowOpen ? static_cast<std::int32_t>(OwnCursor() - mBuffer) : mPosition;
}

std::int32_t zan_CMemorySink::GetLength() const {
    // Bytes appended through the cursor are not in mLength until the next PrivSync, so they are
    // counted here.
    return mWindowOpen && mAppending ? std::max(mLength, GetPosition()) : mLength;
}

std::int32_t zan_CMemorySink::GetReadableCount() const {
    return std::max<std::int64_t>(std::int64_t{GetLength()} - GetPosition(), 0);
}

std::int32_t zan_CMemorySink::GetWritableCount() const {
    if (mReadOnly)
        return 0;
    return std::max<std::int64_t>(std::int64_t{mCapacity} - GetPosition(), 0);
}

void zan_CMemorySink::SetLength(std::int32_t iLength) {
    // Syncing after the assignment could raise the new length again to where the cursor stands.
    PrivSync();
    mLength = iLength;
    PrivOpenWindow();
}

void zan_CMemorySink::SetPosition(std::int32_t iPosition) {
    // Keeps the length of appended data: with length 4 and 3 bytes appended in place, it becomes 7
    // before the position is replaced.
    PrivSync();
    mPosition = iPosition;
    PrivOpenWindow();
}

void zan_CMemorySink::Reset() {
    // Leaves position and length equal at 0, so the window opens for appending; the bytes
    // themselves stay.
    SetPosition(0);
    SetLength(0);
}

void zan_CMemorySink::PrivCheckRead(std::int32_t iByteCount) const {
    // In 64 bits, and against the buffer as well as the valid data, since SetLength and SetPosition
    // take any value.
    const std::int64_t end = std::int64_t{mPosition} + iByteCount;
    if (iByteCount < 0 || mPosition < 0 || end > mLength || end > mCapacity) {
        zan_ReportAssertion(kReadAssertion);
        throw std::out_of_range(kReadAssertion);
    }
}

void zan_CMemorySink::Read(void* oBuffer, std::int32_t iByteCount) {
    PrivSync();
    PrivCheckRead(iByteCount);
    // The bounds were checked even for zero bytes; returning here keeps null pointers away from
    // memmove.
    if (iByteCount == 0)
        return;
    std::memmove(oBuffer, mBuffer + mPosition, static_cast<std::size_t>(iByteCount));
    mPosition += iByteCount;
    PrivOpenWindow();
}

void zan_CMemorySink::Skip(std::int32_t iByteCount) {
    if (iByteCount <= 0)
        return;
    PrivSync();
    PrivCheckRead(iByteCount);
    mPosition += iByteCount;
    PrivOpenWindow();
}

void zan_CMemorySink::Write(const void* iBuffer, std::int32_t iByteCount) {
    PrivSync();
    const std::int64_t end = std::int64_t{mPosition} + iByteCount;
    if (iByteCount < 0 || mPosition < 0 || end > mCapacity || mReadOnly) {
        zan_ReportAssertion(kWriteAssertion);
        throw std::out_of_range(kWriteAssertion);
    }
    if (iByteCount == 0)
        return;
    std::memmove(mBuffer + mPosition, iBuffer, static_cast<std::size_t>(iByteCount));
    mPosition += iByteCount;
    // Overwriting inside the data leaves the length alone: 2 bytes at position 1 of 8 end at 3,
    // and it stays 8.
    mLength = std::max(mLength, mPosition);
    PrivOpenWindow();
}
