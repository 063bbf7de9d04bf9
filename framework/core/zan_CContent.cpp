// zan_CContent: the data a component shows in its frames.
#include "zan_CContent.h"

#include "zan_CCountingStream.h"
#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"

zan_CContent::~zan_CContent() = default;

void zan_CContent::SetComponentReference(const zan_CComponentReference& iReference) {
    mReference = iReference;
}

std::int32_t zan_CContent::GetDataSize(const zan_CStorageSpec& iSpec) const {
    zan_CCountingStream counter;
    WriteData(counter, iSpec);
    return counter.GetCount();
}

void zan_CContent::WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& /*iSpec*/) const {
    Write(ioStream);
}

void zan_CContent::ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& /*iSpec*/) {
    Read(ioStream);
}
