// zan_CInterchangeDataSink: a memory sink over the bytes of a data item.
#include "zan_CInterchangeDataSink.h"

#include "zan_CInterchangeFormatData.h"
#include "zan_XFormatError.h"

#include <algorithm>
#include <limits>

namespace {

// Reads received bytes through a memory sink whose Read and Skip pass PrivCheck first, so a
// request past the end throws before the base sink is called. Item sizes are unsigned while the
// sink counts in signed integers, hence the clamp. A size of 0x80000000 becomes 0x7FFFFFFF rather
// than a negative length.
std::int32_t PrivClampedSize(std::uint32_t iSize) {
    return static_cast<std::int32_t>(
        std::min<std::uint32_t>(iSize, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

zan_CInterchangeDataSink::zan_CInterchangeDataSink(zan_CInterchangeFormatData& iItem)
    : zan_CMemorySink(iItem.GetData(), PrivClampedSize(iItem.GetSize()), PrivClampedSize(iItem.GetSize())) {}

zan_CInterchangeDataSink::zan_CInterchangeDataSink(const void* iBytes, std::int32_t iSize)
    : zan_CMemorySink(iBytes, iSize) {}

void zan_CInterchangeDataSink::PrivCheck(std::int32_t iByteCount) const {
    // A negative count needs its own test: -1 is not above a readable count of 0 and would pass
    // the second one.
    if (iByteCount < 0 || iByteCount > GetReadableCount())
        throw zan_XFormatError("zan_CInterchangeDataSink: data too short");
}

void zan_CInterchangeDataSink::Read(void* oBuffer, std::int32_t iByteCount) {
    PrivCheck(iByteCount);
    zan_CMemorySink::Read(oBuffer, iByteCount);
}

void zan_CInterchangeDataSink::Skip(std::int32_t iByteCount) {
    PrivCheck(iByteCount);
    zan_CMemorySink::Skip(iByteCount);
}
