// zan_UDIB: the stream form of a packed device-independent bitmap, and its conversions.
#include "zan_UDIB.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"

#include <limits>
#include <memory>

// Moves a packed bitmap between a memory block and a stream, and between a block and an image
// surface. The stream form opens with code, version and byte count, so the writer and the reader
// must keep the same order. Functions that return a block give up a raw pointer, and the caller
// then owns it.
void zan_WriteDIBHandle(zan_CWriteStream& ioStream, zan_HGlobal iDIB) {
    ioStream.WriteUInt32(zan_kDIBCode);
    ioStream.WriteUInt32(zan_kDIBVersion);
    const std::size_t size = iDIB != nullptr ? iDIB->mBytes.size() : 0;
    // The limit is the signed 32-bit maximum because WriteBytes takes a signed count. Code and
    // version are already in the stream when this throws.
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw zan_XFormatError();
    }
    ioStream.WriteUInt32(static_cast<std::uint32_t>(size));
    if (size > 0) {
        ioStream.WriteBytes(iDIB->mBytes.data(), static_cast<std::int32_t>(size));
    }
}

zan_HGlobal zan_ReadDIBHandle(zan_CReadStream& ioStream) {
    const std::uint32_t code = ioStream.ReadUInt32();
    const std::uint32_t version = ioStream.ReadUInt32();
    const std::uint32_t size = ioStream.ReadUInt32();
    // Tested before the code and version, so a wrong code with an oversized count throws instead
    // of returning null.
    if (size > static_cast<std::uint32_t>(ioStream.GetSink().GetReadableCount())) {
        throw zan_XFormatError();
    }
    const auto count = static_cast<std::int32_t>(size);
    if (code != zan_kDIBCode || version > zan_kDIBVersion || size == 0) {
        ioStream.Skip(count);
        return nullptr;
    }
    auto block = std::make_unique<zan_SMemoryBlock>();
    block->mBytes.resize(size);
    ioStream.ReadBytes(block->mBytes.data(), count);
    // Until this release the unique_ptr frees the block if ReadBytes throws.
    return block.release();
}

zan_HGlobal zan_BitmapToPackedDIB(const zan_win_CImageSurface& iBitmap, int iBitsPerPixel,
                                  const std::vector<std::uint32_t>* iPalette) {
    auto block = std::make_unique<zan_SMemoryBlock>();
    block->mBytes = zan_win_UBitmaps::BitmapToPackedDIB(iBitmap, iBitsPerPixel, iPalette);
    return block.release();
}

std::unique_ptr<zan_win_CImageSurface> zan_DIBToDeviceBitmap(zan_HGlobal iDIB,
                                                             const zan_win_CDeviceContext* /*iContext*/) {
    if (iDIB == nullptr) {
        throw zan_XFormatError();
    }
    return zan_win_UBitmaps::PackedDIBToBitmap(iDIB->mBytes.data(), iDIB->mBytes.size());
}
