// zo_CDataSourceFormat: the interchange codec of a data source (`DCrf`).
#include "zo_CDataSourceFormat.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Handles the base class's reference record followed by one 32-bit word, in the same order both
// ways, so ReadFrom and WriteTo must change together.
zo_CDataSourceFormat::~zo_CDataSourceFormat() = default;

void zo_CDataSourceFormat::ReadFrom(zan_CReadStream& ioStream) {
    zan_CComponentRefFormat::ReadFrom(ioStream);
    ReadOutsideData([&] {
        // Read even without a target, so that the stream moves past it.
        const std::uint32_t word = ioStream.ReadUInt32();
        if (mNodeTarget != nullptr)
            *mNodeTarget = word;
    });
}

void zo_CDataSourceFormat::WriteTo(zan_CWriteStream& ioStream) const {
    zan_CComponentRefFormat::WriteTo(ioStream);
    ioStream.WriteUInt32(mNodeWord);
}
