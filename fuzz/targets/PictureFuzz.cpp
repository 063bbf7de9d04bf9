// PictureFuzz: a picture component's content (the picture's stream form and its other forms), read,
// drawn and written back, which renders its bitmap form.
#include "fuzz/FuzzSupport.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/ui/views/zan_CPictureContent.h"
#include "platform/zan_win_CImageSurface.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    zan_CInterchangeDataSink sink(iData, static_cast<std::int32_t>(iSize));
    zan_CReadStream stream(sink, true);
    zan_CPictureContent content;
    try {
        content.Read(stream);
    } catch (const std::exception&) {
        return 0;
    }
    zan_win_CImageSurface target(64, 48);
    {
        zan_CBitmapCanvas canvas(nullptr, target);
        zan_CGraphicsContext context(canvas);
        (void)content.GetPicture().Draw(context, zan_SRect(0, 0, 64, 48));
    }
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    content.Write(written);
    return 0;
}
