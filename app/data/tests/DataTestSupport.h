// Helpers shared by the data-model tests: byte capture of streamed objects.
#pragma once

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cstdint>
#include <functional>
#include <vector>

using Bytes = std::vector<uint8_t>;

/** Bytes that iWrite puts on a stream with the given byte order (swap = big-endian). */
inline Bytes CaptureBytes(const std::function<void(zan_CWriteStream&)>& iWrite, bool iSwap = true)
{
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, iSwap);
    iWrite(stream);
    Bytes bytes(static_cast<size_t>(sink.GetLength()));
    sink.SetPosition(0);
    if (!bytes.empty())
        sink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

/** Runs iRead over the bytes and answers how many were left unread. */
inline int32_t ReadBytes(const Bytes& iBytes, const std::function<void(zan_CReadStream&)>& iRead, bool iSwap = true)
{
    zan_CDequeSink sink;
    if (!iBytes.empty())
        sink.Write(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream stream(sink, iSwap);
    iRead(stream);
    return sink.GetLength() - sink.GetPosition();
}
