// zo_CDocumentContent: the document-level record of a document file.
#include "zo_CDocumentContent.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

zo_CDocumentContent::~zo_CDocumentContent() = default;

void zo_CDocumentContent::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt32(mPictureCount);
    if (!mPictureData.empty())
        ioStream.WriteBytes(mPictureData.data(), static_cast<std::int32_t>(mPictureData.size()));
}

void zo_CDocumentContent::ReadLevel(zan_CReadStream& ioStream) {
    mPictureCount = 0;
    mPictureData.clear();
    if (!ioStream.GetSink().HasReadable(4))
        return;
    mPictureCount = ioStream.ReadUInt32();
    // The level's sink is limited to the level, so what remains is this document's picture entries.
    const std::int32_t rest = ioStream.GetSink().GetReadableCount();
    if (rest > 0) {
        mPictureData.resize(static_cast<std::size_t>(rest));
        ioStream.ReadBytes(mPictureData.data(), rest);
    }
}
