// MetafileFuzz: metafile bytes as a pasted picture brings them: checked and made a picture, measured,
// played and rendered; and played as a handle made around the checks.
#include "fuzz/FuzzSupport.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_CPictureStreamer.h"
#include "platform/zan_win_CImageSurface.h"

#include <exception>

namespace {

void PrivDraw(const zan_CPicture& iPicture) {
    zan_win_CImageSurface target(64, 48);
    zan_CBitmapCanvas canvas(nullptr, target);
    zan_CGraphicsContext context(canvas);
    (void)iPicture.Draw(context, zan_SRect(0, 0, 64, 48));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    try {
        const zan_CPicture picture = zan_CPicture::FromBytes(iData, iSize);
        PrivDraw(picture);
        zan_CHandleHolder dib;
        dib.Set(zan_MakePictureDIB(picture, 24));
    } catch (const std::exception&) {
    }
    // Playing checks the records again and keeps its arithmetic in range whatever the header says.
    zan_win_SMetafile unchecked{std::vector<std::uint8_t>(iData, iData + iSize)};
    PrivDraw(zan_CPicture(zan_win_UHandles::CopyMetafileHandle(&unchecked)));
    return 0;
}
