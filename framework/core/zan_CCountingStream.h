// A write stream that only measures what would be written.
#pragma once

#include "zan_CCountingSink.h"
#include "zan_CWriteStream.h"

#include <cstdint>

/// A write stream over its own counting sink, swap flag clear: write into it exactly what a real stream
/// would get, then GetCount gives the size.
class zan_CCountingStream : public zan_CWriteStream {
public:
    // The base only keeps the sink's address; the member is built before anything is written.
    zan_CCountingStream() : zan_CWriteStream(mCountingSink, false) {}

    /// The bytes written so far.
    [[nodiscard]] std::int32_t GetCount() const { return mCountingSink.GetLength(); }

private:
    zan_CCountingSink mCountingSink;
};
