// zo_CDocumentContent: the document-level record of a document file.
#include "zo_CDocumentContent.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "framework/core/zan_CCountingStream.h"
#include "framework/core/zan_CPartialReadScope.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

zo_CDocumentContent::~zo_CDocumentContent() = default;

std::uint32_t zo_CDocumentContent::GetPictureCount() const {
    if (mDocumentKey == 0)
        return mPictureCount;
    return static_cast<std::uint32_t>(zo_CIconRegistry::Instance().GetPictureCount(mDocumentKey));
}

std::int32_t zo_CDocumentContent::GetLevelSize() const {
    if (mDocumentKey == 0)
        return 4 + static_cast<std::int32_t>(mPictureData.size());
    zan_CCountingStream counter;
    zo_CIconRegistry::Instance().WritePictures(counter, mDocumentKey);
    return counter.GetCount();
}

void zo_CDocumentContent::WriteLevel(zan_CWriteStream& ioStream) const {
    if (mDocumentKey != 0) {
        zo_CIconRegistry::Instance().WritePictures(ioStream, mDocumentKey);
        return;
    }
    ioStream.WriteUInt32(mPictureCount);
    if (!mPictureData.empty())
        ioStream.WriteBytes(mPictureData.data(), static_cast<std::int32_t>(mPictureData.size()));
}

void zo_CDocumentContent::ReadLevel(zan_CReadStream& ioStream) {
    mPictureCount = 0;
    mPictureData.clear();
    if (!ioStream.GetSink().HasReadable(4))
        return;
    if (mDocumentKey != 0) {
        // A damaged table costs its pictures, whose cases then show the default icon, not the document.
        try {
            zo_CIconRegistry::Instance().ReadPictures(ioStream, mDocumentKey);
        } catch (const std::exception&) {
            zan_CPartialReadScope::NoteLoss();
        }
        return;
    }
    mPictureCount = ioStream.ReadUInt32();
    // The level's sink is limited to the level, so what remains is this document's picture entries.
    const std::int32_t rest = ioStream.GetSink().GetReadableCount();
    if (rest > 0) {
        mPictureData.resize(static_cast<std::size_t>(rest));
        ioStream.ReadBytes(mPictureData.data(), rest);
    }
}
