// zan_win_UHandles: loading, measuring, drawing and releasing the cursor and icon handles.
#include "zan_win_UHandles.h"

#include "zan_win_CDeviceContext.h"
#include "zan_win_CImageSurface.h"
#include "zan_win_UBitmaps.h"
#include "zan_win_UResources.h"

#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XPlatformError.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <utility>

namespace {

// Serves cursors, icons, metafiles and system colours through plain pointers and numbers. Cursors
// are made on first request and stay in a shared map, so their handles are borrowed; icons and
// metafiles are separate heap objects that the caller must destroy. Icon pixels are decoded once
// per id and size, then shared between handles. Metafile bytes are checked when a handle is
// created and again when it is played, where each bitmap record is scaled from the header's bounds
// into the target rectangle.
struct SCursorShape {
    std::uint16_t mId;
    Qt::CursorShape mShape;
};

// Searched only for a null module; an id that is not listed here ends in the not-found exception.
constexpr SCursorShape kSystemCursors[] = {
    {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},     {32514, Qt::WaitCursor},
    {32642, Qt::SizeFDiagCursor}, {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},
    {32645, Qt::SizeVerCursor},
};

struct SHotSpot {
    std::uint16_t mId;
    int mX;
    int mY;
};

// Images not listed point with their centre, so a 32 × 32 cursor without an entry gets (16, 16).
constexpr SHotSpot kHotSpots[] = {
    {28667, 1, 1},   {28668, 12, 12}, {28669, 12, 12}, {28670, 16, 16},
    {28671, 16, 16}, {30979, 16, 15}, {30980, 16, 16}, {30981, 16, 16}, {4102, 1, 1},
};

// The flag in the key is true for system cursors, so a system id and a program id of the same
// number stay apart. Entries must not be erased or replaced: the handles given out are the raw
// pointers held here.
std::map<std::pair<bool, std::uint16_t>, std::unique_ptr<QCursor>>& PrivCursors() {
    static std::map<std::pair<bool, std::uint16_t>, std::unique_ptr<QCursor>> cursors;
    return cursors;
}

// Gives a null image when the file is absent or cannot be decoded; the callers turn that into
// their exception.
QImage PrivLoadImage(const char* iFolder, std::uint16_t iId) {
    zan_win_InitResources();
    // The resources are PNG files: read as such, without probing every image format plugin (which loads
    // each of them) for the file's contents first.
    QImageReader reader(QStringLiteral(":/%1/%2.png").arg(QString::fromLatin1(iFolder)).arg(iId), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

namespace zan_win_UHandles {

zan_HCursor LoadCursorHandle(zan_HModule iModule, std::uint32_t iResourceId) {
    // The upper half is dropped before the lookup, so 0x00017F00 finds the same cursor as 0x7F00
    // (32512).
    const auto id = static_cast<std::uint16_t>(iResourceId & 0xFFFFu);
    const bool system = iModule == nullptr;
    auto& cursors = PrivCursors();
    const auto found = cursors.find({system, id});
    if (found != cursors.end()) {
        return found->second.get();
    }
    std::unique_ptr<QCursor> cursor;
    if (system) {
        for (const SCursorShape& shape : kSystemCursors) {
            if (shape.mId == id) {
                cursor = std::make_unique<QCursor>(shape.mShape);
            }
        }
    } else {
        const QImage image = PrivLoadImage("cursors", id);
        if (!image.isNull()) {
            int x = image.width() / 2;
            int y = image.height() / 2;
            for (const SHotSpot& spot : kHotSpots) {
                if (spot.mId == id) {
                    x = spot.mX;
                    y = spot.mY;
                }
            }
            // A QPixmap needs an application object, so without one the arrow stands in for the
            // image.
            cursor = QGuiApplication::instance() != nullptr
                         ? std::make_unique<QCursor>(QPixmap::fromImage(image), x, y)
                         : std::make_unique<QCursor>(Qt::ArrowCursor);
        }
    }
    // Thrown before anything is stored, so a failed id is tried afresh at the next call.
    if (!cursor) {
        throw zan_XPlatformError(zan_kResourceNotFoundError);
    }
    return cursors.emplace(std::make_pair(system, id), std::move(cursor)).first->second.get();
}

bool IsCursorHandleOwned(zan_HCursor /*iCursor*/) {
    return false;
}

// The cursor map keeps ownership; deleting a handle here would leave a dangling pointer for the
// next load of the same id.
void ReleaseCursorHandle(zan_HCursor /*iCursor*/) {}

namespace {
// Borrowed, never deleted here.
zan_HCursor sCurrentCursor = nullptr;
} // namespace

void SetCursorHandle(zan_HCursor iCursor) {
    sCurrentCursor = iCursor;
    // The cursor is already recorded at this point, so GetCurrentCursorHandle answers even without
    // a widget application or an active window. A null cursor is recorded too, but leaves the
    // window's cursor as it was.
    if (iCursor != nullptr && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QWidget* window = QApplication::activeWindow()) {
            window->setCursor(*iCursor);
        }
    }
}

zan_HCursor GetCurrentCursorHandle() {
    return sCurrentCursor;
}

void GetCursorHotSpot(zan_HCursor iCursor, std::int32_t& oX, std::int32_t& oY) {
    const QPoint spot = iCursor->hotSpot();
    oX = spot.x();
    oY = spot.y();
}

bool HasIconResource(zan_HModule /*iModule*/, std::uint32_t iResourceId) {
    zan_win_InitResources();
    // Must build the same path as PrivLoadImage does for the icons folder, or this answer and
    // LoadIconHandle would disagree.
    return QFile::exists(
        QStringLiteral(":/icons/%1.png").arg(static_cast<std::uint16_t>(iResourceId & 0xFFFFu)));
}

zan_HIcon LoadIconHandle(zan_HModule /*iModule*/, std::uint32_t iResourceId, std::int32_t iSize) {
    // Decoded once per id and size: every handle shares the pixels until its owner changes them.
    static std::map<std::pair<std::uint16_t, std::int32_t>, QImage> sDecoded;
    const auto id = static_cast<std::uint16_t>(iResourceId & 0xFFFFu);
    const auto found = sDecoded.find({id, iSize});
    if (found != sDecoded.end()) {
        // A new QImage object over shared pixels: Qt copies them on the first write, so changing
        // one icon leaves the cache and the other handles intact. The caller releases it with
        // DestroyIconHandle.
        return new QImage(found->second);
    }
    QImage image = PrivLoadImage("icons", id);
    if (image.isNull()) {
        throw zan_XPlatformError(zan_kResourceNotFoundError);
    }
    // A single format with alpha for every icon, whatever the PNG held; GetIconBitmaps relies on
    // the alpha to derive the mask.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Zero or a negative size keeps the image's own size. Otherwise the result is square even if
    // the source is not: 48 × 32 with size 16 becomes 16 × 16.
    if (iSize > 0 && (image.width() != iSize || image.height() != iSize)) {
        image = image.scaled(iSize, iSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return new QImage(sDecoded.emplace(std::make_pair(id, iSize), std::move(image)).first->second);
}

void GetIconHandleSize(zan_HIcon iIcon, std::int32_t& oWidth, std::int32_t& oHeight) {
    oWidth = iIcon->width();
    oHeight = iIcon->height();
}

void DestroyIconHandle(zan_HIcon iIcon) {
    delete iIcon;
}

void DrawIconHandle(zan_win_CDeviceContext& ioContext, zan_HIcon iIcon, const zan_win_SIntRect& iRect) {
    QPainter* painter = ioContext.GetPreparedPainter();
    if (painter == nullptr || iIcon == nullptr) {
        return;
    }
    painter->save();
    // The context's painter may be set to another raster mode, which would ignore the icon's
    // transparency; save and restore confine the change to this drawing.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QRect(iRect.left, iRect.top, iRect.right - iRect.left, iRect.bottom - iRect.top),
                       *iIcon);
    painter->restore();
}

zan_HIcon CreateIconFromBitmaps(const zan_win_CImageSurface& iColor, const zan_win_CImageSurface* iMask) {
    auto& color = const_cast<zan_win_CImageSurface&>(iColor);
    // Drawing on the surface is ended before its pixels are read; EndDrawing needs a non-const
    // surface, hence the cast.
    color.EndDrawing();
    QImage image = color.GetImage().convertToFormat(QImage::Format_ARGB32);
    if (iMask != nullptr) {
        auto& mask = const_cast<zan_win_CImageSurface&>(*iMask);
        mask.EndDrawing();
        const QImage& bits = mask.GetImage();
        for (int y = 0; y < image.height() && y < bits.height(); ++y) {
            for (int x = 0; x < image.width() && x < bits.width(); ++x) {
                // A light mask pixel makes the icon pixel fully transparent. Where the mask is
                // smaller than the colour bitmap, the pixels beyond it stay as they are.
                if (qGray(bits.pixel(x, y)) > 127) {
                    image.setPixel(x, y, 0);
                }
            }
        }
    }
    return new QImage(std::move(image));
}

void GetIconBitmaps(zan_HIcon iIcon, std::unique_ptr<zan_win_CImageSurface>& oColor,
                    std::unique_ptr<zan_win_CImageSurface>& oMask) {
    const int width = iIcon->width();
    const int height = iIcon->height();
    oColor = std::make_unique<zan_win_CImageSurface>(width, height);
    oMask = std::make_unique<zan_win_CImageSurface>(width, height);
    QImage& color = oColor->GetImage();
    QImage& mask = oMask->GetImage();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = iIcon->pixel(x, y);
            // A mask has no partial transparency, so alpha is split in the middle: 127 becomes
            // black under a white mask pixel, 128 keeps its colour and becomes opaque.
            const bool clear = qAlpha(pixel) < 128;
            color.setPixel(x, y, clear ? qRgb(0, 0, 0) : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            mask.setPixel(x, y, clear ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
}

zan_HEnhMetaFile CreateMetafileHandle(const std::uint8_t* iBytes, std::size_t iSize) {
    const std::vector<zan_win_UMetafiles::SRecord> records = zan_win_UMetafiles::Check(iBytes, iSize);
    // The header is read only after Check has accepted the bytes.
    if (!zan_win_UMetafiles::AreBoundsOnPage(zan_win_UMetafiles::GetBounds(iBytes))) {
        throw zan_XFormatError();
    }
    // Keeps the bytes up to the end of the last record: one at offset 1000 of 20 bytes gives 1020,
    // and whatever follows is dropped.
    const std::size_t total = records.back().mOffset + records.back().mSize;
    return new zan_win_SMetafile{std::vector<std::uint8_t>(iBytes, iBytes + total)};
}

zan_HEnhMetaFile CopyMetafileHandle(zan_HEnhMetaFile iMetafile) {
    if (iMetafile == nullptr) {
        throw zan_XPlatformError(6);
    }
    // Copies the whole byte vector, so each handle is deleted on its own.
    return new zan_win_SMetafile{iMetafile->mBytes};
}

bool PlayMetafileHandle(zan_win_CDeviceContext& ioContext, zan_HEnhMetaFile iMetafile,
                        const zan_win_SIntRect& iRect) {
    if (iMetafile == nullptr) {
        return false;
    }
    const std::uint8_t* bytes = iMetafile->mBytes.data();
    std::vector<zan_win_UMetafiles::SRecord> records;
    try {
        // The handle stores only bytes, so the record offsets and sizes are worked out again for
        // each playing; malformed bytes give false here instead of an exception.
        records = zan_win_UMetafiles::Check(bytes, iMetafile->mBytes.size());
    } catch (const zan_XFormatError&) {
        return false;
    }
    QPainter* painter = ioContext.GetPreparedPainter();
    if (painter == nullptr) {
        return false;
    }
    const zan_win_SIntRect bounds = zan_win_UMetafiles::GetBounds(bytes);
    // Bounds include their last unit, hence the 1: 0 to 99 spans 100, and a rectangle 200 wide
    // then scales by 2.
    const double spanH = static_cast<double>(bounds.right) - bounds.left + 1;
    const double spanV = static_cast<double>(bounds.bottom) - bounds.top + 1;
    // Inverted bounds can give a zero or negative span, which must not reach the divisions below.
    if (spanH <= 0 || spanV <= 0) {
        return false;
    }
    const double scaleH = (static_cast<double>(iRect.right) - iRect.left) / spanH;
    const double scaleV = (static_cast<double>(iRect.bottom) - iRect.top) / spanV;
    // Joins four bytes, lowest first, so neither the alignment of the record nor the byte order of
    // the machine matters. The shifts are unsigned to keep a high top byte from overflowing.
    auto read32 = [](const std::uint8_t* iAt) {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(iAt[0]) | (static_cast<std::uint32_t>(iAt[1]) << 8) |
            (static_cast<std::uint32_t>(iAt[2]) << 16) | (static_cast<std::uint32_t>(iAt[3]) << 24));
    };
    // Turns false when a bitmap record cannot be used, yet the remaining records are still drawn.
    bool played = true;
    for (const zan_win_UMetafiles::SRecord& record : records) {
        // The last field read below takes bytes 76 to 79, so a shorter record is passed over
        // without affecting the result.
        if (record.mType != zan_win_UMetafiles::kStretchDIBitsRecord || record.mSize < 80) {
            continue;
        }
        const std::uint8_t* at = bytes + record.mOffset;
        const std::int32_t destX = read32(at + 24);
        const std::int32_t destY = read32(at + 28);
        const auto infoOffset = static_cast<std::uint32_t>(read32(at + 48));
        const auto infoSize = static_cast<std::uint32_t>(read32(at + 52));
        const auto bitsOffset = static_cast<std::uint32_t>(read32(at + 56));
        const auto bitsSize = static_cast<std::uint32_t>(read32(at + 60));
        const std::int32_t destW = read32(at + 72);
        const std::int32_t destH = read32(at + 76);
        // Both offsets count from the start of the record. Subtracting after the offset test
        // cannot wrap, whereas offset 100 plus size 0xFFFFFFF0 would come to 84 in 32 bits and
        // seem to fit.
        if (infoOffset > record.mSize || infoSize > record.mSize - infoOffset || bitsOffset > record.mSize ||
            bitsSize > record.mSize - bitsOffset) {
            played = false;
            continue;
        }
        // The header part and the pixel bits may lie apart in the record; a packed bitmap has them
        // back to back, so they are joined in a buffer.
        std::vector<std::uint8_t> dib(at + infoOffset, at + infoOffset + infoSize);
        dib.insert(dib.end(), at + bitsOffset, at + bitsOffset + bitsSize);
        std::unique_ptr<zan_win_CImageSurface> bitmap;
        try {
            bitmap = zan_win_UBitmaps::PackedDIBToBitmap(dib.data(), dib.size());
        } catch (const zan_XFormatError&) {
            played = false;
            continue;
        }
        // In doubles: a header's corner and a record's place may lie anywhere in 32 bits.
        const QRectF target(iRect.left + (static_cast<double>(destX) - bounds.left) * scaleH,
                            iRect.top + (static_cast<double>(destY) - bounds.top) * scaleV, destW * scaleH,
                            destH * scaleV);
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(target, bitmap->GetImage());
        painter->restore();
    }
    return played;
}

zan_win_SIntRect& GetMetafileHandleBounds(zan_win_SIntRect& oRect, zan_HEnhMetaFile iMetafile) {
    oRect = zan_win_SIntRect{};
    // The bounds end at byte 24 of the header; a null handle or shorter data leaves the reset
    // rectangle.
    if (iMetafile != nullptr && iMetafile->mBytes.size() >= 24) {
        oRect = zan_win_UMetafiles::GetBounds(iMetafile->mBytes.data());
    }
    return oRect;
}

bool DeleteMetafileHandle(zan_HEnhMetaFile iMetafile) {
    delete iMetafile;
    return iMetafile != nullptr;
}

std::uint32_t GetMetafileHandleDataSize(zan_HEnhMetaFile iMetafile) {
    if (iMetafile == nullptr) {
        return 0;
    }
    // An existing handle without bytes counts as an invalid handle, unlike a null one, which
    // simply has size 0.
    if (iMetafile->mBytes.empty()) {
        throw zan_XPlatformError(6);
    }
    return static_cast<std::uint32_t>(iMetafile->mBytes.size());
}

} // namespace zan_win_UHandles

std::uint32_t zan_win_GetSysColor(int iIndex) {
    // The classic system colours, for a program without an application object.
    QColor color;
    // QApplication::palette serves widget programs, so a console or GUI-only application object
    // takes the fixed colours too.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        const QPalette palette = QApplication::palette();
        switch (iIndex) {
        case 1:
            color = palette.color(QPalette::Dark);
            break;
        case 2:
            color = palette.color(QPalette::Highlight);
            break;
        case 4:
            color = palette.color(QPalette::Window);
            break;
        case 5:
            color = palette.color(QPalette::Base);
            break;
        case 7:
            color = palette.color(QPalette::WindowText);
            break;
        case 8:
            color = palette.color(QPalette::Text);
            break;
        case 13:
            color = palette.color(QPalette::Highlight);
            break;
        case 14:
            color = palette.color(QPalette::HighlightedText);
            break;
        case 15:
            color = palette.color(QPalette::Button);
            break;
        case 16:
            color = palette.color(QPalette::Dark);
            break;
        case 20:
            color = palette.color(QPalette::Light);
            break;
        default:
            color = QColor(0, 0, 0);
            break;
        }
    } else {
        // Indices 7 and 8, the two text colours, have no case because the default is already their
        // black.
        switch (iIndex) {
        case 1:
            color = QColor(0, 128, 128);
            break;
        case 2:
            color = QColor(0, 0, 128);
            break;
        case 5:
        case 14:
        case 20:
            color = QColor(255, 255, 255);
            break;
        case 13:
            color = QColor(0, 0, 128);
            break;
        case 4:
        case 15:
            color = QColor(192, 192, 192);
            break;
        case 16:
            color = QColor(128, 128, 128);
            break;
        default:
            color = QColor(0, 0, 0);
            break;
        }
    }
    // Red goes into the lowest byte, the reverse of QRgb's order: the desktop colour (0, 128, 128)
    // becomes 0x00808000. Alpha is left out.
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}
