// Drawing a picture stretched into a rectangle or at its own size against an anchor point.
#include "zan_UPicturePlacement.h"

#include "zan_CPicture.h"

void zan_DrawPicture(zan_CGraphicsContext& ioContext, const zan_CPicture& iPicture, const zan_SRect& iRect) {
    // Mapping, clamping and playback are the picture's own; a failed playback is not reported.
    (void)iPicture.Draw(ioContext, iRect);
}

void PrivPlacePicture(const zan_CPicture& iPicture, const zan_SPoint& iAnchor, std::uint16_t iFlags,
                      zan_SRect& oRect) {
    iPicture.GetFrame(oRect);
    oRect.AlignToAnchor(iAnchor, iFlags);
}

void zan_DrawPictureAligned(zan_CGraphicsContext& ioContext, const zan_CPicture& iPicture,
                            const zan_SPoint& iAnchor, std::uint16_t iFlags) {
    zan_SRect placed;
    PrivPlacePicture(iPicture, iAnchor, iFlags, placed);
    zan_DrawPicture(ioContext, iPicture, placed);
}
