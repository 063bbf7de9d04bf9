// zan_CFileSink: the byte sink over a file.
#include "zan_CFileSink.h"

#include "zan_CBaseFile.h"

#include "framework/core/zan_XPlatformError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {
// Serves small reads from a read-ahead buffer over a file that it does not own. While bytes are
// buffered the file stands ahead of the sink, whose own position is the file's less the unread
// bytes. Writing, seeking and resizing therefore go through PrivDropBuffer first, which moves the
// file back. The cached counts are lowered as bytes are read, skipped or written, and fetched
// again after a seek or resize.
constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();
} // namespace

zan_CFileSink::zan_CFileSink(zan_CBaseFile& iFile) : mFile(&iFile) {
    PrivRefreshCounts();
}

zan_CFileSink::~zan_CFileSink() {
    // An exception leaving a destructor would end the process, so a failed seek is swallowed.
    try {
        PrivDropBuffer();
    } catch (const zan_XPlatformError&) {
        // The file is left where the last read took it.
    }
}

std::int32_t zan_CFileSink::GetLength() const {
    return mFile->GetLength();
}

void zan_CFileSink::SetLength(std::int32_t iLength) {
    PrivDropBuffer();
    mFile->SetLength(iLength);
    PrivRefreshCounts();
}

std::int32_t zan_CFileSink::GetPosition() const {
    // If a refill at position 0 brought 100 bytes and 4 were consumed, the file stands at 100 with
    // 96 unread, which gives 4.
    return mFile->GetPosition() - PrivBuffered();
}

void zan_CFileSink::SetPosition(std::int32_t iPosition) {
    PrivDropBuffer();
    mFile->SetPosition(iPosition);
    PrivRefreshCounts();
}

void zan_CFileSink::Reset() {
    SetPosition(0);
}

void zan_CFileSink::Read(void* oBuffer, std::int32_t iByteCount) {
    if (iByteCount <= 0) {
        if (iByteCount < 0) {
            throw zan_XPlatformError(EINVAL);
        }
        return;
    }
    auto* target = static_cast<unsigned char*>(oBuffer);
    std::int32_t done = std::min(iByteCount, PrivBuffered());
    if (done > 0) {
        std::memcpy(target, mBuffer.get() + mBufferNext, static_cast<std::size_t>(done));
        mBufferNext += done;
    }
    try {
        const std::int32_t rest = iByteCount - done;
        // A remainder of 65536 bytes or more goes straight into the caller's memory. The buffer is
        // already drained here, since a remainder exists only after every buffered byte was taken.
        if (rest >= kBufferSize) {
            const std::int32_t count = mFile->ReadAvailable(target + done, rest);
            done += count;
        } else if (rest > 0) {
            if (!mBuffer) {
                mBuffer = std::make_unique<unsigned char[]>(kBufferSize);
            }
            mBufferNext = 0;
            mBufferEnd = mFile->ReadAvailable(mBuffer.get(), kBufferSize);
            const std::int32_t count = std::min(rest, mBufferEnd);
            std::memcpy(target + done, mBuffer.get(), static_cast<std::size_t>(count));
            mBufferNext = count;
            done += count;
        }
    } catch (...) {
        mReadableCount = std::max(0, mReadableCount - done);
        throw;
    }
    mReadableCount = std::max(0, mReadableCount - done);
    if (done < iByteCount) {
        throw zan_XPlatformError(zan_kNoMoreDataError);
    }
}

void zan_CFileSink::Write(const void* iBuffer, std::int32_t iByteCount) {
    PrivDropBuffer();
    mFile->Write(iBuffer, iByteCount);
    // The largest 32-bit value means no limit and must stay as it is; counting it down would turn
    // it into an ordinary count.
    if (mWritableCount != kNoLimit) {
        mWritableCount -= iByteCount;
    }
}

void zan_CFileSink::Skip(std::int32_t iByteCount) {
    if (iByteCount <= 0) {
        return;
    }
    const std::int32_t buffered = std::min(iByteCount, PrivBuffered());
    mBufferNext += buffered;
    const std::int32_t rest = iByteCount - buffered;
    if (rest == 0) {
        mReadableCount = std::max(0, mReadableCount - iByteCount);
        return;
    }
    // With bytes still to skip the buffer is drained, so this only clears its indices and the file
    // does not move.
    PrivDropBuffer();
    const std::int32_t position = mFile->GetPosition();
    const std::int32_t length = mFile->GetLength();
    const std::int32_t available = length - position;
    // Comparing with the difference avoids adding the skip to the position, which could overflow.
    // A skip that is too long ends at the end of the file before throwing.
    if (rest > available) {
        mFile->SetPosition(length);
        PrivRefreshCounts();
        throw zan_XPlatformError(zan_kNoMoreDataError);
    }
    mFile->SetPosition(position + rest);
    mReadableCount = std::max(0, mReadableCount - iByteCount);
}

void zan_CFileSink::PrivRefreshCounts() {
    mReadableCount = mFile->GetReadableCount();
    mWritableCount = mFile->GetWritableCount();
}

void zan_CFileSink::PrivDropBuffer() {
    // The unread count must be taken before the indices are cleared; clearing them before the seek
    // leaves the buffer empty even if the seek throws.
    const std::int32_t buffered = PrivBuffered();
    mBufferNext = 0;
    mBufferEnd = 0;
    if (buffered > 0) {
        mFile->SetPosition(mFile->GetPosition() - buffered);
    }
}
