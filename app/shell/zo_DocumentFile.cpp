// zo_DocumentFile: reading and writing a whole document file.
#include "zo_DocumentFile.h"

#include "zan_CDocFileHeader.h"
#include "zo_CAppInfo.h"
#include "zo_CDocFileReader.h"
#include "zo_CDocumentContent.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_MFrameSection.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CBaseFile.h"
#include "framework/graphics/zan_CFileSink.h"

#include <vector>

void zo_ReadDocumentFile(zan_CSink& ioSink, zo_CDocumentContent& ioContent, cdc_CComponentContainer& ioComponents,
                         cdc_MFrameSection& ioFrames) {
    zo_CDocFileReader reader(ioSink);
    reader.CheckHeader();
    zo_CDocFileReader::CReadStream stream = reader.MakeDocumentStream();
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &ioComponents);

    ioContent.Read(stream);
    const std::int32_t componentCount = ioComponents.RestoreComponents(stream, spec);
    ioFrames.ReadFrames(stream);
    const std::int32_t framed = componentCount - ioComponents.CountOfClass(zo_kControlTextComponentCode);
    if (ioFrames.GetFrameCount() < framed)
        throw zan_XPlatformError(zo_kFramesShortError);
    if (stream.GetSink().HasReadable(16))
        stream.Skip(16);
}

void zo_ReadDocumentFile(zan_CBaseFile& ioFile, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames) {
    zan_CFileSink sink(ioFile);
    zo_ReadDocumentFile(sink, ioContent, ioComponents, ioFrames);
}

void zo_WriteDocumentFile(zan_CSink& ioSink, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames) {
    zan_CWriteStream stream(ioSink, true);
    const zo_CAppInfo& info = zo_GetAppInfo();
    const zan_CDocFileHeader header(info.GetCreatorCode(), info.GetFileTypeCode(), info.GetVersion());
    header.Write(stream);
    iContent.Write(stream);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                const_cast<cdc_CComponentContainer*>(&iComponents));
    iComponents.WriteComponents(stream, spec);
    iFrames.WriteFrames(stream);
    for (int i = 0; i < 4; ++i)
        stream.WriteUInt32(0);
}

void zo_WriteDocumentFile(zan_CBaseFile& ioFile, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames) {
    zan_CDequeSink buffer;
    zo_WriteDocumentFile(buffer, iContent, iComponents, iFrames);
    const std::int32_t length = buffer.GetLength();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    buffer.SetPosition(0);
    if (length > 0)
        buffer.Read(bytes.data(), length);
    ioFile.Write(bytes.data(), length);
}
