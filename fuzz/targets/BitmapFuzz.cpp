// BitmapFuzz: bitmaps: the streamed DIB form, a packed DIB as it comes, and image file bytes; what reads
// is converted back to a packed DIB.
#include "fuzz/FuzzSupport.h"

#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_UDIB.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    try {
        zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
        zan_CReadStream stream(sink, true);
        zan_CHandleHolder dib;
        dib.Set(zan_ReadDIBHandle(stream));
        if (dib.GetHandle() != nullptr) {
            const auto bitmap = zan_DIBToDeviceBitmap(dib.GetHandle(), nullptr);
            (void)zan_win_UBitmaps::BitmapToPackedDIB(*bitmap, 8);
        }
    } catch (const std::exception&) {
    }
    try {
        const auto bitmap = zan_win_UBitmaps::PackedDIBToBitmap(iData, iSize);
        (void)zan_win_UBitmaps::BitmapToPackedDIB(*bitmap, 24);
    } catch (const std::exception&) {
    }
    if (const auto image = zan_win_UBitmaps::ImageBytesToBitmap(iData, iSize))
        (void)zan_win_UBitmaps::BitmapToPackedDIB(*image, 4);
    return 0;
}
