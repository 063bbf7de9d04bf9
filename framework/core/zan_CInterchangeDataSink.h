// zan_CInterchangeDataSink: a memory sink over the bytes of a data item.
#pragma once

#include "zan_CMemorySink.h"

class zan_CInterchangeFormatData;

/// A memory sink over an item's bytes (capacity and length the item's size, position 0); the item must
/// outlive it. The bytes may come from another program, so a read or skip beyond them throws
/// zan_XFormatError instead of reporting an assertion.
class zan_CInterchangeDataSink : public zan_CMemorySink {
public:
    explicit zan_CInterchangeDataSink(zan_CInterchangeFormatData& iItem);
    /// A sink over received bytes that the caller keeps alive (read-only).
    zan_CInterchangeDataSink(const void* iBytes, std::int32_t iSize);

    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Skip(std::int32_t iByteCount) override;

private:
    void PrivCheck(std::int32_t iByteCount) const;
};
