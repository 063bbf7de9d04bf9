// zan_UDIB: the stream form of a packed device-independent bitmap, and its conversions.
#pragma once

#include "zan_CHandleHolder.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;
class zan_win_CDeviceContext;
class zan_win_CImageSurface;

/// The code that opens a streamed DIB ("DIB " read as a little-endian 32-bit value).
inline constexpr std::uint32_t zan_kDIBCode = 0x20444942;
/// The highest version of the form that this program reads.
inline constexpr std::uint32_t zan_kDIBVersion = 2;

/// Writes the code, version 2, the byte count n and the n bytes of the block; a null or empty block
/// writes n = 0 and nothing more.
void zan_WriteDIBHandle(zan_CWriteStream& ioStream, zan_HGlobal iDIB);
/// Reads the form back: the block, or null when the code is wrong, the version above 2 or n is 0 (the n
/// bytes are skipped then). A count beyond the bytes the stream holds throws zan_XFormatError before
/// anything is allocated.
[[nodiscard]] zan_HGlobal zan_ReadDIBHandle(zan_CReadStream& ioStream);

/// The bitmap as a new block holding its packed DIB at the depth (1, 4, 8, 24 or 32 bits per pixel).
[[nodiscard]] zan_HGlobal zan_BitmapToPackedDIB(const zan_win_CImageSurface& iBitmap, int iBitsPerPixel,
                                                const std::vector<std::uint32_t>* iPalette = nullptr);
/// The bitmap a block's packed DIB holds, compatible with the context; malformed bytes throw
/// zan_XFormatError.
[[nodiscard]] std::unique_ptr<zan_win_CImageSurface>
zan_DIBToDeviceBitmap(zan_HGlobal iDIB, const zan_win_CDeviceContext* iContext);
