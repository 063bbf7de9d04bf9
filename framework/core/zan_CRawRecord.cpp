// zan_CRawRecord: a streamed record kept as its bytes, for kinds this version cannot read.
#include "zan_CRawRecord.h"

#include "zan_CDequeSink.h"
#include "zan_CMemorySink.h"
#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_MStreamable.h"
#include "zan_XFormatError.h"

#include <cstring>
#include <map>

namespace {

// A record is a 4-byte start, a header for each level (id and size), then all the bodies in the
// same order. ReadFrom checks and keeps these bytes and notes where each body lies; ParseInto
// replays them into an object, WriteTo copies them out, and WriteMerged swaps in the bodies that
// an object writes now. Framing and bodies may differ in byte order, so both orders are remembered
// from the reading and used again later.
constexpr std::int32_t kLongSizeMark = zan_MStreamable::kLongSizeMark;

/// A read stream over kept bytes that answers the nested byte order of the stream they came from.
class CReplayStream : public zan_CReadStream {
public:
    // The base class gets the framing order; only the answer for nested data differs.
    CReplayStream(zan_CSink& iSink, bool iSwap, bool iNestedSwap)
        : zan_CReadStream(iSink, iSwap), mNestedSwap(iNestedSwap) {}
    [[nodiscard]] bool IsSwapping() const override { return mNestedSwap; }

private:
    bool mNestedSwap;
};

void PrivPutHeaderSize(zan_CWriteStream& ioStream, std::int32_t iSize) {
    // A size equal to the mark must take the long form too, since a reader takes that 16-bit value
    // as the sign that 32 bits follow.
    if (iSize < kLongSizeMark) {
        ioStream.WriteUInt16(static_cast<std::uint16_t>(iSize));
    } else {
        ioStream.WriteUInt16(static_cast<std::uint16_t>(kLongSizeMark));
        ioStream.WriteInt32(iSize);
    }
}

// Has to agree with PrivPutHeaderSize: 2 bytes, or 2 + 4 with the mark.
std::int32_t PrivHeaderSizeBytes(std::int32_t iSize) {
    return iSize < kLongSizeMark ? 2 : 6;
}

/// The level bodies the object writes now, by class id, in the given nested order.
std::map<std::uint32_t, std::vector<std::uint8_t>> PrivFreshBodies(const zan_MStreamable& iObject,
                                                                   bool iSwap) {
    // Writes the whole record to a temporary sink and lets ReadFrom find the level bounds. The
    // framing order used here does not matter, since only the bodies are kept.
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, iSwap);
    iObject.zan_MStreamable::Write(out);
    const std::int32_t length = sink.GetLength();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    // Writing left the position at the end.
    sink.SetPosition(0);
    if (length > 0)
        sink.Read(bytes.data(), length);
    zan_CMemorySink memory(bytes.data(), length);
    CReplayStream in(memory, iSwap, iSwap);
    zan_CRawRecord fresh;
    fresh.ReadFrom(in);
    std::map<std::uint32_t, std::vector<std::uint8_t>> bodies;
    for (const auto& level : fresh.GetLevels()) {
        const auto* start = fresh.GetBytes().data() + level.mOffset;
        bodies.emplace(level.mID, std::vector<std::uint8_t>(start, start + level.mSize));
    }
    return bodies;
}

} // namespace

void zan_CRawRecord::Clear() noexcept {
    mBytes.clear();
    mLevels.clear();
}

void zan_CRawRecord::ReadFrom(zan_CReadStream& ioStream) {
    // Done first, so that a read that throws leaves an empty record rather than the former one.
    Clear();
    mFramingSwapped = ioStream.GetSwapFlag();
    mBodiesSwapped = ioStream.IsSwapping();

    zan_CDequeSink headerSink;
    // The header values are decoded for checking and encoded again in the same order, which gives
    // back the original bytes.
    zan_CWriteStream header(headerSink, mFramingSwapped);
    ioStream.CheckReadable(4);
    header.WriteInt16(ioStream.ReadInt16());
    const std::int16_t count = ioStream.ReadInt16();
    if (count > zan_MStreamable::kMaxLevels)
        throw zan_XFormatError(zan_XFormatError::kMaxDepthExceeded);
    if (count < 0)
        throw zan_XFormatError();
    header.WriteInt16(count);

    std::vector<SLevel> levels;
    levels.reserve(static_cast<std::size_t>(count));
    std::int64_t bodyBytes = 0;
    for (int i = 0; i < count; ++i) {
        ioStream.CheckReadable(6);
        const std::uint32_t id = ioStream.ReadUInt32();
        const std::uint16_t shortSize = ioStream.ReadUInt16();
        header.WriteUInt32(id);
        // Written before the mark is examined, so a long-form size stays long even where the short
        // form would have held it.
        header.WriteUInt16(shortSize);
        std::int32_t size = shortSize;
        if (shortSize == kLongSizeMark) {
            ioStream.CheckReadable(4);
            size = ioStream.ReadInt32();
            if (size < 0)
                throw zan_XFormatError();
            header.WriteInt32(size);
        }
        // A linear search will do, as the count is capped above.
        for (const auto& earlier : levels) {
            if (earlier.mID == id)
                throw zan_XFormatError();
        }
        // The offset stays 0 until the whole header has been read and its length is known.
        levels.push_back(SLevel{id, 0, size});
        bodyBytes += size;
    }
    // Checked before the buffer is allocated, so a false size in the header cannot cause a huge
    // allocation. The sum is in 64 bits because several 32-bit sizes can exceed INT32_MAX.
    ioStream.CheckReadable(bodyBytes);

    const std::int32_t headerLength = headerSink.GetLength();
    const std::int64_t total = headerLength + bodyBytes;
    if (total > INT32_MAX)
        throw zan_XFormatError();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(total));
    headerSink.SetPosition(0);
    headerSink.Read(bytes.data(), headerLength);
    if (bodyBytes > 0)
        ioStream.ReadBytes(bytes.data() + headerLength, static_cast<std::int32_t>(bodyBytes));
    // For two short-form levels of 10 and 3 bytes the header takes 4 + 6 + 6 = 16, so the bodies
    // start at 16 and 26 and the total is 29.
    std::int32_t offset = headerLength;
    for (auto& level : levels) {
        level.mOffset = offset;
        offset += level.mSize;
    }
    // The members change only now that every body has been read.
    mBytes.swap(bytes);
    mLevels.swap(levels);
}

void zan_CRawRecord::ParseInto(zan_MStreamable& ioObject) const {
    zan_CMemorySink sink(mBytes.data(), GetSize());
    CReplayStream in(sink, mFramingSwapped, mBodiesSwapped);
    ioObject.zan_MStreamable::Read(in);
}

void zan_CRawRecord::WriteTo(zan_CWriteStream& ioStream) const {
    // The bytes are not converted, so the stream must use the same framing and nested orders as
    // the one they were read from.
    if (!mBytes.empty())
        ioStream.WriteBytes(mBytes.data(), GetSize());
}

void zan_CRawRecord::WriteMerged(zan_CWriteStream& ioStream, const zan_MStreamable& iObject) const {
    if (mBytes.empty())
        return;
    // The new bodies are made in the order of the kept ones, so that all bodies in the merged
    // record agree; the framing follows ioStream.
    const auto fresh = PrivFreshBodies(iObject, mBodiesSwapped);
    ioStream.WriteInt16(0);
    ioStream.WriteInt16(static_cast<std::int16_t>(mLevels.size()));
    for (const auto& level : mLevels) {
        const auto found = fresh.find(level.mID);
        ioStream.WriteUInt32(level.mID);
        // The size must come from the same source as the body written in the second loop, or the
        // levels after it would be misread.
        PrivPutHeaderSize(ioStream, found != fresh.end() ? static_cast<std::int32_t>(found->second.size())
                                                         : level.mSize);
    }
    for (const auto& level : mLevels) {
        const auto found = fresh.find(level.mID);
        if (found != fresh.end()) {
            if (!found->second.empty())
                ioStream.WriteBytes(found->second.data(), static_cast<std::int32_t>(found->second.size()));
        } else if (level.mSize > 0) {
            ioStream.WriteBytes(mBytes.data() + level.mOffset, level.mSize);
        }
    }
}

std::int32_t zan_CRawRecord::GetMergedSize(const zan_MStreamable& iObject) const {
    if (mBytes.empty())
        return 0;
    const auto fresh = PrivFreshBodies(iObject, mBodiesSwapped);
    // Starts with the two 16-bit fields. If kept bodies are 10 and 3 bytes and the object now
    // writes 20 for the first, all in short form, the result is 4 + (4 + 2 + 20) + (4 + 2 + 3) =
    // 39.
    std::int32_t size = 4;
    for (const auto& level : mLevels) {
        const auto found = fresh.find(level.mID);
        const std::int32_t body =
            found != fresh.end() ? static_cast<std::int32_t>(found->second.size()) : level.mSize;
        size += 4 + PrivHeaderSizeBytes(body) + body;
    }
    return size;
}
