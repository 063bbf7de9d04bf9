// zan_CDocFileHeader: the first 34 bytes of a document file: its codes and the writer's version.
#include "zan_CDocFileHeader.h"

#include "app/shell/zo_CAppInfo.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Streams the start of a document file in two separate parts, the two bare codes and the versioned
// record. Reading is split so that a caller can test the codes with IsOwnDocument before
// ReadRecord touches what follows. Writing emits both parts in one call, and the level methods
// carry only the version.
zan_CDocFileHeader::~zan_CDocFileHeader() = default;

std::int32_t zan_CDocFileHeader::GetStreamedSize() const {
    return 8 + zan_MStreamable::GetStreamedSize();
}

void zan_CDocFileHeader::Write(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt32(mCreator);
    ioStream.WriteUInt32(mFileType);
    zan_MStreamable::Write(ioStream);
}

void zan_CDocFileHeader::Read(zan_CReadStream& ioStream) {
    ReadCodes(ioStream);
}

void zan_CDocFileHeader::ReadCodes(zan_CReadStream& ioStream) {
    // Cleared before the length test, so a file shorter than 8 bytes leaves both codes 0 instead
    // of values from an earlier read.
    mCreator = 0;
    mFileType = 0;
    if (!ioStream.GetSink().HasReadable(8))
        return;
    mCreator = ioStream.ReadUInt32();
    mFileType = ioStream.ReadUInt32();
}

bool zan_CDocFileHeader::IsOwnDocument() const {
    const zo_CAppInfo& info = zo_GetAppInfo();
    return mCreator == info.GetCreatorCode() && mFileType == info.GetFileTypeCode();
}

bool zan_CDocFileHeader::IsVersionSupported() const {
    // A version equal to the oldest readable one passes.
    return !(mVersion < zan_CVersion::OldestReadable());
}

void zan_CDocFileHeader::WriteLevel(zan_CWriteStream& ioStream) const {
    mVersion.WriteTo(ioStream);
}

void zan_CDocFileHeader::ReadLevel(zan_CReadStream& ioStream) {
    mVersion = zan_CVersion();
    if (ioStream.GetSink().HasReadable(zan_CVersion::kStreamSize))
        mVersion.ReadFrom(ioStream);
}
