// zo_DocumentFile: reading and writing a whole document file.
#include "zo_DocumentFile.h"

#include "zan_CDocFileHeader.h"
#include "app/shell/zo_CAppInfo.h"
#include "zo_CDocFileReader.h"
#include "zo_CDocumentContent.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_MFrameSection.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CPartialReadScope.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CStoredDocumentKeyScope.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CBaseFile.h"
#include "framework/graphics/zan_CFileMapping.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

/// The key of a process's first document, which the references in a document file hold.
constexpr std::uint32_t kStoredDocumentKey = 0x00010001;

/// A memory sink that doubles its buffer when a write runs past its end, so that a document is written
/// in one pass without sizing it first. The buffer is resized in place where the allocator can. The
/// buffer of the last document written is kept for the next one when it is at most kKeptCapacity bytes,
/// so that saving again touches no new memory.
class CGrowingSink : public zan_CMemorySink {
public:
    static constexpr std::int32_t kInitialCapacity = 1 << 18;
    static constexpr std::int32_t kKeptCapacity = 1 << 24;

    CGrowingSink() {
        if (sKept != nullptr) {
            mBytes = sKept;
            mCapacity = sKeptCapacity;
            sKept = nullptr;
        } else {
            mBytes = static_cast<std::uint8_t*>(std::malloc(kInitialCapacity));
            mCapacity = kInitialCapacity;
            if (mBytes == nullptr)
                throw std::bad_alloc();
        }
        SetBuffer(mBytes, mCapacity, 0);
    }
    ~CGrowingSink() override {
        if (mCapacity <= kKeptCapacity && sKept == nullptr) {
            sKept = mBytes;
            sKeptCapacity = mCapacity;
        } else {
            std::free(mBytes);
        }
    }
    CGrowingSink(const CGrowingSink&) = delete;
    CGrowingSink& operator=(const CGrowingSink&) = delete;

    [[nodiscard]] std::int32_t GetWritableCount() const override { return INT32_MAX - GetPosition(); }

    void Write(const void* iBuffer, std::int32_t iByteCount) override {
        const std::int64_t end = std::int64_t{GetPosition()} + std::max(iByteCount, 0);
        if (end > GetCapacity())
            PrivGrow(end);
        zan_CMemorySink::Write(iBuffer, iByteCount);
    }

    [[nodiscard]] const std::uint8_t* GetBytes() const { return mBytes; }

private:
    void PrivGrow(std::int64_t iNeeded) {
        if (iNeeded > INT32_MAX)
            throw std::length_error("zo_WriteDocumentFile: document longer than 2147483647 bytes");
        const std::int64_t capacity = std::min<std::int64_t>(
            std::max<std::int64_t>(std::int64_t{GetCapacity()} * 2, iNeeded), INT32_MAX);
        const std::int32_t length = GetLength();
        const std::int32_t position = GetPosition();
        auto* bytes = static_cast<std::uint8_t*>(std::realloc(mBytes, static_cast<std::size_t>(capacity)));
        if (bytes == nullptr)
            throw std::bad_alloc();
        mBytes = bytes;
        mCapacity = static_cast<std::int32_t>(capacity);
        SetBuffer(mBytes, mCapacity, length);
        SetPosition(position);
    }

    static inline std::uint8_t* sKept = nullptr;
    static inline std::int32_t sKeptCapacity = 0;
    std::uint8_t* mBytes = nullptr;
    std::int32_t mCapacity = 0;
};

} // namespace

void zo_ReadDocumentFile(zan_CSink& ioSink, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames) {
    const zan_CPartialReadScope losses;
    zo_CDocFileReader reader(ioSink);
    reader.CheckHeader();
    zo_CDocFileReader::CReadStream stream = reader.MakeDocumentStream();
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &ioComponents);

    ioContent.Read(stream);
    // The frames read build their views, which make the components compute what they show.
    const cdc_CComponentContainer::CRestoreScope restoring;
    const std::int32_t componentCount = ioComponents.RestoreComponents(stream, spec);
    ioFrames.ReadFrames(stream);
    // Control texts have no frame: they are counted only when the frames are fewer than the components.
    const std::int32_t frameCount = ioFrames.GetFrameCount();
    if (frameCount < componentCount &&
        frameCount < componentCount - ioComponents.CountOfClass(zo_kControlTextComponentCode))
        throw zan_XPlatformError(zo_kFramesShortError);
    if (stream.GetSink().HasReadable(16))
        stream.Skip(16);
    if (losses.GetLossCount() > 0)
        throw zan_XFormatError(zo_kPartReadError);
}

void zo_ReadDocumentFile(zan_CBaseFile& ioFile, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames) {
    // The reader asks the position of every component and reads many small values, which a memory sink
    // answers without a call into the system. The file's mapped pages are that memory, without a copy;
    // a file that cannot be mapped is read whole into a buffer.
    const zan_CFileMapping mapping(ioFile);
    if (mapping.IsMapped()) {
        zan_CMemorySink sink(mapping.GetBytes(), mapping.GetLength());
        // The file ends where a whole read would have left it.
        ioFile.SetPosition(ioFile.GetPosition() + mapping.GetLength());
        // A file cut short while read fails as a short read would, whatever its zero bytes read as.
        try {
            zo_ReadDocumentFile(sink, ioContent, ioComponents, ioFrames);
        } catch (...) {
            if (!mapping.IsWhole())
                throw zan_XPlatformError(zan_kNoMoreDataError);
            throw;
        }
        if (!mapping.IsWhole())
            throw zan_XPlatformError(zan_kNoMoreDataError);
        return;
    }
    const std::int32_t start = ioFile.GetPosition();
    const std::int32_t size = std::max(ioFile.GetLength() - start, 0);
    // Not cleared first: a short read throws, so only bytes read from the file are ever used.
    const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
    if (size > 0)
        ioFile.Read(bytes.get(), size);
    zan_CMemorySink sink(bytes.get(), size);
    zo_ReadDocumentFile(sink, ioContent, ioComponents, ioFrames);
}

void zo_WriteDocumentFile(zan_CSink& ioSink, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames) {
    zan_CWriteStream stream(ioSink, true);
    // References name their document by the key of a process's first document, whatever its key here.
    const zan_CStoredDocumentKeyScope key(kStoredDocumentKey);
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

std::int64_t zo_GetDocumentFileSize(const zo_CDocumentContent& iContent,
                                    const cdc_CComponentContainer& iComponents,
                                    const cdc_MFrameSection& iFrames) {
    const zan_CDocFileHeader header;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                const_cast<cdc_CComponentContainer*>(&iComponents));
    return std::int64_t{header.GetStreamedSize()} + iContent.GetStreamedSize() +
           iComponents.GetComponentsSize(spec) + iFrames.GetFramesSize() + 16;
}

void zo_WriteDocumentFile(zan_CBaseFile& ioFile, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames) {
    // The document is put together in memory, in one pass, and reaches the file in one write.
    CGrowingSink sink;
    zo_WriteDocumentFile(sink, iContent, iComponents, iFrames);
    ioFile.Write(sink.GetBytes(), sink.GetPosition());
}
