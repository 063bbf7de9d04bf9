// zan_CFileMapping: a file's bytes mapped into memory for reading.
#include "zan_CFileMapping.h"

#include "zan_CBaseFile.h"

#include <algorithm>

#include <sys/mman.h>

zan_CFileMapping::zan_CFileMapping(const zan_CBaseFile& iFile) {
    const std::int32_t start = iFile.GetPosition();
    const std::int32_t length = std::max(iFile.GetLength() - start, 0);
    if (length == 0) {
        mMapped = true;
        return;
    }
    // The region starts at the file's start, where a mapping may begin; the bytes start at the position.
    const std::size_t regionLength = static_cast<std::size_t>(start) + static_cast<std::size_t>(length);
    void* region = ::mmap(nullptr, regionLength, PROT_READ, MAP_PRIVATE, iFile.GetHandle(), 0);
    if (region == MAP_FAILED) {
        return;
    }
    // The bytes are read once from start to end.
    (void)::madvise(region, regionLength, MADV_SEQUENTIAL);
    (void)::madvise(region, regionLength, MADV_WILLNEED);
    mRegion = region;
    mRegionLength = regionLength;
    mBytes = static_cast<const std::uint8_t*>(region) + start;
    mLength = length;
    mMapped = true;
}

zan_CFileMapping::~zan_CFileMapping() {
    if (mRegion != nullptr) {
        (void)::munmap(mRegion, mRegionLength);
    }
}
