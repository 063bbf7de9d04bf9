// zo_CPasteCaseIconHandler: Paste As Case Icon: the clipboard's picture becomes the selected cases' icon.
#include "zo_CPasteCaseIconHandler.h"

#include "zo_CPasteCaseIconCommand.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/views/zan_CPictureFormatData.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"
#include "platform/zan_win_UHandles.h"

#include <algorithm>
#include <memory>

namespace {

/// The clipboard's picture: its metafile, else its bitmap; false when it holds neither.
bool ClipboardPicture(zan_CInterchangeClient& ioClient, zan_CPicture& oPicture) {
    // The metafile is tried first; a picture item that fails to read or has no metafile falls
    // through to the bitmap below instead of ending the search.
    if (ioClient.HasFormat(zan_kPictureFormat, 0)) {
        std::unique_ptr<zan_CInterchangeFormatData> item;
        try {
            ioClient.GetFormatDataOut(item, zan_kPictureFormat, 0);
        } catch (const zan_XFormatError&) {
            // Another program's bytes that do not read as a picture: no picture item.
            item.reset();
        }
        // After a failed read the item is null, and the cast of a null pointer gives null, so one
        // test covers failure, another data type and an empty item.
        auto* data = dynamic_cast<zan_CPictureFormatData*>(item.get());
        if (data != nullptr && data->GetPicture() != nullptr && data->GetPicture()->HasMetafile()) {
            oPicture = *data->GetPicture();
            return true;
        }
    }
    if (ioClient.HasFormat(zan_kBitmapFormat, 0)) {
        std::unique_ptr<zan_CInterchangeFormatData> item;
        ioClient.GetFormatDataOut(item, zan_kBitmapFormat, 0);
        // Empty data is not handed to the converter, and a null result from it counts as no
        // bitmap.
        if (item != nullptr && item->GetData() != nullptr && item->GetSize() > 0)
            if (std::unique_ptr<zan_win_CImageSurface> bitmap =
                    zan_win_UBitmaps::ImageBytesToBitmap(item->GetData(), item->GetSize())) {
                oPicture = zan_CPicture::FromBitmap(*bitmap);
                return true;
            }
    }
    return false;
}

} // namespace

zo_CPasteCaseIconHandler::zo_CPasteCaseIconHandler(zan_MCommandOwner* iOwner, zo_CCollection* iCollection)
    : zan_CMenuHandler(nullptr, 0), mOwner(iOwner), mCollection(iCollection) {}

zo_CPasteCaseIconHandler::~zo_CPasteCaseIconHandler() = default;

bool zo_CPasteCaseIconHandler::HasSelectedCases() const {
    return mCollection != nullptr && mCollection->GetSelectedCount() > 0;
}

bool zo_CPasteCaseIconHandler::CanPasteIcon() const {
    // The platform is tested before a clipboard client is made. Only the presence of a format is
    // asked here, not its content, so PasteIcon can still find nothing usable after this returned
    // true.
    if (!HasSelectedCases() || zan_GetInterchangePlatform() == nullptr)
        return false;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    return client->HasFormat(zan_kPictureFormat, 0) || client->HasFormat(zan_kBitmapFormat, 0);
}

bool zo_CPasteCaseIconHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    // This only ever enables the item; when nothing can be pasted, the item's state is left alone.
    if (iApply && ioMenuBar != nullptr && CanPasteIcon())
        ioMenuBar->EnableItem(kCommandId, true);
    return false;
}

// Once the command is ours and can run, the event counts as handled even when PasteIcon makes no
// icon, since its result is dropped.
bool zo_CPasteCaseIconHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != kCommandId || !CanPasteIcon())
        return false;
    (void)PasteIcon();
    return true;
}

std::int32_t zo_CPasteCaseIconHandler::IconLayout(std::int32_t iWidth, std::int32_t iHeight, zan_SRect& oPicture) {
    // Each side is clamped on its own, so a large picture can lose its proportions. A 48 × 20
    // picture gets side 32, width 32 and height 20, hence the rectangle (0, 6, 32, 26). A 10 × 7
    // one gets side 16 and (3, 4.5, 13, 11.5); the halves survive because the sums are done in
    // double.
    const std::int32_t side = iWidth > 16 || iHeight > 16 ? 32 : 16;
    const double width = std::clamp(iWidth, 0, side);
    const double height = std::clamp(iHeight, 0, side);
    const double left = (side - width) / 2;
    const double top = (side - height) / 2;
    oPicture = zan_SRect(left, top, left + width, top + height);
    return side;
}

zan_CIcon zo_CPasteCaseIconHandler::MakeIcon(const zan_CPicture& iPicture, std::uint32_t iId) {
    zan_SRect frame;
    iPicture.GetFrame(frame);
    // The casts drop fractions, so a frame less than one unit wide or high counts as having no
    // size and gives the empty icon.
    const auto width = static_cast<std::int32_t>(frame.right - frame.left);
    const auto height = static_cast<std::int32_t>(frame.bottom - frame.top);
    if (width <= 0 || height <= 0)
        return zan_CIcon();
    zan_SRect inner;
    const std::int32_t side = IconLayout(width, height, inner);
    const zan_SRect square(0, 0, side, side);
    zan_win_CImageSurface colour(side, side);
    zan_win_CImageSurface mask(side, side);
    {
        // The canvas and context live in a scope of their own, so both are gone before the surface
        // goes into the icon below; the mask is drawn the same way.
        zan_CBitmapCanvas canvas(nullptr, colour);
        zan_CGraphicsContext context(canvas);
        zan_DrawRect(context, square, 2, zan_kWhiteFill, zan_kDefaultPen);
        (void)iPicture.Draw(context, inner);
    }
    {
        zan_CBitmapCanvas canvas(nullptr, mask);
        zan_CGraphicsContext context(canvas);
        // White hides and black shows: the whole mask starts hidden, then the picture's rectangle
        // is opened. In the reverse order the white square would cover the rectangle and nothing
        // of the picture would show.
        zan_DrawRect(context, square, 2, zan_kWhiteFill, zan_kDefaultPen);
        zan_DrawRect(context, inner, 2, zan_kSolidBlackStyle, zan_kDefaultPen);
    }
    zan_HIcon handle = zan_win_UHandles::CreateIconFromBitmaps(colour, &mask);
    if (handle == nullptr)
        return zan_CIcon();
    return zan_CIcon::zan_CIconFromHandle(handle, iId, side == 16 ? 1 : 0);
}

// The selection is not tested here; DoMenuCommand does that through CanPasteIcon before it calls.
bool zo_CPasteCaseIconHandler::PasteIcon() {
    if (mCollection == nullptr || zan_GetInterchangePlatform() == nullptr)
        return false;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    zan_CPicture picture;
    if (!ClipboardPicture(*client, picture))
        return false;
    zo_CIconRegistry& registry = zo_CIconRegistry::Instance();
    const auto document = static_cast<std::uint32_t>(mCollection->GetDocumentKey());
    // The id is asked for first because the icon is built with it. The icon enters the registry
    // only after the validity test, so a picture without size or a failed handle leaves no entry
    // there.
    const zan_CIcon icon = MakeIcon(picture, static_cast<std::uint32_t>(registry.NextPictureId(document)));
    if (!icon.IsValid())
        return false;
    // Registered before the command is posted, so that the document's registry knows the icon by
    // the time cases start to use it.
    registry.AddPicture(document, icon);
    auto* command = new zo_CPasteCaseIconCommand(mOwner, *mCollection, icon);
    (void)command->Post(true);
    return true;
}
