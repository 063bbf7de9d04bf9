// zan_CByteBuffer: a byte copy of one streamable object's streamed record.
#include "zan_CByteBuffer.h"

#include "zan_CMemorySink.h"
#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_MStreamable.h"

#include <utility>

zan_CByteBuffer::zan_CByteBuffer(const zan_MStreamable& iObject) {
    Capture(iObject);
}

zan_CByteBuffer::zan_CByteBuffer(zan_CByteBuffer&& ioOther) noexcept
    : mData(std::move(ioOther.mData)), mSize(std::exchange(ioOther.mSize, 0)) {}

zan_CByteBuffer& zan_CByteBuffer::operator=(zan_CByteBuffer&& ioOther) noexcept {
    mData = std::move(ioOther.mData);
    mSize = std::exchange(ioOther.mSize, 0);
    return *this;
}

zan_CByteBuffer::~zan_CByteBuffer() = default;

void zan_CByteBuffer::Capture(const zan_MStreamable& iObject) {
    const std::int32_t size = iObject.GetStreamedSize();
    if (size <= 0) {
        mData.reset();
        mSize = 0;
        return;
    }
    auto data = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
    zan_CMemorySink sink(data.get(), size, 0);
    zan_CWriteStream stream(sink, false);
    iObject.Write(stream);
    mData = std::move(data);
    mSize = sink.GetLength();
}

void zan_CByteBuffer::Restore(zan_MStreamable& iObject) const {
    zan_CMemorySink sink(static_cast<const void*>(mData.get()), mSize);
    zan_CReadStream stream(sink, false);
    iObject.Read(stream);
}

void zan_CByteBuffer::Assign(zan_MStreamable& iObject) {
    zan_CByteBuffer present(iObject);
    Restore(iObject);
    *this = std::move(present);
}
