// A byte sink over a growable byte sequence that it owns.
#include "zan_CDequeSink.h"

#include "zan_ReportAssertion.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Read, Skip and Write share one position into a contiguous vector and move it forward by the
// bytes they handle. Read and Skip pass PrivCheckRead before changing anything, so a failed call
// leaves the position where it was. Write does its own range checks and grows the vector as
// needed. SetLength leaves the position alone, so it may end up beyond the last byte.
constexpr const char* kReadAssertion = "zan_CDequeSink @146:\nmPosition + iByteCount <= mDeque.size()";

} // namespace

std::int32_t zan_CDequeSink::GetReadableCount() const {
    // A position past the end counts as nothing left: 4 bytes held and position 6 give -2, raised
    // to 0.
    return std::max<std::int64_t>(static_cast<std::int64_t>(mDeque.size()) - mPosition, 0);
}

void zan_CDequeSink::SetLength(std::int32_t iLength) {
    // The length is taken as unsigned, as the sequence's size is.
    mDeque.resize(static_cast<std::uint32_t>(iLength));
}

void zan_CDequeSink::Reset() {
    mDeque.clear();
    SetPosition(0);
}

void zan_CDequeSink::PrivCheckRead(std::int32_t iByteCount) const {
    // Added in 64 bits, since two large 32-bit values could overflow. With 10 bytes held and
    // position 8, a count of 2 passes and 3 fails.
    const std::int64_t end = std::int64_t{mPosition} + iByteCount;
    if (iByteCount < 0 || mPosition < 0 || end > static_cast<std::int64_t>(mDeque.size())) {
        zan_ReportAssertion(kReadAssertion);
        throw std::out_of_range(kReadAssertion);
    }
}

void zan_CDequeSink::Read(void* oBuffer, std::int32_t iByteCount) {
    // Checked even for a count of 0, so an empty read from a position past the end still throws,
    // whereas an empty Skip returns quietly.
    PrivCheckRead(iByteCount);
    if (iByteCount == 0)
        return;
    std::memcpy(oBuffer, mDeque.data() + mPosition, static_cast<std::size_t>(iByteCount));
    mPosition += iByteCount;
}

void zan_CDequeSink::Skip(std::int32_t iByteCount) {
    if (iByteCount <= 0)
        return;
    PrivCheckRead(iByteCount);
    mPosition += iByteCount;
}

void zan_CDequeSink::Write(const void* iBuffer, std::int32_t iByteCount) {
    const std::int64_t end = std::int64_t{mPosition} + iByteCount;
    if (iByteCount < 0 || mPosition < 0)
        throw std::invalid_argument("zan_CDequeSink: negative count or position");
    if (end > 2147483647)
        throw std::length_error("zan_CDequeSink: longer than 2147483647 bytes");
    const auto* source = static_cast<const std::uint8_t*>(iBuffer);
    if (iByteCount > 0 && !mDeque.empty() && source >= mDeque.data() &&
        source < mDeque.data() + mDeque.size()) {
        // Our own bytes: growing would move them before they are copied.
        const std::vector<std::uint8_t> copy(source, source + iByteCount);
        // Recurses only once, as the copy lies outside mDeque.
        Write(copy.data(), iByteCount);
        return;
    }
    if (iByteCount > 0 && mPosition == static_cast<std::int64_t>(mDeque.size())) {
        mDeque.insert(mDeque.end(), source, source + iByteCount);
        mPosition += iByteCount;
        return;
    }
    // With 4 bytes held, position 6 and a count of 3, the size becomes 9: bytes 4 and 5 stay zero
    // and 6 to 8 are written. A count of 0 still fills up to the position.
    if (end > static_cast<std::int64_t>(mDeque.size()))
        mDeque.resize(static_cast<std::size_t>(end));
    if (iByteCount == 0)
        return;
    std::memcpy(mDeque.data() + mPosition, source, static_cast<std::size_t>(iByteCount));
    mPosition += iByteCount;
}
