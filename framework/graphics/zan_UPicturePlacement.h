// Drawing a picture stretched into a rectangle or at its own size against an anchor point.
#pragma once

#include "zan_SPoint.h"
#include "zan_SRect.h"

#include <cstdint>

class zan_CGraphicsContext;
class zan_CPicture;

/// Plays the picture into the rectangle (context coordinates), scaled to fill it, with the clipping, colours
/// and mode the context has; the device rectangle is clamped to -32768..32767. A picture without a metafile
/// draws nothing.
void zan_DrawPicture(zan_CGraphicsContext& ioContext, const zan_CPicture& iPicture, const zan_SRect& iRect);
/// Plays the picture at its own size, placed against the anchor by the alignment flags of
/// zan_SRect::AlignToAnchor (0x44 centred on it, 0x11 top left corner on it).
void zan_DrawPictureAligned(zan_CGraphicsContext& ioContext, const zan_CPicture& iPicture,
                            const zan_SPoint& iAnchor, std::uint16_t iFlags);
/// The picture's frame (only its size counts) moved against the anchor by the flags.
void PrivPlacePicture(const zan_CPicture& iPicture, const zan_SPoint& iAnchor, std::uint16_t iFlags,
                      zan_SRect& oRect);
