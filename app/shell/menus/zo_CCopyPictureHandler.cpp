// zo_CCopyPictureHandler: Copy for a picture on the page.
#include "zo_CCopyPictureHandler.h"

#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/views/zan_CPictureContent.h"
#include "framework/ui/views/zan_CPictureFormatData.h"

// Copies the picture in the window's current frame to the clipboard. IsEnabled and DoIt each look
// the picture up again through PrivCurrentPicture, so no picture pointer is kept between a menu
// update and the command.
zo_CCopyPictureHandler::zo_CCopyPictureHandler(zan_MCommandOwner* iOwner, zan_HWND iWindow)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mWindow(iWindow) {}

zo_CCopyPictureHandler::~zo_CCopyPictureHandler() = default;

// Null when there is no container interface or no current frame, or when the frame's entry is
// missing or is not a picture.
zan_CPictureComponent* zo_CCopyPictureHandler::PrivCurrentPicture() const {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    const zan_CComponentFrame* frame = face != nullptr ? face->GetCurrentFrame(mWindow) : nullptr;
    return frame != nullptr ? dynamic_cast<zan_CPictureComponent*>(frame->GetContainerEntry()) : nullptr;
}

bool zo_CCopyPictureHandler::IsEnabled() {
    const zan_CPictureComponent* picture = PrivCurrentPicture();
    return picture != nullptr && picture->GetPictureContent().GetPicture().HasMetafile();
}

bool zo_CCopyPictureHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    const zan_CPictureComponent* picture = PrivCurrentPicture();
    if (picture == nullptr)
        return false;
    zan_CPictureFormatData item(zan_kPictureFormat, picture->GetPictureContent().GetPicture());
    // Declared after the item, the source is destroyed before it, so the item outlives the source
    // that was given it.
    zan_CInterchangeSource source;
    source.AddItem(item);
    source.PutOnClipboard();
    return true;
}
