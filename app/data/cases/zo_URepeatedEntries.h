// Stream transfers of one entry's bytes repeated, for columns whose cases all hold one entry.
#pragma once

#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cstdint>
#include <vector>

/** Writes count copies of the size bytes: the bytes count writes of the entry make. */
void zo_WriteRepeatedBytes(zan_CWriteStream& iStream, const uint8_t* iBytes, int32_t iSize, int32_t iCount);

/**
 * When the next count × size bytes lie in the sink's window and are count copies of the size bytes,
 * passes over them and answers true; otherwise answers false and nothing moves.
 */
[[nodiscard]] bool zo_TakeRepeatedBytes(zan_CReadStream& iStream, const uint8_t* iBytes, int32_t iSize,
                                        int32_t iCount);

/**
 * The bytes iWrite(stream) writes on a stream with the byte order of the one given, which must be iSize
 * of them; empty when it writes another number of bytes.
 */
template <class Writer>
[[nodiscard]] std::vector<uint8_t> zo_EntryBytes(const zan_CStream& iStream, int32_t iSize, Writer&& iWrite) {
    std::vector<uint8_t> bytes(static_cast<size_t>(iSize > 0 ? iSize : 0));
    if (bytes.empty())
        return bytes;
    zan_CMemorySink sink(bytes.data(), iSize, 0);
    {
        zan_CWriteStream stream(sink, iStream.GetSwapFlag());
        iWrite(stream);
    }
    if (sink.GetLength() != iSize)
        bytes.clear();
    return bytes;
}
