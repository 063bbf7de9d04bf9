// zan_win_CDeviceContext: the device context, the drawing layer's stand-in for the system's one.
#include "zan_win_CDeviceContext.h"
#include "zan_win_UPixelRows.h"

#include "zan_win_CFrameBits.h"
#include "zan_win_CFrameLayers.h"
#include "zan_win_CImageSurface.h"
#include "zan_win_CStamp.h"
#include "zan_win_UFonts.h"
#include "zan_win_UGdi.h"

#include <QFontMetricsF>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// Draws lines, shapes, images and text by two routes: straight into the pixels of a 32-bit image,
// or through a QPainter opened on demand. A direct routine that returns false has drawn nothing,
// and its caller goes on to the painter. PrivPrepareSlow brings the painter up to date from dirty
// bits and from a record of what was last applied, so code that changes the painter behind it must
// reset that record. Shapes take logical coordinates; the clip is kept in device pixels, and the
// viewport origin is the offset between the two.
constexpr unsigned kDirtyPen = zan_win_CDeviceContext::kDirtyPen;
constexpr unsigned kDirtyBrush = zan_win_CDeviceContext::kDirtyBrush;
constexpr unsigned kDirtyRop = zan_win_CDeviceContext::kDirtyRop;
constexpr unsigned kDirtyBk = zan_win_CDeviceContext::kDirtyBk;
constexpr unsigned kDirtyClip = zan_win_CDeviceContext::kDirtyClip;
constexpr unsigned kDirtyViewport = zan_win_CDeviceContext::kDirtyViewport;
constexpr unsigned kDirtyFont = zan_win_CDeviceContext::kDirtyFont;

// Red sits in the low byte, then green, then blue: 0x00336699 gives red 0x99, green 0x66 and blue
// 0x33.
QColor PrivToQColor(std::uint32_t iColor) {
    return QColor(static_cast<int>(iColor & 0xFFu), static_cast<int>((iColor >> 8) & 0xFFu),
                  static_cast<int>((iColor >> 16) & 0xFFu));
}

// Builds the Qt pen for a pen object. A width below 1 counts as 1, and the dash styles are looked
// at for that width alone: a dashed pen three pixels wide comes out as a solid line with round
// caps and joins.
QPen PrivMakeQPen(const zan_win_CPen& iPen) {
    if (iPen.GetStyle() == zan_win_UGdi::kPenNull) {
        return QPen(Qt::NoPen);
    }
    const int width = std::max(1, iPen.GetWidth());
    QPen pen(PrivToQColor(iPen.GetColor()));
    pen.setWidth(width);
    if (width == 1) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        switch (iPen.GetStyle()) {
        case zan_win_UGdi::kPenDash:
            // Qt counts dash lengths in pen widths. The width is 1 here, so this is 18 pixels on
            // and 6 off.
            pen.setDashPattern({18, 6});
            break;
        case zan_win_UGdi::kPenDot:
            pen.setDashPattern({3, 3});
            break;
        case zan_win_UGdi::kPenDashDot:
            pen.setDashPattern({9, 6, 3, 6});
            break;
        case zan_win_UGdi::kPenDashDotDot:
            pen.setDashPattern({9, 3, 3, 3, 3, 3});
            break;
        default:
            break;
        }
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

QBrush PrivMakePatternQBrush(const zan_win_CBrush& iBrush) {
    QImage tile(8, 8, QImage::Format_RGB32);
    const QRgb foreground = PrivToQColor(iBrush.GetColor()).rgb();
    const QRgb background = PrivToQColor(iBrush.GetBackground()).rgb();
    for (int row = 0; row < 8; ++row) {
        const unsigned bits = iBrush.GetRows()[static_cast<std::size_t>(row)];
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(row));
        for (int column = 0; column < 8; ++column) {
            // The mask starts at the top bit for column 0: a row of 0x81 puts the background
            // colour in columns 0 and 7 and the foreground colour in the six between.
            line[column] = (bits & (0x80u >> column)) != 0 ? background : foreground;
        }
    }
    return QBrush(tile);
}

QBrush PrivMakeQBrush(const zan_win_CBrush& iBrush) {
    switch (iBrush.GetStyle()) {
    case zan_win_UGdi::kBrushNull:
        return QBrush(Qt::NoBrush);
    case zan_win_UGdi::kBrushPattern:
        return PrivMakePatternQBrush(iBrush);
    // Solid brushes land here, and so does a style that is neither null nor pattern.
    default:
        return QBrush(PrivToQColor(iBrush.GetColor()));
    }
}

// Translates a raster operation to Qt's composition mode. Codes not listed fall to plain
// SourceOver, and the direct pixel routines take that result as the sign that they may simply
// overwrite. The no-operation code would land there too, which is why the shape methods test for
// it themselves and return early.
QPainter::CompositionMode PrivCompositionFor(int iRop) {
    switch (iRop) {
    case zan_win_UGdi::kR2NotXorPen:
        return QPainter::RasterOp_NotSourceXorDestination;
    case zan_win_UGdi::kR2XorPen:
        return QPainter::RasterOp_SourceXorDestination;
    case zan_win_UGdi::kR2Not:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// Makes a QRect from edges with right and bottom outside: 10 and 15 give x 10 and width 5. The
// edges are clamped before the subtraction, so the size is a difference of clamped values.
// Reversed edges give a negative size, which callers must rule out or normalize.
QRect PrivQRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom) {
    iLeft = zan_win_ClampCoord(iLeft);
    iTop = zan_win_ClampCoord(iTop);
    iRight = zan_win_ClampCoord(iRight);
    iBottom = zan_win_ClampCoord(iBottom);
    return {iLeft, iTop, iRight - iLeft, iBottom - iTop};
}

} // namespace

// The Qt side of the context. The kind tells which of surface and device is in use; both are
// borrowed and have to outlive the context, apart from the default bitmap of a memory context. The
// rest is the painter, the clip, and the record of what the painter holds.
struct zan_win_CDeviceContext::SImpl {
    enum class EKind { kNone, kSurface, kDevice };

    EKind kind = EKind::kNone;
    zan_win_CImageSurface* surface = nullptr;
    // The 1×1 image a memory context starts on. It is owned here and stays alive while another
    // bitmap is selected, because SelectBitmap has handed its address out as the previous one.
    std::unique_ptr<zan_win_CImageSurface> defaultBitmap;
    QPaintDevice* device = nullptr;
    bool memory = false;
    int technology = zan_win_UGdi::kRasterDisplay;
    std::map<int, int> capsOverride;
    QPainter painter;
    // In device pixels. No value means no clip at all, whereas an empty region hides everything.
    std::optional<QRegion> clip;
    // The image size the direct box was found for (under the clip: a clip change forgets it), the box,
    // and whether it is all that shows.
    bool directKnown = false;
    QSize directSize;
    QRect directBox;
    // Direct pixel writing clips against one box, so a visible part made of several rectangles is
    // left to the painter.
    bool directOneRect = false;

    QBrush qbrush;
    QColor solidColor;
    bool solid = false;
    // -1 stands for not yet sent, so that the first preparation sets the background mode.
    int appliedBkMode = -1;
    std::uint32_t appliedBkColor = 0;
    bool fontValid = false;
    zan_win_SLogFont fontLogFont;
    QFont qfont;
    // Cleared when a painter begins, since a new QPainter starts with a font of its own.
    bool fontOnPainter = false;
    // Fonts made before, so that switching back and forth between a few keeps Qt's engines for them.
    static constexpr std::size_t kRecentFonts = 8;
    // A ring: recentCount entries are filled, and recentNext is the slot the next new font goes
    // into.
    std::array<std::pair<zan_win_SLogFont, QFont>, kRecentFonts> recentFonts;
    std::size_t recentCount = 0;
    std::size_t recentNext = 0;
    // Pattern brushes made before, by their rows and two colours: a stacked bar chart selects a pattern fill
    // and a plain outline for every bar (nine colours by eight patterns), and building the tile each time
    // cost most of its drawing.
    static constexpr std::size_t kKeptPatterns = 128;
    std::map<std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>, QBrush> patterns;
    // The painter holds the plain pen of this text colour, set by the last text drawn.
    bool textPenOn = false;
    QColor textPenColor;

    // Makes a Qt brush, looking pattern brushes up in the kept map first. The result is returned
    // by value, so a brush handed out earlier stays usable after the map has been emptied.
    [[nodiscard]] QBrush MakeQBrush(const zan_win_CBrush& iBrush) {
        if (iBrush.GetStyle() != zan_win_UGdi::kBrushPattern) {
            return PrivMakeQBrush(iBrush);
        }
        std::uint64_t rows = 0;
        // The eight one-byte rows become one 64-bit number. It serves as a key and is never taken
        // apart again, so the machine's byte order does not matter.
        std::memcpy(&rows, iBrush.GetRows().data(), sizeof rows);
        const auto key = std::make_tuple(rows, iBrush.GetColor(), iBrush.GetBackground());
        if (const auto found = patterns.find(key); found != patterns.end()) {
            return found->second;
        }
        if (patterns.size() >= kKeptPatterns) {
            // The map is emptied as a whole once it holds 128 brushes; after that, patterns still
            // in use are built again when next asked for.
            patterns.clear();
        }
        return patterns.emplace(key, PrivMakeQBrush(iBrush)).first->second;
    }

    // Finds what to measure text against without opening the painter. The result is null for a
    // context without output and for a surface whose image is null, so callers test it.
    [[nodiscard]] QPaintDevice* MeasuringDevice() const {
        if (kind == EKind::kSurface && surface != nullptr && !surface->GetImage().isNull()) {
            return &surface->GetImage();
        }
        return device;
    }
};

// Starts on the stock black pen, white brush and system font, because the drawing methods read
// through these pointers without testing them. The kind stays kNone and there is no output yet.
zan_win_CDeviceContext::zan_win_CDeviceContext() : mImpl(std::make_unique<SImpl>()) {
    mPen = &zan_win_CPen::GetBlackPen();
    mBrush = &zan_win_CBrush::GetWhiteBrush();
    mFont = &zan_win_CFont::GetSystemFont();
}

// The surface is borrowed and must outlive this context: the destructor still calls PrivRelinquish
// on it.
zan_win_CDeviceContext::zan_win_CDeviceContext(zan_win_CImageSurface& iSurface) : zan_win_CDeviceContext() {
    mImpl->kind = SImpl::EKind::kSurface;
    mImpl->surface = &iSurface;
    mHasOutput = true;
}

// The device is borrowed and has to live until this context has ended its painter, which is in the
// destructor at the latest.
zan_win_CDeviceContext::zan_win_CDeviceContext(QPaintDevice& iDevice, int iTechnology, bool iPrinting)
    : zan_win_CDeviceContext() {
    mImpl->kind = SImpl::EKind::kDevice;
    mImpl->device = &iDevice;
    mImpl->technology = iTechnology;
    mPrinting = iPrinting;
    mHasOutput = true;
}

// Ends the painter and gives up the surface while the implementation object still exists.
zan_win_CDeviceContext::~zan_win_CDeviceContext() {
    PrivEndPainter();
}

// The context passed in is not looked at. Each memory context starts on its own 1×1 image and has
// output from the beginning; SelectBitmap then puts a useful image in its place.
std::unique_ptr<zan_win_CDeviceContext>
zan_win_CDeviceContext::CreateCompatibleDC(const zan_win_CDeviceContext*) {
    auto context = std::make_unique<zan_win_CDeviceContext>();
    context->mImpl->defaultBitmap = std::make_unique<zan_win_CImageSurface>(1, 1);
    context->mImpl->kind = SImpl::EKind::kSurface;
    context->mImpl->surface = context->mImpl->defaultBitmap.get();
    context->mImpl->memory = true;
    context->mHasOutput = true;
    return context;
}

bool zan_win_CDeviceContext::IsMemoryDC() const noexcept {
    return mImpl->memory;
}

// Answers from the overrides first, even for a context without output, which otherwise reports 0.
// Surfaces are answered with fixed figures at 96 dots per inch, devices by asking Qt. Indexes not
// listed give 0.
int zan_win_CDeviceContext::GetDeviceCaps(int iIndex) const {
    const auto found = mImpl->capsOverride.find(iIndex);
    if (found != mImpl->capsOverride.end()) {
        return found->second;
    }
    if (mImpl->kind == SImpl::EKind::kNone) {
        return 0;
    }
    const zan_win_SIntRect area = PrivDeviceArea();
    const bool onSurface = mImpl->kind == SImpl::EKind::kSurface;
    switch (iIndex) {
    case zan_win_UGdi::kTechnology:
        return mImpl->technology;
    case zan_win_UGdi::kHorzRes:
        return area.Width();
    case zan_win_UGdi::kVertRes:
        return area.Height();
    case zan_win_UGdi::kHorzSize:
        // Pixels to millimetres at 96 to the inch: 960 pixels are 960 * 25.4 / 96 = 254 mm.
        return onSurface ? static_cast<int>(std::lround(area.Width() * 25.4 / 96.0))
                         : mImpl->device->widthMM();
    case zan_win_UGdi::kVertSize:
        return onSurface ? static_cast<int>(std::lround(area.Height() * 25.4 / 96.0))
                         : mImpl->device->heightMM();
    case zan_win_UGdi::kLogPixelsX:
        return onSurface ? 96 : mImpl->device->logicalDpiX();
    case zan_win_UGdi::kLogPixelsY:
        return onSurface ? 96 : mImpl->device->logicalDpiY();
    case zan_win_UGdi::kBitsPixel:
        return 32;
    case zan_win_UGdi::kRasterCaps:
        return zan_win_UGdi::kCanBitBlt | zan_win_UGdi::kCanStretchBlt;
    default:
        return 0;
    }
}

// The value replaces the computed one in GetDeviceCaps alone; PrivDeviceArea, and with it
// clipping, still goes by the real surface or device.
void zan_win_CDeviceContext::SetDeviceCaps(int iIndex, int iValue) {
    mImpl->capsOverride[iIndex] = iValue;
}

zan_win_CImageSurface* zan_win_CDeviceContext::GetSurface() const noexcept {
    return mImpl->kind == SImpl::EKind::kSurface ? mImpl->surface : nullptr;
}

// Succeeds just for a context on a window's surface; otherwise the two outputs are left as they
// were.
bool zan_win_CDeviceContext::GetWindowClientSize(std::int32_t& oWidth, std::int32_t& oHeight) const noexcept {
    zan_win_CImageSurface* surface = GetSurface();
    if (surface == nullptr || !surface->IsWindowSurface()) {
        return false;
    }
    oWidth = surface->GetWidth();
    oHeight = surface->GetHeight();
    return true;
}

// The whole drawing area in device pixels, starting at 0, 0, with right and bottom outside.
// Without output it is empty.
zan_win_SIntRect zan_win_CDeviceContext::PrivDeviceArea() const noexcept {
    switch (mImpl->kind) {
    case SImpl::EKind::kSurface:
        return {0, 0, mImpl->surface->GetWidth(), mImpl->surface->GetHeight()};
    case SImpl::EKind::kDevice:
        return {0, 0, mImpl->device->width(), mImpl->device->height()};
    default:
        return {};
    }
}

// Puts another image under a memory context and returns the one before, so the caller can select
// it back. Null for other contexts or a null bitmap, with nothing changed.
zan_win_CImageSurface* zan_win_CDeviceContext::SelectBitmap(zan_win_CImageSurface* iBitmap) {
    if (!mImpl->memory || iBitmap == nullptr) {
        return nullptr;
    }
    // The painter has to end before the surface pointer changes, because PrivEndPainter
    // relinquishes the surface that is current at that moment.
    PrivEndPainter();
    zan_win_CImageSurface* previous = mImpl->surface;
    mImpl->surface = iBitmap;
    // The remembered direct box needs no reset: the clip is the same, and PrivImageBox compares
    // the image size before it uses the box.
    mDirty = ~0u;
    return previous;
}

zan_win_SIntPoint zan_win_CDeviceContext::SetViewportOrg(std::int32_t iX, std::int32_t iY) {
    const zan_win_SIntPoint previous = mViewportOrg;
    mViewportOrg = {iX, iY};
    // The clip is marked as well, since PrivPrepareSlow hands it to the painter shifted by this
    // origin.
    mDirty |= kDirtyViewport | kDirtyClip;
    return previous;
}

// ---- Clipping ----------------------------------------------------------------------------------------

namespace {

// Classes a region by its rectangles. An L shape takes two and is therefore complex.
int PrivKindOf(const QRegion& iRegion) {
    if (iRegion.isEmpty()) {
        return zan_win_UGdi::kNullRegion;
    }
    return iRegion.rectCount() == 1 ? zan_win_UGdi::kSimpleRegion : zan_win_UGdi::kComplexRegion;
}

} // namespace

bool zan_win_CDeviceContext::HasClipRegion() const noexcept {
    return mImpl->clip.has_value();
}

// Returns 0 without a clip and leaves the region alone; otherwise it copies the clip and returns
// 1. The copy is in device pixels, with no viewport origin taken off.
int zan_win_CDeviceContext::GetClipRgn(zan_win_CRegionHandle& oRegion) const {
    if (!mImpl->clip) {
        return 0;
    }
    oRegion.GetQRegion() = *mImpl->clip;
    return 1;
}

// Replaces the clip with a copy of the region, read in device pixels. A null pointer removes the
// clip, which is the opposite of an empty region: that one hides all further drawing.
int zan_win_CDeviceContext::SelectClipRgn(const zan_win_CRegionHandle* iRegion) {
    if (!HasOutput()) {
        return zan_win_UGdi::kRegionError;
    }
    mDirty |= kDirtyClip;
    mImpl->directKnown = false;
    if (iRegion == nullptr) {
        mImpl->clip.reset();
        return zan_win_UGdi::kSimpleRegion;
    }
    mImpl->clip = iRegion->GetQRegion();
    return PrivKindOf(*mImpl->clip);
}

// Combines the region with the current clip. It is read in device pixels, unlike the edges given
// to IntersectClipRect, which are moved by the viewport origin. Without a clip the whole device
// area is the starting point, so taking a region away leaves the area around it. An unknown mode
// returns an error before the clip is changed.
int zan_win_CDeviceContext::ExtSelectClipRgn(const zan_win_CRegionHandle& iRegion, int iMode) {
    if (!HasOutput()) {
        return zan_win_UGdi::kRegionError;
    }
    const QRegion current = mImpl->clip
                                ? *mImpl->clip
                                : QRegion(PrivQRect(0, 0, PrivDeviceArea().right, PrivDeviceArea().bottom));
    const QRegion& other = iRegion.GetQRegion();
    QRegion result;
    switch (iMode) {
    case zan_win_UGdi::kRgnAnd:
        result = current.intersected(other);
        break;
    case zan_win_UGdi::kRgnOr:
        result = current.united(other);
        break;
    case zan_win_UGdi::kRgnXor:
        result = current.xored(other);
        break;
    case zan_win_UGdi::kRgnDiff:
        result = current.subtracted(other);
        break;
    case zan_win_UGdi::kRgnCopy:
        result = other;
        break;
    default:
        return zan_win_UGdi::kRegionError;
    }
    mImpl->clip = result;
    mDirty |= kDirtyClip;
    mImpl->directKnown = false;
    return PrivKindOf(result);
}

// Cuts the clip down to a logical rectangle, moved by the viewport origin into device pixels. With
// no clip set, the device area is what gets cut.
int zan_win_CDeviceContext::IntersectClipRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                              std::int32_t iBottom) {
    if (!HasOutput()) {
        return zan_win_UGdi::kRegionError;
    }
    const zan_win_SIntRect area = PrivDeviceArea();
    const QRegion current = mImpl->clip ? *mImpl->clip : QRegion(PrivQRect(0, 0, area.right, area.bottom));
    const QRect rect =
        PrivQRect(iLeft, iTop, iRight, iBottom).normalized().translated(mViewportOrg.x, mViewportOrg.y);
    // Tested on the edges as given: equal or reversed edges set an empty clip, which hides later
    // drawing, instead of dropping the clip.
    const bool empty = iLeft >= iRight || iTop >= iBottom;
    mImpl->clip = empty ? QRegion() : current.intersected(rect);
    mDirty |= kDirtyClip;
    mImpl->directKnown = false;
    return PrivKindOf(*mImpl->clip);
}

// Takes a logical rectangle out of the clip, or out of the device area when there is no clip yet.
int zan_win_CDeviceContext::ExcludeClipRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                            std::int32_t iBottom) {
    if (!HasOutput()) {
        return zan_win_UGdi::kRegionError;
    }
    const zan_win_SIntRect area = PrivDeviceArea();
    const QRegion current = mImpl->clip ? *mImpl->clip : QRegion(PrivQRect(0, 0, area.right, area.bottom));
    if (iLeft < iRight && iTop < iBottom) {
        mImpl->clip = current.subtracted(
            QRegion(PrivQRect(iLeft, iTop, iRight, iBottom).translated(mViewportOrg.x, mViewportOrg.y)));
    } else {
        // Empty or reversed edges take nothing away. The clip is still stored, so a context that
        // had none now has one as large as its device area.
        mImpl->clip = current;
    }
    mDirty |= kDirtyClip;
    mImpl->directKnown = false;
    return PrivKindOf(*mImpl->clip);
}

// Gives the box around what is visible, in logical coordinates with right and bottom outside, and
// returns the kind of the visible region. An unclipped 100×50 image with the viewport at 10, 5
// gives -10, -5, 90, 45.
int zan_win_CDeviceContext::GetClipBox(zan_win_SIntRect& oBox) const {
    const zan_win_SIntRect area = PrivDeviceArea();
    QRegion visible(PrivQRect(0, 0, area.right, area.bottom));
    if (mImpl->clip) {
        visible = visible.intersected(*mImpl->clip);
    }
    const QRect box = visible.boundingRect();
    if (box.isEmpty()) {
        oBox = {};
    } else {
        oBox = {box.left() - mViewportOrg.x, box.top() - mViewportOrg.y,
                box.left() + box.width() - mViewportOrg.x, box.top() + box.height() - mViewportOrg.y};
    }
    return PrivKindOf(visible);
}

// ---- The painter ---------------------------------------------------------------------------------------

void zan_win_CDeviceContext::PrivEndPainter() noexcept {
    // The painter ends before the surface is relinquished, mirroring PrivPrepareSlow, which claims
    // first and begins after. The claim therefore covers the whole time a painter is open on the
    // image.
    mPainterActive = false;
    if (mImpl->painter.isActive()) {
        mImpl->painter.end();
    }
    if (mImpl->kind == SImpl::EKind::kSurface && mImpl->surface != nullptr) {
        mImpl->surface->PrivRelinquish(this);
    }
}

// Opens the painter if needed, then applies the viewport and the clip, and of raster operation,
// brush and pen just what the caller names. Dirty bits of unnamed needs stay set for a later call.
// False means that nothing can be drawn: no output, a null image, or a painter that did not start.
bool zan_win_CDeviceContext::PrivPrepareSlow(unsigned iNeeds) {
    SImpl& impl = *mImpl;
    QPainter& painter = impl.painter;
    if (!painter.isActive()) {
        if (impl.kind == SImpl::EKind::kSurface) {
            if (impl.surface->GetImage().isNull()) {
                return false;
            }
            impl.surface->PrivClaim(this);
            painter.begin(&impl.surface->GetImage());
        } else if (impl.kind == SImpl::EKind::kDevice) {
            painter.begin(impl.device);
        } else {
            return false;
        }
        if (!painter.isActive()) {
            return false;
        }
        mPainterActive = true;
        // A fresh QPainter has its own default pen, brush, font, mode and transform. What was
        // recorded for the last painter is forgotten here, or settings that seem unchanged would
        // not be sent to the new one.
        mDirty = ~0u;
        mPenApplied = false;
        mBrushApplied = false;
        mAppliedRop = -1;
        impl.appliedBkMode = -1;
        impl.fontOnPainter = false;
        impl.textPenOn = false;
    }
    if ((mDirty & kDirtyViewport) != 0) {
        if (mViewportOrg.x == 0 && mViewportOrg.y == 0) {
            painter.resetTransform(); // no world transform at all keeps the painter's fast paths
        } else {
            painter.setTransform(QTransform::fromTranslate(mViewportOrg.x, mViewportOrg.y));
        }
        mDirty &= ~kDirtyViewport;
    }
    if ((mDirty & kDirtyClip) != 0) {
        // A clip that holds the whole device clips nothing on an image: the painter then draws unclipped,
        // which is much faster; a one-rectangle clip is a clip rectangle. A printer's paper goes on past
        // its printable area: there the clip is always held to that area.
        const zan_win_SIntRect area = PrivDeviceArea();
        const QRect device(0, 0, area.right, area.bottom);
        const bool paged =
            impl.kind == SImpl::EKind::kDevice && impl.technology == zan_win_UGdi::kRasterPrinter;
        // Owns the region cut to the paper area while the clip pointer refers to it.
        std::optional<QRegion> held;
        const QRegion* clip = impl.clip ? &*impl.clip : nullptr;
        if (paged) {
            held = clip != nullptr ? clip->intersected(device) : QRegion(device);
            clip = &*held;
        }
        // Nothing left after taking the clip from the device area means the clip covers it all: a
        // clip of 200×200 on an image of 100×50, for example.
        if (clip == nullptr || (!paged && QRegion(device).subtracted(*clip).isEmpty())) {
            painter.setClipping(false);
        } else if (clip->rectCount() == 1) {
            // Moved back by the viewport origin, because the painter's translation adds that
            // origin again.
            painter.setClipRect(clip->boundingRect().translated(-mViewportOrg.x, -mViewportOrg.y));
        } else {
            // A clip switched off above stays off in the raster engine when it takes a region: on first.
            painter.setClipping(true);
            painter.setClipRegion(clip->translated(-mViewportOrg.x, -mViewportOrg.y));
        }
        mDirty &= ~kDirtyClip;
    }
    // Compared by value and not by dirty bit, since text, pixel and image methods change the
    // composition mode themselves and leave a marker in mAppliedRop that makes the next shape set
    // its own.
    if ((iNeeds & kDirtyRop) != 0 && mAppliedRop != mRop) {
        painter.setCompositionMode(PrivCompositionFor(mRop));
        mAppliedRop = mRop;
    }
    if ((iNeeds & kDirtyBrush) != 0 && (mDirty & kDirtyBrush) != 0) {
        // The applied brush is kept as a copy, so selecting a different object with the same look
        // costs no painter call. The Qt brush, the solid flag and the solid colour are renewed
        // together, as Rectangle and Rectangles read them directly.
        if (!mBrushApplied || !mAppliedBrush.SameLook(*mBrush)) {
            mAppliedBrush = *mBrush;
            impl.qbrush = impl.MakeQBrush(*mBrush);
            impl.solid = mBrush->GetStyle() == zan_win_UGdi::kBrushSolid;
            impl.solidColor = PrivToQColor(mBrush->GetColor());
            mBrushApplied = true;
            painter.setBrush(impl.qbrush);
        }
        mDirty &= ~kDirtyBrush;
    }
    if ((iNeeds & kDirtyPen) != 0 && (mDirty & kDirtyPen) != 0) {
        if (!mPenApplied || !mAppliedPen.SameLook(*mPen)) {
            mAppliedPen = *mPen;
            mPenApplied = true;
            // The painter's pen is now the shape pen, so the next TextOut has to send its colour
            // again.
            impl.textPenOn = false;
            painter.setPen(PrivMakeQPen(*mPen));
        }
        mDirty &= ~kDirtyPen;
    }
    // The background colour shows only in the gaps of styled pens (text fills its own background); the
    // painter's opaque mode costs its fast paths, so it is on only while such a pen draws.
    const int style = mPen->GetStyle();
    // Matches PrivMakeQPen, which gives a dash pattern to pens of width 1 or less alone.
    const bool styledPen = (iNeeds & kDirtyPen) != 0 && style >= zan_win_UGdi::kPenDash &&
                           style <= zan_win_UGdi::kPenDashDotDot && mPen->GetWidth() <= 1;
    const int mode =
        styledPen && mBkMode == zan_win_UGdi::kOpaque ? zan_win_UGdi::kOpaque : zan_win_UGdi::kTransparent;
    // In transparent mode a new background colour is no reason to call the painter, as it would
    // not show.
    if (impl.appliedBkMode != mode || (mode == zan_win_UGdi::kOpaque && impl.appliedBkColor != mBkColor)) {
        painter.setBackgroundMode(mode == zan_win_UGdi::kOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
        painter.setBackground(PrivToQColor(mBkColor));
        impl.appliedBkMode = mode;
        impl.appliedBkColor = mBkColor;
    }
    mDirty &= ~kDirtyBk;
    return true;
}

// Lends the painter out with pen, brush, raster operation, clip and viewport applied; null when
// there is nothing to draw on.
QPainter* zan_win_CDeviceContext::GetPreparedPainter() {
    if (!PrivPrepare(kDirtyPen | kDirtyBrush | kDirtyRop)) {
        return nullptr;
    }
    mImpl->textPenOn = false; // the caller may change the pen
    return &mImpl->painter;
}

// Adds a drawn box to the surface's touched area, with its edges sorted and moved into device
// pixels: with the viewport at 10, 0 the columns 5 to 8 become 15 to 18. Devices keep no such
// area.
void zan_win_CDeviceContext::PrivTouchSlow(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                           std::int32_t iBottom) noexcept {
    if (mImpl->kind == SImpl::EKind::kSurface) {
        mImpl->surface->AddTouched(
            {std::min(iLeft, iRight) + mViewportOrg.x, std::min(iTop, iBottom) + mViewportOrg.y,
             std::max(iLeft, iRight) + mViewportOrg.x, std::max(iTop, iBottom) + mViewportOrg.y});
    }
}

// ---- Shapes ----------------------------------------------------------------------------------------------

void zan_win_CDeviceContext::LineTo(std::int32_t iX, std::int32_t iY) {
    // The current point moves before the early returns, so a chain of lines goes on from the right
    // place even when this one draws nothing.
    const zan_win_SIntPoint from = mCurrentPoint;
    mCurrentPoint = {iX, iY};
    // A line of no length draws nothing (its one point is the left-out last point).
    if ((from.x == iX && from.y == iY) || mPen->GetStyle() == zan_win_UGdi::kPenNull ||
        mRop == zan_win_UGdi::kR2Nop) {
        return;
    }
    if (!PrivLineDirect(from, mCurrentPoint)) {
        if (!PrivPrepare(kDirtyPen | kDirtyRop)) {
            return;
        }
        mImpl->painter.drawLine(QPoint(from.x, from.y), QPoint(iX, iY));
    }
    // The box is widened by the pen width on all sides: from 10, 10 to 20, 10 with a three-pixel
    // pen it is 7 to 23 across and 7 to 13 down.
    const int margin = std::max(1, mPen->GetWidth());
    PrivTouch(std::min(from.x, iX) - margin, std::min(from.y, iY) - margin, std::max(from.x, iX) + margin,
              std::max(from.y, iY) + margin);
}

// Draws a filled and framed rectangle, right and bottom outside. It tries the pixels first while
// no painter is open, then goes to the painter. Without a pen the fill stops one pixel earlier at
// the right and bottom: left 10 and right 20 fill the columns 10 to 18. An unstyled pen is drawn
// as four filled edges, not as a stroked outline.
void zan_win_CDeviceContext::Rectangle(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                       std::int32_t iBottom) {
    std::int32_t left = zan_win_ClampCoord(std::min(iLeft, iRight));
    std::int32_t right = zan_win_ClampCoord(std::max(iLeft, iRight));
    std::int32_t top = zan_win_ClampCoord(std::min(iTop, iBottom));
    std::int32_t bottom = zan_win_ClampCoord(std::max(iTop, iBottom));
    if (mRop == zan_win_UGdi::kR2Nop) {
        return;
    }
    if (!mPainterActive) {
        // A solid brush without a pen fills the inside alone; other pens and brushes go the whole way.
        const zan_win_SIntRect rect{iLeft, iTop, iRight, iBottom};
        // PrivFillInsideDirect does not look at the raster operation, so it is tested here first.
        // PrivFillDirect tests it itself but relies on PrivCanFillDirect for the pen and brush
        // styles.
        const bool written =
            mPen->GetStyle() == zan_win_UGdi::kPenNull && mBrush->GetStyle() == zan_win_UGdi::kBrushSolid
                ? PrivCompositionFor(mRop) == QPainter::CompositionMode_SourceOver &&
                      PrivFillInsideDirect(left, top, right, bottom, mBrush->GetColor())
                : PrivCanFillDirect() && PrivFillDirect(&rect, 1);
        if (written) {
            PrivTouch(left, top, right, bottom);
            return;
        }
    }
    // The pen is not asked for: its frame is made of filled rectangles below, and the styled case
    // prepares it separately.
    if (!PrivPrepare(kDirtyBrush | kDirtyRop)) {
        return;
    }
    QPainter& painter = mImpl->painter;
    const bool hasBrush = mBrush->GetStyle() != zan_win_UGdi::kBrushNull;
    if (mPen->GetStyle() == zan_win_UGdi::kPenNull) {
        if (hasBrush && right - left > 1 && bottom - top > 1) {
            const QRect inside(left, top, right - left - 1, bottom - top - 1);
            if (mImpl->solid) {
                painter.fillRect(inside, mImpl->solidColor);
            } else {
                painter.fillRect(inside, mImpl->qbrush);
            }
        }
        PrivTouch(left, top, right, bottom);
        return;
    }
    const int width = std::max(1, mPen->GetWidth());
    // A wide pen is held to half the size, rounded up, so an edge does not run out at the opposite
    // side: width 5 on a rectangle 4 high and 20 wide gives 2, and the top and bottom edges cover
    // two rows each.
    const int inset = std::min({width, (right - left + 1) / 2, (bottom - top + 1) / 2});
    // The brush fills just the part inside the frame. Under an XOR operation a pixel painted by
    // both brush and pen would otherwise mix the two.
    if (hasBrush && right - left > 2 * inset && bottom - top > 2 * inset) {
        painter.fillRect(QRect(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset),
                         mImpl->qbrush);
    }
    const bool styled = width == 1 && mPen->GetStyle() >= zan_win_UGdi::kPenDash &&
                        mPen->GetStyle() <= zan_win_UGdi::kPenDashDotDot;
    if (styled) {
        // Sends the dashed pen, and for an opaque background also the mode that colours its gaps.
        PrivPrepare(kDirtyPen);
        // The inside is already filled, so the outline is drawn without a brush. The old one is
        // put back afterwards because the record still says that it is on the painter.
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one column and row more than the size given to drawRect, so
        // the size is one less and the last edge falls on right - 1 and bottom - 1.
        painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        painter.setBrush(mImpl->qbrush);
    } else if (right > left && bottom > top) {
        const QColor color = PrivToQColor(mPen->GetColor());
        const int w = right - left;
        const int h = bottom - top;
        painter.fillRect(QRect(left, top, w, inset), color);
        if (h > inset) {
            painter.fillRect(QRect(left, bottom - inset, w, inset), color);
        }
        if (h > 2 * inset) {
            // The sides leave out the rows of the top and bottom edges, so the corners are painted
            // once: height 10 and inset 2 leave 6 rows.
            painter.fillRect(QRect(left, top + inset, inset, h - 2 * inset), color);
            if (w > inset) {
                painter.fillRect(QRect(right - inset, top + inset, inset, h - 2 * inset), color);
            }
        }
    }
    PrivTouch(left, top, right, bottom);
}

// Draws many rectangles with the same result as Rectangle on each, in order. It tries the pixels
// for the whole list, then a tight painter loop for a solid brush without a pen, then single
// calls. The two quick ways report no touched boxes, so they are skipped while touched areas are
// tracked.
void zan_win_CDeviceContext::Rectangles(const zan_win_SIntRect* iRects, std::int32_t iCount) {
    if (iRects == nullptr || iCount <= 0) {
        return;
    }
    const bool simple = mPen->GetStyle() == zan_win_UGdi::kPenNull &&
                        mBrush->GetStyle() == zan_win_UGdi::kBrushSolid && !mTrackTouched &&
                        mRop != zan_win_UGdi::kR2Nop;
    if (PrivCanFillDirect() && !mTrackTouched && mRop != zan_win_UGdi::kR2Nop &&
        PrivFillDirect(iRects, iCount)) {
        return;
    }
    if (!simple || !PrivPrepare(kDirtyBrush | kDirtyRop)) {
        for (std::int32_t i = 0; i < iCount; ++i) {
            Rectangle(iRects[i].left, iRects[i].top, iRects[i].right, iRects[i].bottom);
        }
        return;
    }
    QPainter& painter = mImpl->painter;
    const QColor color = mImpl->solidColor;
    for (std::int32_t i = 0; i < iCount; ++i) {
        const zan_win_SIntRect& r = iRects[i];
        const std::int32_t left = zan_win_ClampCoord(std::min(r.left, r.right));
        const std::int32_t right = zan_win_ClampCoord(std::max(r.left, r.right));
        const std::int32_t top = zan_win_ClampCoord(std::min(r.top, r.bottom));
        const std::int32_t bottom = zan_win_ClampCoord(std::max(r.top, r.bottom));
        if (right - left > 1 && bottom - top > 1) {
            painter.fillRect(QRect(left, top, right - left - 1, bottom - top - 1), color);
        }
    }
}

namespace {

// The pixels to write into: an image that shares them with none is written in place, without the copy
// check of QImage::bits, which costs more than a small shape's pixels.
uchar* PrivWritableBits(QImage& ioImage) {
    return ioImage.isDetached() ? const_cast<uchar*>(ioImage.constBits()) : ioImage.bits();
}

} // namespace

// Tells whether PrivFillDirect can draw with the selected pen and brush. A dash style on a wider
// pen does not count as styled, as such a pen draws solid anyway.
bool zan_win_CDeviceContext::PrivCanFillDirect() const noexcept {
    // Pens drawn by Rectangle as filled edges and solid or no brushes can be written into the pixels.
    const int penStyle = mPen->GetStyle();
    const bool styledPen = std::max(1, mPen->GetWidth()) == 1 && penStyle >= zan_win_UGdi::kPenDash &&
                           penStyle <= zan_win_UGdi::kPenDashDotDot;
    return !styledPen && (mBrush->GetStyle() == zan_win_UGdi::kBrushSolid ||
                          mBrush->GetStyle() == zan_win_UGdi::kBrushNull);
}

// Adds to PrivImageBox the condition that the raster operation is a plain overwrite, for routines
// that write the pixels of the selected pen or brush without combining them.
bool zan_win_CDeviceContext::PrivDirectBox(std::int32_t iCount, QRect& oBox) {
    return PrivCompositionFor(mRop) == QPainter::CompositionMode_SourceOver && PrivImageBox(iCount, oBox);
}

// Decides whether pixels may be written directly and gives the visible box in device pixels. It
// needs output on a surface, a Format_RGB32 image and a visible part of at most one rectangle. An
// empty visible part also returns true, with an empty box: the caller is then done without
// drawing.
bool zan_win_CDeviceContext::PrivImageBox(std::int32_t iCount, QRect& oBox) {
    // A painter that is drawing goes on with a few shapes: ending it and starting it again for the next
    // drawing would cost more than their pixels.
    constexpr std::int32_t kFewShapes = 32;
    // With a painter open, 31 shapes stay with it and 32 go to the pixels.
    if ((mPainterActive && iCount < kFewShapes) || !mHasOutput || mImpl->kind != SImpl::EKind::kSurface ||
        mImpl->surface == nullptr) {
        return false;
    }
    SImpl& impl = *mImpl;
    const QImage& image = impl.surface->GetImage();
    if (image.format() != QImage::Format_RGB32) {
        return false;
    }
    // The visible part of the image, kept while the image's size and the clip stay (a clip change
    // forgets it).
    const QSize size = image.size();
    // The region work runs just when the clip or the image size has changed, so a run of small
    // shapes pays for it once.
    if (!impl.directKnown || impl.directSize != size) {
        const QRegion area(QRect(QPoint(0, 0), size));
        const QRegion visible = impl.clip ? impl.clip->intersected(area) : area;
        impl.directOneRect = visible.rectCount() <= 1;
        impl.directBox = visible.boundingRect();
        impl.directSize = size;
        impl.directKnown = true;
    }
    oBox = impl.directBox;
    return impl.directOneRect;
}

namespace {

// The painter's opaque fill of an image without alpha: the colour's bits with alpha 255.
std::uint32_t PrivPixelOf(std::uint32_t iColor) noexcept {
    // Red and blue change places between the two layouts: 0x00336699 becomes 0xFF996633.
    return 0xFF000000u | ((iColor & 0xFFu) << 16) | (iColor & 0xFF00u) | ((iColor >> 16) & 0xFFu);
}

// The pixels x0 .. x1 - 1 of rows y0 .. y1 - 1 (device pixels, inside the image, x0 < x1) set to the pixel.
[[gnu::always_inline]] inline void PrivFillPixels(uchar* ioBits, qsizetype iStride, int iX0, int iY0, int iX1,
                                                  int iY1, std::uint32_t iPixel) noexcept {
    const int count = iX1 - iX0;
    if (count == 1) {
        // A column one pixel wide, such as a frame's side or a point.
        uchar* at = ioBits + iY0 * iStride + iX0 * qsizetype{4};
        // Stepping by the stride from row to row; with no rows the loop does not run.
        for (int y = iY0; y < iY1; ++y, at += iStride) {
            std::memcpy(at, &iPixel, sizeof iPixel);
        }
        return;
    }
    if (count >= 4 && count <= 8) {
        // A small shape's rows: four pixels from each end, overlapping.
        const std::uint32_t four[4] = {iPixel, iPixel, iPixel, iPixel};
        for (int y = iY0; y < iY1; ++y) {
            std::uint32_t* const at = reinterpret_cast<std::uint32_t*>(ioBits + y * iStride) + iX0;
            // Two writes of four pixels cover all widths from 4 to 8: for 6 pixels they are
            // columns 0 to 3 and 2 to 5, and writing the shared ones twice does no harm because
            // the value is the same.
            std::memcpy(at, four, sizeof four);
            std::memcpy(at + count - 4, four, sizeof four);
        }
        return;
    }
    for (int y = iY0; y < iY1; ++y) {
        zan_win_FillPixelRow(reinterpret_cast<std::uint32_t*>(ioBits + y * iStride), iX0, iX1, iPixel);
    }
}

} // namespace

// Fills with a given colour, whatever pen, brush and raster operation are selected. The last
// column and row are left out as in Rectangle without a pen: right 20 fills up to column 18. False
// means that nothing was written and the caller has to draw another way, for one while a painter
// is open.
bool zan_win_CDeviceContext::FillRectDirect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                            std::int32_t iBottom, std::uint32_t iColor) {
    const std::int32_t left = zan_win_ClampCoord(std::min(iLeft, iRight));
    const std::int32_t right = zan_win_ClampCoord(std::max(iLeft, iRight));
    const std::int32_t top = zan_win_ClampCoord(std::min(iTop, iBottom));
    const std::int32_t bottom = zan_win_ClampCoord(std::max(iTop, iBottom));
    if (mPainterActive || !PrivFillInsideDirect(left, top, right, bottom, iColor)) {
        return false;
    }
    PrivTouch(left, top, right, bottom);
    return true;
}

// Expects sorted, clamped logical edges. It returns true also when clipping leaves nothing, since
// the job is then done, and false when the pixels cannot be written. Reporting the touched box is
// left to the caller.
bool zan_win_CDeviceContext::PrivFillInsideDirect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                                  std::int32_t iBottom, std::uint32_t iColor) {
    QRect box;
    if (!PrivImageBox(1, box)) {
        return false;
    }
    // The inside, clipped to the box (an empty box leaves nothing).
    const int x0 = std::max(iLeft + mViewportOrg.x, box.left());
    // Both limits are outside edges. Taking 1 off the right edge leaves out the last column, and
    // adding 1 to box.right() turns Qt's inclusive edge round: right 20 on a 100-pixel image gives
    // min(19, 100) = 19, so column 18 is the last one filled.
    const int x1 = std::min(iRight - 1 + mViewportOrg.x, box.right() + 1);
    const int y0 = std::max(iTop + mViewportOrg.y, box.top());
    const int y1 = std::min(iBottom - 1 + mViewportOrg.y, box.bottom() + 1);
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    const std::uint32_t pixel = PrivPixelOf(iColor);
    QImage& target = mImpl->surface->GetImage();
    // EndDrawing comes before the pixel pointer is taken, so the pointer is not fetched ahead of
    // whatever that call does to the image.
    mImpl->surface->EndDrawing();
    uchar* bits = PrivWritableBits(target);
    const qsizetype stride = target.bytesPerLine();
    if (x1 - x0 == 1 && y1 - y0 == 1) {
        std::memcpy(bits + y0 * stride + x0 * qsizetype{4}, &pixel, sizeof pixel); // a point
    } else {
        PrivFillPixels(bits, stride, x0, y0, x1, y1, pixel);
    }
    return true;
}

// Writes the rectangles into the pixels with the selected pen and brush. The caller must have
// asked PrivCanFillDirect, as the styles are not checked again here, and must report the touched
// area itself where that is wanted.
bool zan_win_CDeviceContext::PrivFillDirect(const zan_win_SIntRect* iRects, std::int32_t iCount) {
    QRect box;
    if (!PrivDirectBox(iCount, box)) {
        return false;
    }
    if (box.isEmpty()) {
        // Everything is clipped away, which counts as drawn, so no painter is opened for it.
        return true;
    }
    QImage& target = mImpl->surface->GetImage();
    const bool hasBrush = mBrush->GetStyle() == zan_win_UGdi::kBrushSolid;
    const bool hasPen = mPen->GetStyle() != zan_win_UGdi::kPenNull;
    const int boxLeft = box.left();
    const int boxTop = box.top();
    const int boxRight = box.right() + 1;
    const int boxBottom = box.bottom() + 1;
    const std::uint32_t brushPixel = PrivPixelOf(mBrush->GetColor());
    const std::uint32_t penPixel = PrivPixelOf(mPen->GetColor());
    const int width = std::max(1, mPen->GetWidth());
    mImpl->surface->EndDrawing();
    uchar* bits = PrivWritableBits(target);
    const qsizetype stride = target.bytesPerLine();
    // The painter's fillRect of (x, y, w, h) in logical units, clipped.
    const auto fill = [&](int iX, int iY, int iWidth, int iHeight, std::uint32_t iPixel) {
        const int x0 = std::max(iX + mViewportOrg.x, boxLeft);
        const int x1 = std::min(iX + iWidth + mViewportOrg.x, boxRight);
        const int y0 = std::max(iY + mViewportOrg.y, boxTop);
        const int y1 = std::min(iY + iHeight + mViewportOrg.y, boxBottom);
        // Just the columns need a test: PrivFillPixels requires x0 < x1, while an empty range of
        // rows ends its loops at once.
        if (x0 < x1) {
            PrivFillPixels(bits, stride, x0, y0, x1, y1, iPixel);
        }
    };
    // Many frames of one colour without a brush: the pixels their edges cover are gathered as bits and
    // coloured once.
    constexpr std::int32_t kManyFrames = 4096;
    // Gathering works here because all edges have one colour and there is no fill: the order in
    // which frames overlap cannot be seen. Marking comes first, then sealing, then filling.
    if (hasPen && !hasBrush && iCount >= kManyFrames) {
        zan_win_CFrameBits frames;
        const zan_win_SIntRect frameBox{boxLeft, boxTop, boxRight, boxBottom};
        frames.Reset(frameBox, width, mViewportOrg);
        frames.Mark(iRects, iCount);
        frames.Seal();
        frames.Fill(bits, stride, frameBox, penPixel);
        return true;
    }
    const auto edge = [&](int iX, int iY, int iWidth, int iHeight) {
        fill(iX, iY, iWidth, iHeight, penPixel);
    };
    for (std::int32_t i = 0; i < iCount; ++i) {
        // Each rectangle as Rectangle draws it.
        const zan_win_SIntRect& r = iRects[i];
        const std::int32_t left = zan_win_ClampCoord(std::min(r.left, r.right));
        const std::int32_t right = zan_win_ClampCoord(std::max(r.left, r.right));
        const std::int32_t top = zan_win_ClampCoord(std::min(r.top, r.bottom));
        const std::int32_t bottom = zan_win_ClampCoord(std::max(r.top, r.bottom));
        if (!hasPen) {
            // One pixel less to the right and bottom, as there is no pen to cover the last column
            // and row.
            if (hasBrush && right - left > 1 && bottom - top > 1) {
                fill(left, top, right - left - 1, bottom - top - 1, brushPixel);
            }
            continue;
        }
        // The same limit as in Rectangle. A one-pixel pen on edges 0 to 10 gives inset 1: the
        // brush fills 1 to 8 and the frame lies on 0 and 9. Each rectangle is finished before the
        // next, so later ones lie on top.
        const int inset = std::min({width, (right - left + 1) / 2, (bottom - top + 1) / 2});
        if (hasBrush && right - left > 2 * inset && bottom - top > 2 * inset) {
            fill(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset, brushPixel);
        }
        if (right <= left || bottom <= top) {
            continue;
        }
        const int w = right - left;
        const int h = bottom - top;
        edge(left, top, w, inset);
        if (h > inset) {
            edge(left, bottom - inset, w, inset);
        }
        if (h > 2 * inset) {
            edge(left, top + inset, inset, h - 2 * inset);
            if (w > inset) {
                edge(right - inset, top + inset, inset, h - 2 * inset);
            }
        }
    }
    return true;
}

// The gatekeeper for all frame bits and frame layers: a visible unstyled pen, a null brush, a
// plain raster operation, and no tracking, because these fills report no touched boxes. The large
// count carries it past the few-shapes limit in PrivImageBox, so an open painter does not stop it.
bool zan_win_CDeviceContext::PrivFrameBox(QRect& oBox) {
    // Frames of the pen alone, written into the pixels as PrivFillDirect writes many of them.
    constexpr std::int32_t kMany = 1 << 16;
    if (!PrivCanFillDirect() || mTrackTouched || mRop == zan_win_UGdi::kR2Nop ||
        mPen->GetStyle() == zan_win_UGdi::kPenNull || mBrush->GetStyle() != zan_win_UGdi::kBrushNull) {
        return false;
    }
    return PrivDirectBox(kMany, oBox);
}

namespace {

// Whether the box (device pixels, right and bottom outside) lies in the area; an empty box does.
bool PrivBoxInside(const QRect& iBox, const zan_win_SIntRect& iArea) {
    // An empty box is inside by definition, as nothing would be drawn. Elsewhere the 1 turns Qt's
    // inclusive edges into outside ones before they are compared.
    return iBox.isEmpty() || (iBox.left() >= iArea.left && iBox.top() >= iArea.top &&
                              iBox.right() + 1 <= iArea.right && iBox.bottom() + 1 <= iArea.bottom);
}

} // namespace

// Prepares frame bits for an area given in logical coordinates. The bits are reset with the
// present pen width and viewport origin, which FillFrameBits later compares with the context it
// draws on.
bool zan_win_CDeviceContext::StartFrameBits(const zan_win_SIntRect& iArea, zan_win_CFrameBits& oBits) {
    QRect box;
    if (!PrivFrameBox(box)) {
        return false;
    }
    const QSize size = mImpl->surface->GetImage().size();
    // Moved into device pixels and cut to the image: an area from -20 to 500 on an image 300 wide,
    // with the viewport at 10, becomes 0 to 300.
    const zan_win_SIntRect area{std::max(zan_win_ClampCoord(iArea.left) + mViewportOrg.x, 0),
                                std::max(zan_win_ClampCoord(iArea.top) + mViewportOrg.y, 0),
                                std::min(zan_win_ClampCoord(iArea.right) + mViewportOrg.x, size.width()),
                                std::min(zan_win_ClampCoord(iArea.bottom) + mViewportOrg.y, size.height())};
    // The visible box must lie wholly in the area, or frames showing outside it would be missing
    // from the bits.
    if (!PrivBoxInside(box, area)) {
        return false;
    }
    oBits.Reset(area, std::max(1, mPen->GetWidth()), mViewportOrg);
    return true;
}

// Colours the gathered frames in the current pen's colour, so the same bits serve for several
// colours. It refuses bits that are not sealed, or whose origin, pen width or area no longer fit
// this context, since their pixels would then fall in the wrong places.
bool zan_win_CDeviceContext::FillFrameBits(const zan_win_CFrameBits& iBits) {
    QRect box;
    if (!iBits.IsSealed() || !PrivFrameBox(box) || !(iBits.GetOrigin() == mViewportOrg) ||
        iBits.GetPenWidth() != std::max(1, mPen->GetWidth()) || !PrivBoxInside(box, iBits.GetArea())) {
        return false;
    }
    if (box.isEmpty()) {
        return true;
    }
    const std::uint32_t color = mPen->GetColor();
    const std::uint32_t pixel =
        0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    QImage& target = mImpl->surface->GetImage();
    mImpl->surface->EndDrawing();
    uchar* bits = PrivWritableBits(target);
    iBits.Fill(bits, target.bytesPerLine(), {box.left(), box.top(), box.right() + 1, box.bottom() + 1},
               pixel);
    return true;
}

// Tells whether the layers fit this context: there is at least one, the frame conditions hold, and
// origin, pen width and area agree. The box is meant to be read on success alone.
bool zan_win_CDeviceContext::PrivLayersBox(const zan_win_CFrameLayers& iLayers, QRect& oBox) {
    return iLayers.GetCount() != 0 && PrivFrameBox(oBox) && iLayers.GetOrigin() == mViewportOrg &&
           iLayers.GetPenWidth() == std::max(1, mPen->GetWidth()) && PrivBoxInside(oBox, iLayers.GetArea());
}

// Gives the address and row stride of the surface's pixels. It reads the surface pointer without a
// test, so PrivLayersBox must have succeeded before.
std::uint8_t* zan_win_CDeviceContext::PrivLayersTarget(std::ptrdiff_t& oStride) {
    QImage& target = mImpl->surface->GetImage();
    mImpl->surface->EndDrawing();
    oStride = target.bytesPerLine();
    return PrivWritableBits(target);
}

// Hands the layers on from the given first one, cut to the visible box. The pen must match in
// width, but its colour is not passed along. True for an empty box, with nothing written.
bool zan_win_CDeviceContext::FillFrameLayers(const zan_win_CFrameLayers& iLayers, std::int32_t iFirst) {
    QRect box;
    if (!PrivLayersBox(iLayers, box)) {
        return false;
    }
    if (box.isEmpty()) {
        return true;
    }
    std::ptrdiff_t stride = 0;
    std::uint8_t* bits = PrivLayersTarget(stride);
    iLayers.Fill(bits, stride, {box.left(), box.top(), box.right() + 1, box.bottom() + 1}, iFirst);
    return true;
}

// Like FillFrameLayers, but passes on a line and a reach as well, for a fill near that line.
bool zan_win_CDeviceContext::FillFrameLayersNearLine(const zan_win_CFrameLayers& iLayers, std::int32_t iFirst,
                                                     const zan_win_SIntPoint& iFrom,
                                                     const zan_win_SIntPoint& iTo, int iReach) {
    QRect box;
    if (!PrivLayersBox(iLayers, box)) {
        return false;
    }
    if (box.isEmpty()) {
        return true;
    }
    std::ptrdiff_t stride = 0;
    std::uint8_t* bits = PrivLayersTarget(stride);
    // The ends are clamped and then moved into device pixels, the same terms as the box beside
    // them.
    const zan_win_SIntPoint from{zan_win_ClampCoord(iFrom.x) + mViewportOrg.x,
                                 zan_win_ClampCoord(iFrom.y) + mViewportOrg.y};
    const zan_win_SIntPoint to{zan_win_ClampCoord(iTo.x) + mViewportOrg.x,
                               zan_win_ClampCoord(iTo.y) + mViewportOrg.y};
    iLayers.FillNearSegment(bits, stride, {box.left(), box.top(), box.right() + 1, box.bottom() + 1}, iFirst,
                            from, to, iReach);
    return true;
}

// Writes a one-pixel solid line into the pixels, in steps that match the painter's. The two ends
// must differ, which LineTo has made sure of; LineTo also reports the touched box. False leaves
// the line to the painter.
bool zan_win_CDeviceContext::PrivLineDirect(const zan_win_SIntPoint& iFrom, const zan_win_SIntPoint& iTo) {
    const int style = mPen->GetStyle();
    if (mPen->GetWidth() > 1 ||
        (style != zan_win_UGdi::kPenSolid && style != zan_win_UGdi::kPenInsideFrame)) {
        return false;
    }
    QRect box;
    if (!PrivDirectBox(1, box)) {
        return false;
    }
    // The painter's aliased one-pixel line between whole pixels: the ends sorted along the longer axis,
    // which steps one pixel at a time from the first end up to (without) the last; the other coordinate
    // in 16.16 fixed point, starting half a step on when it rises, truncated. Ends beyond the device's
    // edge widened by one pixel are cut in floating point first: those lines are left to the painter.
    const QSize size = mImpl->surface->GetImage().size();
    // In 64 bits, so that adding the origin to large coordinates and the later scaling by 65536
    // have room.
    std::int64_t x1 = std::int64_t{iFrom.x} + mViewportOrg.x;
    std::int64_t y1 = std::int64_t{iFrom.y} + mViewportOrg.y;
    std::int64_t x2 = std::int64_t{iTo.x} + mViewportOrg.x;
    std::int64_t y2 = std::int64_t{iTo.y} + mViewportOrg.y;
    const auto onDevice = [&size](std::int64_t iX, std::int64_t iY) {
        return iX >= -1 && iX <= size.width() + 1 && iY >= -1 && iY <= size.height() + 1;
    };
    if (!onDevice(x1, y1) || !onDevice(x2, y2)) {
        return false;
    }
    if (box.isEmpty()) {
        return true;
    }
    // Steps along the longer axis so that the line has no gaps. With equal lengths it steps along
    // x. For a steep line x and y are swapped here and swapped back at the pixel.
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // Sorting by the stepping axis makes a line drawn from either end use the same pixels.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Along is the stepping axis, across the other; the box in the same terms, right and bottom outside.
    const std::int64_t alongLow = steep ? box.top() : box.left();
    const std::int64_t alongHigh = (steep ? box.bottom() : box.right()) + 1;
    const std::int64_t acrossLow = steep ? box.left() : box.top();
    const std::int64_t acrossHigh = (steep ? box.right() : box.bottom()) + 1;
    // The rise per step in 16.16. The divisor is above zero: the ends differ and this is the
    // longer axis. From 0, 0 to 4, 2 the step is 32768 and the start 16384, so columns 0 to 3 get
    // the rows 0, 0, 1, 1, and column 4 is left out.
    const std::int64_t step = (y2 - y1) * 65536 / (x2 - x1);
    const std::int64_t first = std::max(x1, alongLow);
    const std::int64_t last = std::min(x2, alongHigh);
    if (first >= last) {
        return true;
    }
    // The steps skipped by clipping are added in one go, so a clipped line hits the same pixels as
    // the whole one would.
    std::int64_t across = y1 * 65536 + (step > 0 ? step >> 1 : 0) + (first - x1) * step;
    const std::uint32_t pixel = PrivPixelOf(mPen->GetColor());
    QImage& target = mImpl->surface->GetImage();
    mImpl->surface->EndDrawing();
    uchar* bits = PrivWritableBits(target);
    const qsizetype stride = target.bytesPerLine();
    for (std::int64_t along = first; along < last; ++along, across += step) {
        const std::int64_t other = across >> 16;
        if (other < acrossLow || other >= acrossHigh) {
            // Goes on instead of stopping, as a slanting line can enter the box further along.
            continue;
        }
        const std::int64_t x = steep ? other : along;
        const std::int64_t y = steep ? along : other;
        std::memcpy(bits + y * stride + x * qsizetype{4}, &pixel, sizeof pixel);
    }
    return true;
}

// Draws a small ellipse without a pen into the pixels and reports its box. It expects sorted,
// clamped edges, no pen and a solid brush, which Ellipse has checked.
bool zan_win_CDeviceContext::PrivEllipseDirect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                               std::int32_t iBottom) {
    QRect box;
    if (!PrivDirectBox(1, box)) {
        return false;
    }
    // The spans Ellipse gives the painter for a small dot without a pen, written into the pixels.
    const int w = iRight - iLeft - 1;
    const int h = iBottom - iTop - 1;
    if (w <= 0 || h <= 0) {
        return true;
    }
    if (!box.isEmpty()) {
        const std::uint32_t color = mBrush->GetColor();
        const std::uint32_t pixel =
            0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
        QImage& target = mImpl->surface->GetImage();
        mImpl->surface->EndDrawing();
        uchar* bits = PrivWritableBits(target);
        const qsizetype stride = target.bytesPerLine();
        const double a = w * 0.5;
        const double b = h * 0.5;
        for (int row = 0; row < h; ++row) {
            const int y = iTop + row + mViewportOrg.y;
            if (y < box.top() || y > box.bottom()) {
                continue;
            }
            // The height of the row's centre above or below the middle, as a part of the half
            // height. For a dot of 5×5, row 0 gives (0.5 - 2.5) / 2.5 = -0.8.
            const double dy = (row + 0.5 - b) / b;
            // Half the width of the ellipse at that height: 2.5 * sqrt(1 - 0.64) = 1.5 for row 0
            // of the 5×5 dot, so its span is columns 1 to 3. Rows 1 to 3 span all five columns.
            // The max keeps rounding from putting a negative number under the root.
            const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
            const int from = std::max(iLeft + static_cast<int>(a - half + 0.5) + mViewportOrg.x, box.left());
            const int to =
                std::min(iLeft + static_cast<int>(a + half + 0.5) + mViewportOrg.x, box.right() + 1);
            if (to > from) {
                auto* line = reinterpret_cast<std::uint32_t*>(bits + y * stride);
                zan_win_FillPixelRow(line, from, to, pixel);
            }
        }
    }
    PrivTouch(iLeft, iTop, iRight, iBottom);
    return true;
}

// Draws an ellipse in one of four ways: spans in the pixels, the same spans through the painter, a
// painter outline of one pixel, or a wide outline moved inwards. Without a pen, ellipses of more
// than 256 rows are drawn as the one-pixel case.
void zan_win_CDeviceContext::Ellipse(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                     std::int32_t iBottom) {
    const std::int32_t left = zan_win_ClampCoord(std::min(iLeft, iRight));
    const std::int32_t right = zan_win_ClampCoord(std::max(iLeft, iRight));
    const std::int32_t top = zan_win_ClampCoord(std::min(iTop, iBottom));
    const std::int32_t bottom = zan_win_ClampCoord(std::max(iTop, iBottom));
    if (mRop == zan_win_UGdi::kR2Nop) {
        return;
    }
    const int width = mPen->GetStyle() == zan_win_UGdi::kPenNull ? 0 : std::max(1, mPen->GetWidth());
    constexpr int kMaxSpans = 256;
    if (width == 0 && bottom - top - 1 <= kMaxSpans && mBrush->GetStyle() == zan_win_UGdi::kBrushSolid &&
        PrivEllipseDirect(left, top, right, bottom)) {
        return;
    }
    if (!PrivPrepare(kDirtyPen | kDirtyBrush | kDirtyRop)) {
        return;
    }
    QPainter& painter = mImpl->painter;
    // Reached when the pixels could not be written or the brush is not solid. The pen on the
    // painter is the null one, so drawRects fills the spans and adds no outline.
    if (width == 0 && bottom - top - 1 <= kMaxSpans) {
        // A filled ellipse without a pen, one pixel less to the right and bottom: its rows as spans of the
        // pixels whose centres lie inside, which keeps small dots round.
        const int w = right - left - 1;
        const int h = bottom - top - 1;
        if (w <= 0 || h <= 0 || mBrush->GetStyle() == zan_win_UGdi::kBrushNull) {
            return;
        }
        QVarLengthArray<QRect, 32> spans;
        const double a = w * 0.5;
        const double b = h * 0.5;
        for (int row = 0; row < h; ++row) {
            const double dy = (row + 0.5 - b) / b;
            const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
            // Both values are not negative: adding a half and truncating rounds them.
            const int from = static_cast<int>(a - half + 0.5);
            const int to = static_cast<int>(a + half + 0.5);
            if (to > from) {
                spans.append(QRect(left + from, top + row, to - from, 1));
            }
        }
        painter.drawRects(spans.constData(), static_cast<int>(spans.size()));
    } else if (width <= 1) {
        // The size is one less because the outline adds a pixel at the right and bottom.
        painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    } else {
        // The outline is centred on its path, so the path moves in by half the pen: edges 0 to 20
        // with width 4 put it at 2 to 18, and the ink reaches from 0 to 20.
        const double half = width * 0.5;
        painter.drawEllipse(QRectF(left + half, top + half, right - left - width, bottom - top - width));
    }
    PrivTouch(left, top, right, bottom);
}

// The corner sizes are full widths and heights of the corner ellipse and are halved into radii: 8
// gives a radius of 4, and a sign is ignored. The rectangle is moved in as in Ellipse: one pixel
// less for a thin or null pen, half the pen on each side for a wide one.
void zan_win_CDeviceContext::RoundRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                       std::int32_t iBottom, std::int32_t iCornerWidth,
                                       std::int32_t iCornerHeight) {
    const std::int32_t left = zan_win_ClampCoord(std::min(iLeft, iRight));
    const std::int32_t right = zan_win_ClampCoord(std::max(iLeft, iRight));
    const std::int32_t top = zan_win_ClampCoord(std::min(iTop, iBottom));
    const std::int32_t bottom = zan_win_ClampCoord(std::max(iTop, iBottom));
    if (mRop == zan_win_UGdi::kR2Nop || !PrivPrepare(kDirtyPen | kDirtyBrush | kDirtyRop)) {
        return;
    }
    const int width = mPen->GetStyle() == zan_win_UGdi::kPenNull ? 0 : std::max(1, mPen->GetWidth());
    const double half = width <= 1 ? 0.0 : width * 0.5;
    const double shrink = width <= 1 ? 1.0 : width;
    mImpl->painter.drawRoundedRect(
        QRectF(left + half, top + half, right - left - shrink, bottom - top - shrink),
        std::abs(iCornerWidth) * 0.5, std::abs(iCornerHeight) * 0.5, Qt::AbsoluteSize);
    PrivTouch(left, top, right, bottom);
}

// Draws a closed polygon with pen and brush. Fewer than two points draw nothing, and that test
// also guards the reading of the first point for the box.
void zan_win_CDeviceContext::Polygon(const zan_win_SIntPoint* iPoints, std::int32_t iCount) {
    if (iPoints == nullptr || iCount < 2 || mRop == zan_win_UGdi::kR2Nop ||
        !PrivPrepare(kDirtyPen | kDirtyBrush | kDirtyRop)) {
        return;
    }
    QPolygon polygon(iCount);
    std::int32_t left = iPoints[0].x, right = left, top = iPoints[0].y, bottom = top;
    for (std::int32_t i = 0; i < iCount; ++i) {
        polygon.setPoint(i, iPoints[i].x, iPoints[i].y);
        left = std::min(left, iPoints[i].x);
        right = std::max(right, iPoints[i].x);
        top = std::min(top, iPoints[i].y);
        bottom = std::max(bottom, iPoints[i].y);
    }
    // Fill modes other than winding count as odd-even, where a part enclosed twice stays open.
    mImpl->painter.drawPolygon(polygon,
                               mPolyFillMode == zan_win_UGdi::kWinding ? Qt::WindingFill : Qt::OddEvenFill);
    PrivTouch(left, top, right + 1, bottom + 1);
}

// Fills a region given in device pixels with a brush of the caller's. The selected brush is
// neither prepared nor replaced, so the record of it stays right. The region is moved back by the
// viewport origin because both the painter and PrivTouch add that again.
void zan_win_CDeviceContext::FillRgn(const zan_win_CRegionHandle& iRegion, const zan_win_CBrush& iBrush) {
    if (!iBrush.HasHandle() || mRop == zan_win_UGdi::kR2Nop || !PrivPrepare(kDirtyRop)) {
        return;
    }
    const QBrush brush = mImpl->MakeQBrush(iBrush);
    const QRegion region = iRegion.GetQRegion().translated(-mViewportOrg.x, -mViewportOrg.y);
    for (const QRect& rect : region) {
        mImpl->painter.fillRect(rect, brush);
    }
    const QRect box = region.boundingRect();
    PrivTouch(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

// Frames a region with strips of the given width and height, each at least 1. The part to leave
// open is found by shifting the region four ways.
void zan_win_CDeviceContext::FrameRgn(const zan_win_CRegionHandle& iRegion, const zan_win_CBrush& iBrush,
                                      std::int32_t iWidth, std::int32_t iHeight) {
    const QRegion& region = iRegion.GetQRegion();
    const int w = std::max(1, iWidth);
    const int h = std::max(1, iHeight);
    // A pixel stays inner when the pixels at distance w to the left and right and at distance h
    // above and below belong to the region too. A 10×10 square with w and h of 1 keeps an inner
    // 8×8, and the other 36 pixels form the frame.
    const QRegion inner = region.intersected(region.translated(w, 0))
                              .intersected(region.translated(-w, 0))
                              .intersected(region.translated(0, h))
                              .intersected(region.translated(0, -h));
    zan_win_CRegionHandle frame;
    frame.GetQRegion() = region.subtracted(inner);
    FillRgn(frame, iBrush);
}

// Sets one pixel in the colour given, whatever the raster operation.
void zan_win_CDeviceContext::SetPixel(std::int32_t iX, std::int32_t iY, std::uint32_t iColor) {
    if (!PrivPrepare(0)) {
        return;
    }
    QPainter& painter = mImpl->painter;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Source mode was set behind the record, so this makes the next shape send its own mode again.
    mAppliedRop = -1;
    painter.fillRect(QRect(iX, iY, 1, 1), PrivToQColor(iColor));
    PrivTouch(iX, iY, iX + 1, iY + 1);
}

// Copies one stamp to many points, with its top left corner at each. The raster operation plays no
// part. A surface with one visible rectangle gets the pixels directly; other targets go through
// the painter, which draws the stamp's image.
void zan_win_CDeviceContext::StampImage(const zan_win_CStamp& iStamp, const zan_win_SIntPoint* iPoints,
                                        std::int32_t iCount) {
    if (iPoints == nullptr || iCount <= 0 || !mHasOutput) {
        return;
    }
    const std::int32_t width = iStamp.GetWidth();
    const std::int32_t height = iStamp.GetHeight();
    if (mImpl->kind == SImpl::EKind::kSurface && mImpl->surface != nullptr &&
        mImpl->surface->GetImage().format() == QImage::Format_RGB32) {
        // On an image with a rectangular clip the stamp's opaque runs are copied straight into the pixels.
        QImage& target = mImpl->surface->GetImage();
        const QRegion area(QRect(0, 0, target.width(), target.height()));
        const QRegion visible = mImpl->clip ? mImpl->clip->intersected(area) : area;
        if (visible.rectCount() <= 1) {
            const QRect box = visible.boundingRect();
            if (box.isEmpty()) {
                return;
            }
            mImpl->surface->EndDrawing();
            uchar* bits = target.bits();
            const qsizetype stride = target.bytesPerLine();
            const std::vector<zan_win_CStamp::SRun>& runs = iStamp.GetRuns();
            const std::uint32_t* pixels = iStamp.GetPixels().data();
            const int left = box.left();
            const int top = box.top();
            const int right = box.right() + 1;
            const int bottom = box.bottom() + 1;
            // Starts as an inside-out box that the visible stamps widen. If it is still inside out
            // at the end, no stamp showed and nothing is reported.
            int touchedLeft = right;
            int touchedTop = bottom;
            int touchedRight = left;
            int touchedBottom = top;
            for (std::int32_t i = 0; i < iCount; ++i) {
                const int x0 = zan_win_ClampCoord(iPoints[i].x) + mViewportOrg.x;
                const int y0 = zan_win_ClampCoord(iPoints[i].y) + mViewportOrg.y;
                if (x0 >= right || y0 >= bottom || x0 + width <= left || y0 + height <= top) {
                    continue;
                }
                // A stamp wholly inside the box skips the clipping of its runs, which is the
                // common case when many small marks are drawn.
                const bool inside = x0 >= left && y0 >= top && x0 + width <= right && y0 + height <= bottom;
                for (const zan_win_CStamp::SRun& run : runs) {
                    const int y = y0 + run.dy;
                    int x = x0 + run.dx;
                    int length = run.length;
                    int offset = run.offset;
                    if (!inside) {
                        if (y < top || y >= bottom) {
                            continue;
                        }
                        if (x < left) {
                            // Cutting at the left also moves the start within the stamp's pixels:
                            // a run of 5 at x -3, with the box starting at 0, skips 3 pixels and
                            // copies the last 2 to x 0.
                            offset += left - x;
                            length -= left - x;
                            x = left;
                        }
                        length = std::min(length, right - x);
                        // Covers runs that lie wholly to the left or right of the box.
                        if (length <= 0) {
                            continue;
                        }
                    }
                    std::memcpy(bits + y * stride + static_cast<qsizetype>(x) * 4, pixels + offset,
                                static_cast<std::size_t>(length) * 4);
                }
                touchedLeft = std::min(touchedLeft, x0);
                touchedTop = std::min(touchedTop, y0);
                touchedRight = std::max(touchedRight, x0 + width);
                touchedBottom = std::max(touchedBottom, y0 + height);
            }
            if (touchedLeft < touchedRight) {
                // The box was gathered in device pixels, and PrivTouch expects logical ones.
                PrivTouch(touchedLeft - mViewportOrg.x, touchedTop - mViewportOrg.y,
                          touchedRight - mViewportOrg.x, touchedBottom - mViewportOrg.y);
            }
            return;
        }
    }
    if (!PrivPrepare(0)) {
        return;
    }
    QPainter& painter = mImpl->painter;
    // SourceOver lets transparent parts of the stamp's image leave the target as it is.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    mAppliedRop = -1;
    const QImage& image = iStamp.GetImage();
    for (std::int32_t i = 0; i < iCount; ++i) {
        const std::int32_t x = zan_win_ClampCoord(iPoints[i].x);
        const std::int32_t y = zan_win_ClampCoord(iPoints[i].y);
        painter.drawImage(x, y, image);
        PrivTouch(x, y, x + width, y + height);
    }
}

// Fills a rectangle by one of four operations and returns false for others, with nothing drawn.
// Negative sizes are turned round by normalized().
bool zan_win_CDeviceContext::PatBlt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth,
                                    std::int32_t iHeight, std::uint32_t iRop) {
    if (!PrivPrepare(kDirtyBrush)) {
        return false;
    }
    QPainter& painter = mImpl->painter;
    const QRect rect = QRect(iX, iY, iWidth, iHeight).normalized();
    // Set before the switch, as each of the four cases changes the composition mode itself.
    mAppliedRop = -1;
    switch (iRop) {
    case zan_win_UGdi::kWhiteness:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, Qt::white);
        break;
    case zan_win_UGdi::kBlackness:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, Qt::black);
        break;
    case zan_win_UGdi::kDstInvert:
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        // The colour has no effect here: the mode inverts the pixels that are already there.
        painter.fillRect(rect, Qt::black);
        break;
    case zan_win_UGdi::kPatCopy:
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Uses the Qt brush that PrivPrepare has just brought up to date, which is why the brush
        // is asked for even though the other cases ignore it.
        painter.fillRect(rect, mImpl->qbrush);
        break;
    default:
        return false;
    }
    PrivTouch(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    return true;
}

// Copies at the same size from a context that has a surface; other sources and negative sizes give
// false. The clipping is done here and the drawing in StretchBlt.
bool zan_win_CDeviceContext::BitBlt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth,
                                    std::int32_t iHeight, const zan_win_CDeviceContext* iSource,
                                    std::int32_t iSourceX, std::int32_t iSourceY, std::uint32_t iRop) {
    if (iSource == nullptr || iSource->GetSurface() == nullptr || iWidth < 0 || iHeight < 0) {
        return false;
    }
    // Only the part of the source inside its image is copied, to the matching part of the target.
    const zan_win_SIntRect sourceArea = iSource->PrivDeviceArea();
    std::int32_t sx = iSourceX + iSource->mViewportOrg.x;
    std::int32_t sy = iSourceY + iSource->mViewportOrg.y;
    std::int32_t x = iX;
    std::int32_t y = iY;
    std::int32_t w = iWidth;
    std::int32_t h = iHeight;
    // A start left of the source image is cut and the target moved along: source x -5 with width
    // 20 becomes source 0, target x + 5 and width 15.
    if (sx < 0) {
        x -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        y -= sy;
        h += sy;
        sy = 0;
    }
    w = std::min(w, sourceArea.right - sx);
    h = std::min(h, sourceArea.bottom - sy);
    if (w <= 0 || h <= 0) {
        // Nothing of the source is in range, which counts as success.
        return true;
    }
    // The source's origin is taken off again because StretchBlt adds it.
    return StretchBlt(x, y, w, h, iSource, sx - iSource->mViewportOrg.x, sy - iSource->mViewportOrg.y, w, h,
                      iRop);
}

// Copies a source rectangle scaled to the target rectangle. The last argument, the raster
// operation, has no name and no effect: the pixels replace what was there. Empty sizes succeed
// without drawing, negative ones fail.
bool zan_win_CDeviceContext::StretchBlt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth,
                                        std::int32_t iHeight, const zan_win_CDeviceContext* iSource,
                                        std::int32_t iSourceX, std::int32_t iSourceY,
                                        std::int32_t iSourceWidth, std::int32_t iSourceHeight,
                                        std::uint32_t) {
    if (iSource == nullptr || iSource->GetSurface() == nullptr || iWidth < 0 || iHeight < 0 ||
        iSourceWidth < 0 || iSourceHeight < 0) {
        return false;
    }
    if (iWidth == 0 || iHeight == 0 || iSourceWidth == 0 || iSourceHeight == 0) {
        return true;
    }
    zan_win_CImageSurface* sourceSurface = iSource->GetSurface();
    const QRect sourceRect(iSourceX + iSource->mViewportOrg.x, iSourceY + iSource->mViewportOrg.y,
                           iSourceWidth, iSourceHeight);
    if (sourceSurface->GetImage().isNull()) {
        return false;
    }
    // A copy within one surface reads its pixels before they are overwritten.
    QImage ownCopy;
    const bool sameSurface = sourceSurface == GetSurface();
    // The copy is made before the painter is prepared and starts at 0, 0, so the draw below takes
    // its source rectangle from there and not from sourceRect.
    if (sameSurface) {
        ownCopy = sourceSurface->GetImage().copy(sourceRect);
    }
    if (!PrivPrepare(0)) {
        return false;
    }
    QPainter& painter = mImpl->painter;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    mAppliedRop = -1;
    const QRect target(iX, iY, iWidth, iHeight);
    if (sameSurface) {
        painter.drawImage(target, ownCopy, QRect(0, 0, iSourceWidth, iSourceHeight));
    } else {
        painter.drawImage(target, sourceSurface->GetImage(), sourceRect);
    }
    PrivTouch(iX, iY, iX + iWidth, iY + iHeight);
    return true;
}

// ---- Text ------------------------------------------------------------------------------------------------

namespace {

// Gives the Qt font for the selected font: the current one if it is unchanged, else one of the
// last eight made, else a new one. The reference points into the context and changes its content
// at the next call with a different font.
template <typename TImpl> const QFont& PrivFontFor(const zan_win_CDeviceContext& iContext, TImpl& ioImpl) {
    const zan_win_SLogFont& wanted = iContext.GetCurrentFont()->GetLogFont();
    if (!ioImpl.fontValid || !(ioImpl.fontLogFont == wanted)) {
        ioImpl.fontLogFont = wanted;
        ioImpl.fontValid = true;
        for (std::size_t i = 0; i < ioImpl.recentCount; ++i) {
            if (ioImpl.recentFonts[i].first == wanted) {
                ioImpl.qfont = ioImpl.recentFonts[i].second;
                return ioImpl.qfont;
            }
        }
        ioImpl.qfont = zan_win_UFonts::MakeQFont(wanted);
        ioImpl.recentFonts[ioImpl.recentNext] = {wanted, ioImpl.qfont};
        // Goes round the ring: after slot 7 comes slot 0, so the ninth font replaces the one made
        // first, however often that was used.
        ioImpl.recentNext = (ioImpl.recentNext + 1) % ioImpl.recentFonts.size();
        ioImpl.recentCount = std::min(ioImpl.recentCount + 1, ioImpl.recentFonts.size());
    }
    return ioImpl.qfont;
}

} // namespace

namespace {

// Differs from the -1 that other methods leave, so a run of TextOut calls can see that its mode is
// still on the painter.
constexpr int kTextComposition = -2;

/// A run of text shaped once: its glyph runs placed with the baseline at 0, and its advance.
struct SShapedText {
    QList<QGlyphRun> runs;
    double width = 0.0;
};

// What decides the shape of a text. The resolution is part of it because the same font and text
// can come out at another size on a printer than on the screen.
struct SShapedKey {
    QFont font;
    QString text;
    int dpi = 0;
    bool operator==(const SShapedKey&) const = default;
};

// Found by QHash through the key's namespace; it mixes the same three members that the comparison
// uses, so equal keys have equal hashes.
size_t qHash(const SShapedKey& iKey, size_t iSeed = 0) noexcept {
    return qHashMulti(iSeed, iKey.font, iKey.text, iKey.dpi);
}

QHash<SShapedKey, SShapedText>& PrivShapedStore() {
    static QHash<SShapedKey, SShapedText> sShaped;
    // Shaped runs hold font engines: they go before the application takes its fonts down.
    static const bool sEmptiedAtQuit = [] {
        qAddPostRoutine([] { PrivShapedStore().clear(); });
        return true;
    }();
    (void)sEmptiedAtQuit;
    return sShaped;
}

/// The text shaped in the font for the device, kept for the next time it is drawn: shaping is most of
/// the cost of drawing a short run. The store (painting is on one thread) is emptied when it has grown to
/// its bound.
const SShapedText& PrivShapedText(const QFont& iFont, const QString& iText, QPaintDevice* iDevice) {
    QHash<SShapedKey, SShapedText>& store = PrivShapedStore();
    constexpr qsizetype kBound = 4096;
    SShapedKey key{iFont, iText, iDevice != nullptr ? iDevice->logicalDpiY() : 0};
    const auto found = store.constFind(key);
    if (found != store.constEnd()) {
        return *found;
    }
    // Emptied before the new entry goes in, so the reference returned below is not affected.
    if (store.size() >= kBound) {
        store.clear();
    }
    QTextLayout layout(iText, iFont, iDevice);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    SShapedText shaped;
    if (line.isValid()) {
        // As many columns as the text has characters, so that one line takes it all.
        line.setNumColumns(static_cast<int>(iText.size()));
        // Raising the line by its ascent puts the baseline at y 0, and drawing then needs just the
        // baseline position.
        line.setPosition(QPointF(0.0, -line.ascent()));
    }
    layout.endLayout();
    // The glyph runs are read after endLayout, once the line has been placed.
    if (line.isValid()) {
        shaped.runs = layout.glyphRuns();
        shaped.width = line.horizontalAdvance();
    }
    return *store.insert(std::move(key), std::move(shaped));
}

} // namespace

// Draws UTF-8 text at a point placed by the alignment flags, with a filled cell behind it in
// opaque mode. Unturned text is drawn from stored glyph runs, turned text by the painter under a
// transform of its own. False means that there was nothing to draw on.
bool zan_win_CDeviceContext::TextOut(std::int32_t iX, std::int32_t iY, std::string_view iText) {
    if (!PrivPrepare(0)) {
        return false;
    }
    SImpl& impl = *mImpl;
    QPainter& painter = impl.painter;
    const QFont& font = PrivFontFor(*this, impl);
    // PrivPrepareSlow leaves the font bit alone, so the text methods send the font and clear the
    // bit themselves.
    if (!impl.fontOnPainter || (mDirty & kDirtyFont) != 0) {
        painter.setFont(font);
        impl.fontOnPainter = true;
        mDirty &= ~kDirtyFont;
    }
    const QString text = QString::fromUtf8(iText.data(), static_cast<qsizetype>(iText.size()));
    // The text's cell is needed only to fill an opaque background or to track the area, its advance also
    // to align other than left, its ascent and descent to align other than on the baseline.
    const bool needsCell = mBkMode == zan_win_UGdi::kOpaque || mTrackTouched;
    const bool needsWidth = needsCell || (mTextAlign & zan_win_UGdi::kTextAlignRight) != 0;
    const bool onBaseline =
        (mTextAlign & zan_win_UGdi::kTextAlignBaseline) == zan_win_UGdi::kTextAlignBaseline;
    double width = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
    // Plain text at the left on its baseline, with a transparent background and no tracking, needs
    // no measuring at all.
    if (needsWidth || !onBaseline) {
        const QFontMetricsF metrics(font, painter.device());
        width = needsWidth ? metrics.horizontalAdvance(text) : 0.0;
        ascent = metrics.ascent();
        descent = metrics.descent();
    }
    double dx = 0.0;
    // The centre flag is compared as a whole mask and before the right one, so a centre value that
    // contains the bit of right is not mistaken for it. The baseline and bottom flags below follow
    // the same pattern.
    if ((mTextAlign & zan_win_UGdi::kTextAlignCenter) == zan_win_UGdi::kTextAlignCenter) {
        dx = -width * 0.5;
    } else if ((mTextAlign & zan_win_UGdi::kTextAlignRight) != 0) {
        dx = -width;
    }
    // The way from the given y to the baseline. With ascent 12, descent 3 and y 100, top alignment
    // puts the baseline at 112, baseline alignment at 100 and bottom alignment at 97.
    double dy = ascent;
    if ((mTextAlign & zan_win_UGdi::kTextAlignBaseline) == zan_win_UGdi::kTextAlignBaseline) {
        dy = 0.0;
    } else if ((mTextAlign & zan_win_UGdi::kTextAlignBottom) != 0) {
        dy = -descent;
    }
    // Text is drawn in the text colour over the surface whatever the raster operation; -2 marks the
    // composition text leaves, which no raster operation matches.
    if (mAppliedRop != kTextComposition) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        mAppliedRop = kTextComposition;
    }
    const QColor textColor = PrivToQColor(mTextColor);
    if (!impl.textPenOn || impl.textPenColor != textColor) {
        painter.setPen(textColor);
        impl.textPenOn = true;
        impl.textPenColor = textColor;
    }
    // The painter now holds the text pen, so the next shape that needs a pen has to send its own.
    mPenApplied = false;
    mDirty |= kDirtyPen;
    const int escapement = mFont->GetLogFont().escapement;
    // The text's cell relative to the given point: its top lies one ascent above the baseline.
    const QRectF cell(dx, dy - ascent, width, ascent + descent);
    const Qt::BGMode mode = painter.backgroundMode();
    // The cell is filled separately, so the glyphs are drawn without a background. The mode is put
    // back at the end, which keeps the recorded one true.
    painter.setBackgroundMode(Qt::TransparentMode);
    if (escapement == 0) {
        // Unturned text needs no transform of its own: the painter keeps the viewport's translation.
        if (mBkMode == zan_win_UGdi::kOpaque) {
            painter.fillRect(cell.translated(iX, iY), PrivToQColor(mBkColor));
        }
        for (const QGlyphRun& run : PrivShapedText(font, text, painter.device()).runs) {
            painter.drawGlyphRun(QPointF(iX + dx, iY + dy), run);
        }
    } else {
        QTransform place = QTransform::fromTranslate(mViewportOrg.x, mViewportOrg.y);
        place.translate(iX, iY);
        // The escapement is in tenths of a degree, anticlockwise, while a positive Qt rotation
        // turns clockwise on a surface whose y runs down. So 900 becomes -90 and the text runs
        // upwards.
        place.rotate(-escapement / 10.0);
        painter.setTransform(place);
        if (mBkMode == zan_win_UGdi::kOpaque) {
            painter.fillRect(cell, PrivToQColor(mBkColor));
        }
        painter.drawText(QPointF(dx, dy), text);
        // Put back by hand, because the viewport's dirty bit is clear and no later preparation
        // would do it.
        painter.setTransform(QTransform::fromTranslate(mViewportOrg.x, mViewportOrg.y));
    }
    painter.setBackgroundMode(mode);
    if (mTrackTouched) {
        // The box around the turned cell, in logical coordinates, rounded outwards and widened by
        // one pixel on each side.
        const QRect box = QTransform::fromTranslate(iX, iY)
                              .rotate(-escapement / 10.0)
                              .mapRect(cell)
                              .toAlignedRect()
                              .adjusted(-1, -1, 1, 1);
        PrivTouch(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    }
    return true;
}

namespace {

// Translates the text flags to Qt's. Centre wins over right and vertical centre over bottom; with
// none of them set, the text stands at the top left.
int PrivQtTextFlags(int iFlags) {
    int flags = 0;
    if ((iFlags & zan_win_UGdi::kDrawTextCenter) != 0) {
        flags |= Qt::AlignHCenter;
    } else if ((iFlags & zan_win_UGdi::kDrawTextRight) != 0) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    if ((iFlags & zan_win_UGdi::kDrawTextVCenter) != 0) {
        flags |= Qt::AlignVCenter;
    } else if ((iFlags & zan_win_UGdi::kDrawTextBottom) != 0) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    if ((iFlags & zan_win_UGdi::kDrawTextWordBreak) != 0) {
        flags |= Qt::TextWordWrap;
    }
    if ((iFlags & zan_win_UGdi::kDrawTextSingleLine) != 0) {
        flags |= Qt::TextSingleLine;
    }
    if ((iFlags & zan_win_UGdi::kDrawTextNoClip) != 0) {
        flags |= Qt::TextDontClip;
    }
    return flags;
}

} // namespace

// Lays text out in a rectangle, or with the calculate flag just measures it and sets the
// rectangle's right and bottom. It returns the text's height in both cases, and 0 when there is no
// device to measure with or draw on. Measuring does not open the painter.
double zan_win_CDeviceContext::DrawText(std::string_view iText, zan_win_SIntRect& ioRect, int iFlags) {
    SImpl& impl = *mImpl;
    const QFont& font = PrivFontFor(*this, impl);
    const QString text = QString::fromUtf8(iText.data(), static_cast<qsizetype>(iText.size()));
    const int flags = PrivQtTextFlags(iFlags);
    const QRectF rect(ioRect.left, ioRect.top, ioRect.right - ioRect.left, ioRect.bottom - ioRect.top);
    if ((iFlags & zan_win_UGdi::kDrawTextCalcRect) != 0) {
        QPaintDevice* device = impl.MeasuringDevice();
        if (device == nullptr) {
            return 0.0;
        }
        const QFontMetricsF metrics(font, device);
        // With word break the given width limits the lines. Otherwise the width is 0, and the size
        // comes from the text alone.
        const QRectF needed = metrics.boundingRect(
            QRectF(rect.left(), rect.top(),
                   (iFlags & zan_win_UGdi::kDrawTextWordBreak) != 0 ? rect.width() : 0.0, 0.0),
            flags, text);
        // Rounded up so that the text fits: a width of 40.2 gives 41. Left and top stay as they
        // were.
        ioRect.right = ioRect.left + static_cast<std::int32_t>(std::ceil(needed.width()));
        ioRect.bottom = ioRect.top + static_cast<std::int32_t>(std::ceil(needed.height()));
        return needed.height();
    }
    if (!PrivPrepare(0)) {
        return 0.0;
    }
    QPainter& painter = impl.painter;
    if (!impl.fontOnPainter || (mDirty & kDirtyFont) != 0) {
        painter.setFont(font);
        impl.fontOnPainter = true;
        mDirty &= ~kDirtyFont;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    mAppliedRop = -1;
    painter.setPen(PrivToQColor(mTextColor));
    // The pen was set without TextOut's record of the colour, so TextOut must send its own again.
    impl.textPenOn = false;
    mPenApplied = false;
    mDirty |= kDirtyPen;
    const Qt::BGMode mode = painter.backgroundMode();
    painter.setBackgroundMode(Qt::TransparentMode);
    QRectF bounds;
    if (mBkMode == zan_win_UGdi::kOpaque) {
        // Measured before drawing, since the background has to lie under the text; it is held to
        // the rectangle.
        bounds = painter.boundingRect(rect, flags, text);
        painter.fillRect(bounds.intersected(rect), PrivToQColor(mBkColor));
    }
    painter.drawText(rect, flags, text, &bounds);
    painter.setBackgroundMode(mode);
    PrivTouch(ioRect.left, ioRect.top, ioRect.right, ioRect.bottom);
    return bounds.height();
}

// Measures one run of UTF-8 text without opening the painter. The height is ascent plus descent,
// with no space between lines. Without a device both results are 0.
void zan_win_CDeviceContext::GetTextExtent(std::string_view iText, double& oWidth, double& oHeight) const {
    SImpl& impl = *mImpl;
    QPaintDevice* device = impl.MeasuringDevice();
    if (device == nullptr) {
        oWidth = oHeight = 0.0;
        return;
    }
    const QFont& font = PrivFontFor(*this, impl);
    const QFontMetricsF metrics(font, device);
    oWidth = metrics.horizontalAdvance(QString::fromUtf8(iText.data(), static_cast<qsizetype>(iText.size())));
    oHeight = metrics.ascent() + metrics.descent();
}

// Fills in the font's measures in whole pixels. The structure is cleared first, so without a
// device it comes back in its default state.
void zan_win_CDeviceContext::GetTextMetrics(zan_win_STextMetric& oMetric) const {
    SImpl& impl = *mImpl;
    QPaintDevice* device = impl.MeasuringDevice();
    oMetric = {};
    if (device == nullptr) {
        return;
    }
    const QFont& font = PrivFontFor(*this, impl);
    const QFontMetricsF metrics(font, device);
    oMetric.ascent = static_cast<std::int32_t>(std::lround(metrics.ascent()));
    oMetric.descent = static_cast<std::int32_t>(std::lround(metrics.descent()));
    // The sum of the rounded parts, so that they add up: 11.5 and 3.5 are rounded to 12 and 4 and
    // give 16, where rounding their sum would give 15.
    oMetric.height = oMetric.ascent + oMetric.descent;
    // What the height has beyond the font's pixel size, and not below 0: height 16 at size 13
    // gives 3.
    oMetric.internalLeading = std::max(0, oMetric.height - font.pixelSize());
    oMetric.externalLeading = static_cast<std::int32_t>(std::lround(std::max(0.0, metrics.leading())));
    oMetric.aveCharWidth = static_cast<std::int32_t>(std::lround(metrics.averageCharWidth()));
    oMetric.maxCharWidth = static_cast<std::int32_t>(std::lround(metrics.maxWidth()));
    // A font described with weight 0 leaves the weight open and is reported as normal.
    oMetric.weight =
        mFont->GetLogFont().weight == 0 ? zan_win_UGdi::kWeightNormal : mFont->GetLogFont().weight;
}
