// cdc_MFrameSection: the frames part of a document file, as the reader and writer see it.
#pragma once

#include <cstdint>

class zan_CReadStream;
class zan_CWriteStream;

/// What the document reader and writer need of the frames of a document: reading and writing the
/// frames record (`SFms`) and the number of frames held. The frame container of the page supplies it.
class cdc_MFrameSection {
public:
    cdc_MFrameSection() = default;
    cdc_MFrameSection(const cdc_MFrameSection&) = delete;
    cdc_MFrameSection& operator=(const cdc_MFrameSection&) = delete;
    virtual ~cdc_MFrameSection() = default;

    virtual void ReadFrames(zan_CReadStream& ioStream) = 0;
    virtual void WriteFrames(zan_CWriteStream& ioStream) const = 0;
    /// The bytes WriteFrames writes.
    [[nodiscard]] virtual std::int32_t GetFramesSize() const = 0;
    [[nodiscard]] virtual std::int32_t GetFrameCount() const = 0;
};
