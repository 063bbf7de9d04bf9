// Reading typed values through a byte sink.
#include "zan_CReadStream.h"

#include "zan_XFormatError.h"

void zan_CReadStream::CheckReadable(std::int64_t iByteCount) const {
    if (iByteCount < 0 || iByteCount > mSink->GetReadableCount())
        throw zan_XFormatError();
}
