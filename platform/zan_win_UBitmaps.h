// zan_win_UBitmaps: bitmap copies and the packed device-independent bitmap form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class zan_win_CImageSurface;

/// A packed DIB is a 40-byte BITMAPINFOHEADER, a colour table of 2^bits four-byte entries (blue, green,
/// red, 0) for 8 bits per pixel or fewer, then the rows from the bottom up, each padded to 4 bytes.
namespace zan_win_UBitmaps {

/// A copy of the bitmap's pixels.
[[nodiscard]] std::unique_ptr<zan_win_CImageSurface> CopyBitmap(const zan_win_CImageSurface& iBitmap);

/// The bitmap as a packed DIB of 1, 4, 8, 24 or 32 bits per pixel. At 8 bits or fewer the colour table
/// is the palette given (0x00BBGGRR entries), else the default one: black and white at 1 bit, the 16
/// standard colours at 4, a 6 × 6 × 6 colour cube and greys at 8; each pixel takes the nearest entry.
/// Throws zan_XPlatformError (87) for another depth.
[[nodiscard]] std::vector<std::uint8_t>
BitmapToPackedDIB(const zan_win_CImageSurface& iBitmap, int iBitsPerPixel,
                  const std::vector<std::uint32_t>* iPalette = nullptr);
/// The bitmap a packed DIB holds (1, 4, 8, 24 or 32 bits per pixel, uncompressed, rows from the bottom up
/// or, for a negative height, from the top down). A header, table or rows that do not fit the bytes, or
/// a form it does not read, throw zan_XFormatError before anything is allocated for them.
[[nodiscard]] std::unique_ptr<zan_win_CImageSurface> PackedDIBToBitmap(const std::uint8_t* iData,
                                                                       std::size_t iSize);

/// The bitmap an image file's bytes hold (PNG, BMP, JPEG, as the toolkit reads them), or null when the
/// bytes are no image it reads or the image is larger than 8192 pixels a side. Clear pixels come out white.
[[nodiscard]] std::unique_ptr<zan_win_CImageSurface> ImageBytesToBitmap(const std::uint8_t* iData,
                                                                        std::size_t iSize);

} // namespace zan_win_UBitmaps
