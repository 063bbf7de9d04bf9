// zo_CPastePictureHandler: Paste of a picture into a new picture component.
#include "zo_CPastePictureHandler.h"

#include "app/shell/components/zo_CNewComponentCommand.h"
#include "app/shell/components/zo_SComponentDialogs.h"

#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/container/zo_PendingInsertRecord.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/views/zan_CPictureFormatData.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"

#include <limits>

namespace {

// Reads a picture from the clipboard and puts it into a new component through an undoable command.
// IsEnabled only asks which formats are present, while DoIt reads and converts the data, so an
// enabled item can still end in the failure alert. DoIt takes the position from the shared pending
// insert record, resets it and hands picture and point to PastePicture, which sizes the frame and
// posts the command.
constexpr std::int32_t kErrorList = 1345;
constexpr std::int32_t kCreationFailedItem = 10;
static_assert(zan_UsesStringItems(kErrorList, kCreationFailedItem, kCreationFailedItem));

/// The clipboard's picture: its metafile, else its bitmap; false when it holds neither.
bool PrivClipboardPicture(zan_CPicture& oPicture) {
    if (zan_GetInterchangePlatform() == nullptr)
        return false;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    if (!client || client->IsEmpty())
        return false;
    // A picture item without a metafile does not end the search: control falls through to the
    // bitmap format below. With both formats present and no metafile in the first, the bitmap is
    // the one pasted.
    if (client->HasFormat(zan_kPictureFormat, 0)) {
        std::unique_ptr<zan_CInterchangeFormatData> item;
        client->GetFormatDataOut(item, zan_kPictureFormat, 0);
        auto* data = dynamic_cast<zan_CPictureFormatData*>(item.get());
        if (data != nullptr && data->GetPicture() != nullptr && data->GetPicture()->HasMetafile()) {
            oPicture = *data->GetPicture();
            return true;
        }
    }
    if (client->HasFormat(zan_kBitmapFormat, 0)) {
        std::unique_ptr<zan_CInterchangeFormatData> item;
        client->GetFormatDataOut(item, zan_kBitmapFormat, 0);
        // Empty data, or bytes that give no bitmap, lead to the final false and so to the alert in
        // DoIt.
        if (item != nullptr && item->GetSize() > 0) {
            if (std::unique_ptr<zan_win_CImageSurface> bitmap =
                    zan_win_UBitmaps::ImageBytesToBitmap(item->GetData(), item->GetSize())) {
                oPicture = zan_CPicture::FromBitmap(*bitmap);
                return true;
            }
        }
    }
    return false;
}

bool PrivClipboardHasPicture() {
    // This runs while the menu is being updated, so an exception from the clipboard counts as "no
    // picture" and leaves the item disabled instead of reaching the menu code.
    try {
        if (zan_GetInterchangePlatform() == nullptr)
            return false;
        std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
        return client &&
               (client->HasFormat(zan_kPictureFormat, 0) || client->HasFormat(zan_kBitmapFormat, 0));
    } catch (...) {
        return false;
    }
}

} // namespace

zo_CPastePictureHandler::zo_CPastePictureHandler(zan_MCommandOwner* iOwner,
                                                 cdc_CComponentContainer& ioComponents, zan_HWND iWindow)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mComponents(ioComponents), mWindow(iWindow) {}

zo_CPastePictureHandler::~zo_CPastePictureHandler() = default;

bool zo_CPastePictureHandler::IsEnabled() {
    // The frame container is tested first, so the clipboard is not opened for a window that has
    // none.
    return cdc_GetFrameContainer(mWindow) != nullptr && PrivClipboardHasPicture();
}

bool zo_CPastePictureHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zan_CPicture picture;
    bool found = false;
    try {
        found = PrivClipboardPicture(picture);
    } catch (...) {
        found = false;
    }
    // This exit comes before the reset below, so the pending insert point is kept when nothing
    // could be read.
    if (!found) {
        zo_GetComponentDialogs().mAlertInfoFromList(kErrorList, kCreationFailedItem);
        return true;
    }
    const zan_SPoint point = zo_GetPendingInsertRecord();
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    zo_SetPendingInsertRecord(zan_SPoint(kUnset, kUnset));
    (void)PastePicture(picture, point);
    return true;
}

zan_CComponent* zo_CPastePictureHandler::PastePicture(const zan_CPicture& iPicture,
                                                      const zan_SPoint& iPoint) {
    cdc_CFrameContainer* frames = cdc_GetFrameContainer(mWindow);
    if (frames == nullptr)
        return nullptr;
    try {
        zan_SRect frame;
        iPicture.GetFrame(frame);
        // The size is taken from the differences of the edges, so a frame that does not start at
        // zero works too: left 10, right 110, top 20, bottom 70 gives 100 by 50.
        const zan_SRect rect = frames->NewFrameRect(
            iPoint, zan_SPoint(frame.right - frame.left, frame.bottom - frame.top), true);
        // The picture goes into the component before its frame is made, so that the frame shows it at once.
        class CNewPictureCommand : public zo_CNewComponentCommand {
        public:
            CNewPictureCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                               cdc_CFrameContainer& ioFrames, const zan_SRect& iRect,
                               const zan_CPicture& iPicture)
                : zo_CNewComponentCommand(iOwner, ioComponents, ioFrames, zan_CPictureComponent::kClassID, -1,
                                          iRect, 0),
                  mPicture(iPicture) {}
            // The base class initialises the component first. A component of another type passes
            // the cast as null and simply gets no picture.
            void InitComponent(zan_CComponent& ioComponent) override {
                zo_CNewComponentCommand::InitComponent(ioComponent);
                if (auto* picture = dynamic_cast<zan_CPictureComponent*>(&ioComponent))
                    picture->SetPicture(mPicture);
            }

        private:
            // Held by value, since the picture in DoIt is a local that ends with that call, while
            // an undoable command can live longer.
            zan_CPicture mPicture;
        };
        auto* command = new CNewPictureCommand(mOwner, mComponents, *frames, rect, iPicture);
        // The component is asked for only after Post succeeded; after a false result the command
        // is not touched again.
        return command->Post(true) ? command->GetComponent() : nullptr;
    } catch (...) {
        zo_GetComponentDialogs().mAlertInfoFromList(kErrorList, kCreationFailedItem);
        return nullptr;
    }
}
