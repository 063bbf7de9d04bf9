// zan_CComponentRefFormat: the codec of a payload that is one component reference.
#include "zan_CComponentRefFormat.h"

#include "zan_CComponentReference.h"

zan_CComponentRefFormat::~zan_CComponentRefFormat() = default;

void zan_CComponentRefFormat::ReadFrom(zan_CReadStream& ioStream) {
    ReadOutsideData([&] {
        zan_CComponentReference read;
        read.Read(ioStream);
        if (mTarget != nullptr)
            *mTarget = read;
    });
}

void zan_CComponentRefFormat::WriteTo(zan_CWriteStream& ioStream) const {
    if (mSource != nullptr)
        mSource->Write(ioStream);
}
