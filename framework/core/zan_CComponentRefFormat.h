// zan_CComponentRefFormat: the codec of a payload that is one component reference.
#pragma once

#include "zan_CDataFormat.h"

class zan_CComponentReference;
class zan_CReadStream;
class zan_CWriteStream;

/// Reads or writes one zan_CComponentReference as its streamable record (`CmRf`). A receiving codec
/// fills the reference it was given; a sending codec writes the one it was given.
class zan_CComponentRefFormat : public zan_CDataFormat {
public:
    /// The receiving codec: the reference to fill.
    explicit zan_CComponentRefFormat(zan_CComponentReference* iTarget) : mTarget(iTarget) {}
    /// The sending codec: the reference to write.
    explicit zan_CComponentRefFormat(const zan_CComponentReference* iSource) : mSource(iSource) {}
    ~zan_CComponentRefFormat() override;

    /// Reads the record into the target (or over nothing without one). Malformed data throws
    /// zan_XFormatError.
    virtual void ReadFrom(zan_CReadStream& ioStream);
    /// Writes the source's record; nothing without a source.
    virtual void WriteTo(zan_CWriteStream& ioStream) const;

private:
    zan_CComponentReference* mTarget = nullptr;
    const zan_CComponentReference* mSource = nullptr;
};
