// zo_DocumentFile: reading and writing a whole document file.
#include "zo_DocumentFile.h"

#include "zan_CDocFileHeader.h"
#include "zo_CAppInfo.h"
#include "zo_CDocFileReader.h"
#include "zo_CDocumentContent.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_MFrameSection.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CBaseFile.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <vector>

// Reads, measures and writes a whole document as one run of bytes: header, content, components,
// frames and 16 closing bytes. The sink functions handle the parts one by one, and the file
// functions put a memory buffer between them and the file. Reading fills the caller's objects in
// place, so an exception can leave them partly filled. Reader, writer and zo_GetDocumentFileSize
// must agree on the parts and their order, because the file writer sizes its buffer from the
// computed sum.
void zo_ReadDocumentFile(zan_CSink& ioSink, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames) {
    zo_CDocFileReader reader(ioSink);
    reader.CheckHeader();
    zo_CDocFileReader::CReadStream stream = reader.MakeDocumentStream();
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &ioComponents);

    ioContent.Read(stream);
    const std::int32_t componentCount = ioComponents.RestoreComponents(stream, spec);
    ioFrames.ReadFrames(stream);
    // Components of the control text class are not expected to have a frame: with 5 restored and 2
    // of that class, 3 frames are enough and 2 raise the error.
    const std::int32_t framed = componentCount - ioComponents.CountOfClass(zo_kControlTextComponentCode);
    if (ioFrames.GetFrameCount() < framed)
        throw zan_XPlatformError(zo_kFramesShortError);
    // The closing bytes are optional here, so a document that ends right after its frames is
    // accepted too.
    if (stream.GetSink().HasReadable(16))
        stream.Skip(16);
}

void zo_ReadDocumentFile(zan_CBaseFile& ioFile, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames) {
    // One read of the whole file: the reader then asks the position of every component and reads many
    // small values, which a memory sink answers without a call into the system.
    const std::int32_t start = ioFile.GetPosition();
    // Counts from the current position, so the document may start inside the file: length 1000 at
    // position 100 leaves 900 bytes.
    const std::int32_t length = ioFile.GetLength() - start;
    // A position past the end gives a negative length, which is raised to 0; cast to size_t as it
    // is, it would ask for a huge buffer.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(length, 0)));
    if (!bytes.empty())
        ioFile.Read(bytes.data(), length);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zo_ReadDocumentFile(sink, ioContent, ioComponents, ioFrames);
}

void zo_WriteDocumentFile(zan_CSink& ioSink, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames) {
    zan_CWriteStream stream(ioSink, true);
    const zo_CAppInfo& info = zo_GetAppInfo();
    const zan_CDocFileHeader header(info.GetCreatorCode(), info.GetFileTypeCode(), info.GetVersion());
    header.Write(stream);
    iContent.Write(stream);
    // The cast is needed because the spec takes a pointer to a non-const container.
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                const_cast<cdc_CComponentContainer*>(&iComponents));
    iComponents.WriteComponents(stream, spec);
    iFrames.WriteFrames(stream);
    // Four zero values of 4 bytes make the 16 closing bytes that the reader skips and the size
    // function counts.
    for (int i = 0; i < 4; ++i)
        stream.WriteUInt32(0);
}

std::int64_t zo_GetDocumentFileSize(const zo_CDocumentContent& iContent,
                                    const cdc_CComponentContainer& iComponents,
                                    const cdc_MFrameSection& iFrames) {
    const zan_CDocFileHeader header;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                const_cast<cdc_CComponentContainer*>(&iComponents));
    // The first term is widened so that the whole sum is done in 64 bits and can pass INT32_MAX,
    // which the file writer tests for.
    return std::int64_t{header.GetStreamedSize()} + iContent.GetStreamedSize() +
           iComponents.GetComponentsSize(spec) + iFrames.GetFramesSize() + 16;
}

void zo_WriteDocumentFile(zan_CBaseFile& ioFile, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames) {
    // The document is put together in memory and reaches the file in one write.
    const std::int64_t size = zo_GetDocumentFileSize(iContent, iComponents, iFrames);
    // Tested before the size is cast to 32 bits for the sink, and before anything is written to
    // the file.
    if (size > INT32_MAX)
        throw std::length_error("zo_WriteDocumentFile: document longer than 2147483647 bytes");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(size), 0);
    zo_WriteDocumentFile(sink, iContent, iComponents, iFrames);
    // Writes as many bytes as the sink took in, going by its position rather than the computed
    // size.
    ioFile.Write(bytes.data(), sink.GetPosition());
}
