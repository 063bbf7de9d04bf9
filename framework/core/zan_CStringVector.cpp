// zan_CStringVector: a streamable list of strings.
#include "zan_CStringVector.h"

#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"

#include <stdexcept>

zan_CStringVector::~zan_CStringVector() = default;

std::int32_t zan_CStringVector::GetLevelSize() const {
    std::int64_t size = 4;
    for (const zan_CString& string : mStrings) {
        size += string.GetStreamedSize();
    }
    if (size > INT32_MAX) {
        throw std::length_error("zan_CStringVector: level longer than 2147483647 bytes");
    }
    return static_cast<std::int32_t>(size);
}

void zan_CStringVector::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(GetCount());
    for (const zan_CString& string : mStrings) {
        string.WriteTo(ioStream);
    }
}

void zan_CStringVector::ReadLevel(zan_CReadStream& ioStream) {
    mStrings.clear();
    ioStream.CheckReadable(4);
    const std::int32_t count = ioStream.ReadInt32();
    if (count <= 0) {
        return;
    }
    // Every string takes at least its length byte.
    ioStream.CheckReadable(count);
    mStrings.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        mStrings.emplace_back().ReadFrom(ioStream);
    }
}
