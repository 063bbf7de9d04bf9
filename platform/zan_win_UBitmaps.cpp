// zan_win_UBitmaps: bitmap copies and the packed device-independent bitmap form.
#include "zan_win_UBitmaps.h"

#include "zan_win_CImageSurface.h"
#include "zan_win_ULimits.h"

#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XPlatformError.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstring>
#include <limits>

namespace {

// Turns image surfaces into packed bitmap bytes and back, and decodes image files into surfaces.
// Header fields pass through the small byte readers and writers, which put the low byte first
// whatever the machine's own order. Writing picks a palette, finds the nearest entry for each
// pixel and packs the indices into padded rows; reading checks header, table and row sizes against
// the byte count before it touches a pixel. Both directions share one row-size formula, so they
// agree on where each row starts.
constexpr std::size_t kHeaderSize = 40;

// The caller must have checked that four bytes are there. Each byte is widened to unsigned before
// the shift, since a top byte of 0x80 or more shifted by 24 would not fit a signed int. Bytes 28
// 00 00 00 (hex) give 40.
std::uint32_t PrivU32(const std::uint8_t* iData) {
    return static_cast<std::uint32_t>(iData[0]) | (static_cast<std::uint32_t>(iData[1]) << 8) |
           (static_cast<std::uint32_t>(iData[2]) << 16) | (static_cast<std::uint32_t>(iData[3]) << 24);
}

std::uint16_t PrivU16(const std::uint8_t* iData) {
    return static_cast<std::uint16_t>(iData[0] | (iData[1] << 8));
}

void PrivPut32(std::vector<std::uint8_t>& ioBytes, std::uint32_t iValue) {
    for (int i = 0; i < 4; ++i) {
        ioBytes.push_back(static_cast<std::uint8_t>(iValue >> (8 * i)));
    }
}

void PrivPut16(std::vector<std::uint8_t>& ioBytes, std::uint16_t iValue) {
    ioBytes.push_back(static_cast<std::uint8_t>(iValue));
    ioBytes.push_back(static_cast<std::uint8_t>(iValue >> 8));
}

// Entries carry red in the low byte and blue in the third, the reverse of a QRgb word, so they
// must not be mixed with pixel values without swapping.
std::vector<std::uint32_t> PrivDefaultPalette(int iBits) {
    std::vector<std::uint32_t> palette;
    auto rgb = [](int r, int g, int b) {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16);
    };
    if (iBits == 1) {
        palette = {rgb(0, 0, 0), rgb(255, 255, 255)};
    } else if (iBits == 4) {
        palette = {rgb(0, 0, 0),       rgb(128, 0, 0),   rgb(0, 128, 0),   rgb(128, 128, 0),
                   rgb(0, 0, 128),     rgb(128, 0, 128), rgb(0, 128, 128), rgb(192, 192, 192),
                   rgb(128, 128, 128), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),
                   rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255)};
    } else {
        // Six levels per channel, 51 apart (0 to 255), make 216 entries with blue changing
        // fastest. An entry sits at r * 36 + g * 6 + b, so pure red (5, 0, 0) is at 180.
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b) {
                    palette.push_back(rgb(r * 51, g * 51, b * 51));
                }
            }
        }
        for (int i = 0; palette.size() < 256; ++i) {
            const int grey = 8 + i * 10;
            palette.push_back(rgb(grey, grey, grey));
        }
    }
    return palette;
}

// Compares by squared distance over red, green and blue; alpha plays no part. The test is strict,
// so among equal distances or duplicate entries the lowest index wins, and an exact match ends the
// search. The palette may have at most 256 entries for the index to fit the result.
std::uint8_t PrivNearest(const std::vector<std::uint32_t>& iPalette, QRgb iPixel) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < iPalette.size(); ++i) {
        const long dr = static_cast<long>(iPalette[i] & 0xFF) - qRed(iPixel);
        const long dg = static_cast<long>((iPalette[i] >> 8) & 0xFF) - qGreen(iPixel);
        const long db = static_cast<long>((iPalette[i] >> 16) & 0xFF) - qBlue(iPixel);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
            if (distance == 0) {
                break;
            }
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Rounds the row's bits up to whole 32-bit words. Five pixels at 24 bits are 120 bits, (120 + 31)
// / 32 = 4 words, 16 bytes. The 64-bit width keeps the product from overflowing.
std::size_t PrivRowBytes(std::int64_t iWidth, int iBits) {
    return static_cast<std::size_t>(((iWidth * iBits + 31) / 32) * 4);
}

} // namespace

namespace zan_win_UBitmaps {

std::unique_ptr<zan_win_CImageSurface> CopyBitmap(const zan_win_CImageSurface& iBitmap) {
    auto& source = const_cast<zan_win_CImageSurface&>(iBitmap);
    // Called on the caller's own surface in spite of the const parameter, and before its image is
    // read.
    source.EndDrawing();
    auto copy = std::make_unique<zan_win_CImageSurface>(source.GetWidth(), source.GetHeight());
    // QImage::copy makes a deep copy, so later drawing in either bitmap leaves the other alone.
    // The assignment also brings over the source's pixel format.
    copy->GetImage() = source.GetImage().copy();
    return copy;
}

std::vector<std::uint8_t> BitmapToPackedDIB(const zan_win_CImageSurface& iBitmap, int iBitsPerPixel,
                                            const std::vector<std::uint32_t>* iPalette) {
    if (iBitsPerPixel != 1 && iBitsPerPixel != 4 && iBitsPerPixel != 8 && iBitsPerPixel != 24 &&
        iBitsPerPixel != 32) {
        throw zan_XPlatformError(87);
    }
    auto& source = const_cast<zan_win_CImageSurface&>(iBitmap);
    source.EndDrawing();
    const QImage& held = source.GetImage();
    // Rows are read as 0xAARRGGBB words; another format is converted once.
    const bool direct = held.format() == QImage::Format_RGB32 || held.format() == QImage::Format_ARGB32;
    const QImage converted = direct ? QImage() : held.convertToFormat(QImage::Format_RGB32);
    const QImage& image = direct ? held : converted;
    const int width = image.width();
    const int height = image.height();
    std::vector<std::uint32_t> palette;
    if (iBitsPerPixel <= 8) {
        palette = iPalette != nullptr ? *iPalette : PrivDefaultPalette(iBitsPerPixel);
        // Forces the table to exactly 2^bits entries: a short palette is filled up with black, a
        // long one is cut. Three entries at 4 bits become 16. This keeps each index within its bit
        // field and matches the zero colour count written in the header.
        palette.resize(std::size_t(1) << iBitsPerPixel, 0);
    }
    const std::size_t rowBytes = PrivRowBytes(width, iBitsPerPixel);
    const std::size_t tableEnd = kHeaderSize + palette.size() * 4;
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(tableEnd + imageBytes);
    PrivPut32(bytes, kHeaderSize);
    PrivPut32(bytes, static_cast<std::uint32_t>(width));
    // A positive height announces rows from the bottom up, which is why image row y is written at
    // height - 1 - y below.
    PrivPut32(bytes, static_cast<std::uint32_t>(height));
    PrivPut16(bytes, 1);
    PrivPut16(bytes, static_cast<std::uint16_t>(iBitsPerPixel));
    PrivPut32(bytes, 0); // uncompressed
    PrivPut32(bytes, static_cast<std::uint32_t>(imageBytes));
    PrivPut32(bytes, 3780); // 96 pixels per inch
    PrivPut32(bytes, 3780);
    // A colour count of zero stands for the full table; PackedDIBToBitmap reads it that way at
    // offset 32.
    PrivPut32(bytes, 0);
    PrivPut32(bytes, 0);
    for (const std::uint32_t entry : palette) {
        // The palette entry has red lowest while the table wants blue first: 0x000000FF (red) is
        // stored as 0, 0, 255, 0.
        bytes.push_back(static_cast<std::uint8_t>(entry >> 16));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
        bytes.push_back(static_cast<std::uint8_t>(entry));
        bytes.push_back(0);
    }
    // The zero fill matters: the 1-bit and 4-bit cases OR their indices into the rows, and row
    // padding is never written afterwards.
    bytes.resize(tableEnd + imageBytes, 0);
    if (iBitsPerPixel == 24) {
        // The toolkit's conversion gives the rows in the DIB's byte order (blue, green, red).
        const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
        // Only the pixels are copied, so the padding at the end of each row stays zero.
        const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;
        for (int y = 0; y < height; ++y)
            std::memcpy(bytes.data() + tableEnd + rowBytes * static_cast<std::size_t>(height - 1 - y),
                        bgr.constScanLine(y), pixelBytes);
        return bytes;
    }
    // Neighbouring pixels are mostly alike: the last match is kept.
    QRgb lastPixel = 0;
    std::uint8_t lastIndex = iBitsPerPixel <= 8 ? PrivNearest(palette, lastPixel) : 0;
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* row = bytes.data() + tableEnd + rowBytes * static_cast<std::size_t>(height - 1 - y);
        if (iBitsPerPixel >= 24) {
            // At 32 bits the step is 4 and the fourth byte keeps its zero, so the source's alpha
            // is not stored.
            const std::size_t step = static_cast<std::size_t>(iBitsPerPixel / 8);
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = pixels[x];
                row[0] = static_cast<std::uint8_t>(pixel);
                row[1] = static_cast<std::uint8_t>(pixel >> 8);
                row[2] = static_cast<std::uint8_t>(pixel >> 16);
                row += step;
            }
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // Forcing the top byte makes pixels that differ only in alpha compare equal, which
            // suits PrivNearest, as it ignores alpha.
            const QRgb pixel = pixels[x] | 0xFF000000u;
            if (pixel != lastPixel) {
                lastPixel = pixel;
                lastIndex = PrivNearest(palette, pixel);
            }
            // The leftmost pixel takes the highest bits. At 1 bit, x = 10 goes to byte 1, shifted
            // by 5; at 4 bits, x = 5 goes to the low half of byte 2.
            if (iBitsPerPixel == 1)
                row[x / 8] |= static_cast<std::uint8_t>(lastIndex << (7 - x % 8));
            else if (iBitsPerPixel == 4)
                row[x / 2] |= static_cast<std::uint8_t>(lastIndex << (x % 2 == 0 ? 4 : 0));
            else
                row[x] = lastIndex;
        }
    }
    return bytes;
}

std::unique_ptr<zan_win_CImageSurface> PackedDIBToBitmap(const std::uint8_t* iData, std::size_t iSize) {
    // The fixed header fields are read without further checks, so this test must come first.
    if (iData == nullptr || iSize < kHeaderSize) {
        throw zan_XFormatError();
    }
    const std::uint32_t headerSize = PrivU32(iData);
    const auto width = static_cast<std::int32_t>(PrivU32(iData + 4));
    const auto rawHeight = static_cast<std::int32_t>(PrivU32(iData + 8));
    const std::uint16_t planes = PrivU16(iData + 12);
    const std::uint16_t bits = PrivU16(iData + 14);
    const std::uint32_t compression = PrivU32(iData + 16);
    const std::uint32_t used = PrivU32(iData + 32);
    // The height is negated in 64 bits: INT32_MIN has no 32-bit negation.
    const std::int64_t height = rawHeight < 0 ? -std::int64_t{rawHeight} : std::int64_t{rawHeight};
    // A header longer than 40 bytes is accepted; its extra fields are skipped because the colour
    // table is looked for at headerSize. The size test has to precede the row arithmetic and the
    // narrowing of the height.
    if (headerSize < kHeaderSize || headerSize > iSize || planes != 1 || compression != 0 ||
        !zan_win_ULimits::IsBitmapSizeAllowed(width, height) ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        throw zan_XFormatError();
    }
    const bool topDown = rawHeight < 0;
    std::size_t entries = 0;
    if (bits <= 8) {
        const std::size_t most = std::size_t(1) << bits;
        entries = used == 0 ? most : used;
        // More entries than the depth can index would be written past the end of the lookup table
        // below.
        if (entries > most) {
            throw zan_XFormatError();
        }
    }
    const std::size_t tableEnd = headerSize + entries * 4;
    const std::size_t rowBytes = PrivRowBytes(width, bits);
    // The table is tested first so that the subtraction cannot wrap. For 10 x 10 pixels at 4 bits
    // with a full table, tableEnd is 40 + 64 = 104 and the rows take 10 * 8 = 80, so at least 184
    // bytes are needed.
    if (tableEnd > iSize || rowBytes * static_cast<std::size_t>(height) > iSize - tableEnd) {
        throw zan_XFormatError();
    }
    // Indices beyond a short table give black.
    std::vector<QRgb> table(std::size_t(1) << (bits <= 8 ? bits : 0), qRgb(0, 0, 0));
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = iData + headerSize + i * 4;
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    auto bitmap = std::make_unique<zan_win_CImageSurface>(width, static_cast<std::int32_t>(height));
    QImage& image = bitmap->GetImage();
    // The loop writes 32-bit words straight into the scan lines, so another format or a smaller
    // image would be overrun or misread.
    if (image.format() != QImage::Format_RGB32 || image.width() != width || image.height() != height) {
        throw zan_XFormatError();
    }
    const std::size_t step = bits / 8;
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* source = iData + tableEnd + rowBytes * static_cast<std::size_t>(row);
        // With height 3, stored row 0 lands on image row 2 when the rows run from the bottom up,
        // and on row 0 when they run from the top down.
        const int y = static_cast<int>(topDown ? row : height - 1 - row);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The lookup table has 2^bits entries at 8 bits or fewer, so any index found in the data
        // is in range, even when the stored table is short.
        switch (bits) {
        case 1:
            for (std::int32_t x = 0; x < width; ++x)
                pixels[x] = table[(source[x / 8] >> (7 - x % 8)) & 1u];
            break;
        case 4:
            for (std::int32_t x = 0; x < width; ++x)
                pixels[x] = table[(source[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu];
            break;
        case 8:
            for (std::int32_t x = 0; x < width; ++x)
                pixels[x] = table[source[x]];
            break;
        default:
            // Steps 3 or 4 bytes per pixel; the fourth byte of a 32-bit pixel is passed over and
            // qRgb makes the result opaque.
            for (std::int32_t x = 0; x < width; ++x, source += step)
                pixels[x] = qRgb(source[2], source[1], source[0]);
            break;
        }
    }
    return bitmap;
}

std::unique_ptr<zan_win_CImageSurface> ImageBytesToBitmap(const std::uint8_t* iData, std::size_t iSize) {
    constexpr int kMaxImageSide = 8192;
    // Failure here is a null result, not an exception as in PackedDIBToBitmap. The upper bound
    // protects the cast of the size to int.
    if (iData == nullptr || iSize == 0 || iSize > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    // fromRawData does not copy, so the caller's bytes must stay valid until this call returns.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(iData), static_cast<int>(iSize));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The size is asked for before decoding, so an oversized image is refused without its pixels
    // being read. A format that cannot report its size in advance gives an invalid size and is
    // refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0 || size.width() > kMaxImageSide ||
        size.height() > kMaxImageSide)
        return nullptr;
    // Data with a good header can still fail to decode, hence the second null check.
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    auto bitmap = std::make_unique<zan_win_CImageSurface>(image.width(), image.height());
    if (image.hasAlphaChannel()) {
        // The bitmap holds no alpha: clear pixels show white, as on a page, not the black of their colour.
        QImage& opaque = bitmap->GetImage();
        // The fill must come before the drawing, which blends over it: black at half alpha comes
        // out mid-grey.
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    } else {
        // Converts to the format the new surface already had, so the replacement image keeps it.
        bitmap->GetImage() = image.convertToFormat(bitmap->GetImage().format());
    }
    return bitmap;
}

} // namespace zan_win_UBitmaps
