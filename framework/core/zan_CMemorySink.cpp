// A byte sink over a caller's fixed buffer.
#include "zan_CMemorySink.h"

#include "zan_ReportAssertion.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const char* kReadAssertion = "zan_CMemorySink @204:\nmPosition + iByteCount <= mLength";
constexpr const char* kWriteAssertion = "zan_CMemorySink @226:\nmPosition + iByteCount <= mCapacity";

} // namespace

zan_CMemorySink::zan_CMemorySink(void* iBuffer, std::int32_t iCapacity, std::int32_t iLength) {
    SetBuffer(iBuffer, iCapacity, iLength);
}

zan_CMemorySink::zan_CMemorySink(const void* iBuffer, std::int32_t iLength) {
    // Never written through: every write fails before it touches the buffer.
    SetBuffer(const_cast<void*>(iBuffer), iLength, iLength);
    mReadOnly = true;
}

void zan_CMemorySink::SetBuffer(void* iBuffer, std::int32_t iCapacity, std::int32_t iLength) {
    mBuffer = static_cast<std::uint8_t*>(iBuffer);
    mCapacity = iCapacity;
    mLength = iLength;
    mPosition = 0;
    mReadOnly = false;
}

std::int32_t zan_CMemorySink::GetReadableCount() const {
    return std::max<std::int64_t>(std::int64_t{mLength} - mPosition, 0);
}

std::int32_t zan_CMemorySink::GetWritableCount() const {
    if (mReadOnly)
        return 0;
    return std::max<std::int64_t>(std::int64_t{mCapacity} - mPosition, 0);
}

void zan_CMemorySink::Reset() {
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
    PrivCheckRead(iByteCount);
    if (iByteCount == 0)
        return;
    std::memcpy(oBuffer, mBuffer + mPosition, static_cast<std::size_t>(iByteCount));
    mPosition += iByteCount;
}

void zan_CMemorySink::Skip(std::int32_t iByteCount) {
    if (iByteCount <= 0)
        return;
    PrivCheckRead(iByteCount);
    mPosition += iByteCount;
}

void zan_CMemorySink::Write(const void* iBuffer, std::int32_t iByteCount) {
    const std::int64_t end = std::int64_t{mPosition} + iByteCount;
    if (iByteCount < 0 || mPosition < 0 || end > mCapacity || mReadOnly) {
        zan_ReportAssertion(kWriteAssertion);
        throw std::out_of_range(kWriteAssertion);
    }
    if (iByteCount == 0)
        return;
    std::memcpy(mBuffer + mPosition, iBuffer, static_cast<std::size_t>(iByteCount));
    mPosition += iByteCount;
    mLength = std::max(mLength, mPosition);
}
