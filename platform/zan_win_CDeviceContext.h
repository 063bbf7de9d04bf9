// zan_win_CDeviceContext: the device context, the drawing layer's stand-in for the system's one.
#pragma once

#include "zan_win_CBrush.h"
#include "zan_win_CFont.h"
#include "zan_win_CPen.h"
#include "zan_win_CRegionHandle.h"
#include "zan_win_SIntPoint.h"
#include "zan_win_SIntRect.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class QPaintDevice;
class QPainter;
class QRect;
class zan_win_CFrameBits;
class zan_win_CFrameLayers;
class zan_win_CImageSurface;
class zan_win_CStamp;

/// Font measurements in device units, as the device context reports them for its selected font.
struct zan_win_STextMetric {
    std::int32_t height = 0;
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t internalLeading = 0;
    std::int32_t externalLeading = 0;
    std::int32_t aveCharWidth = 0;
    std::int32_t maxCharWidth = 0;
    std::int32_t weight = 0;
};

/// A device context: drawing on an image surface (windows, bitmaps, measuring), a paged device
/// (printers, 1 device unit = 1 printer dot) or a picture, with the state that drawing reads: the
/// selected pen, brush and font, text colour, background colour and mode, binary raster operation, text
/// alignment, polygon fill mode, viewport origin and clip region (in device units).
///
/// Selected objects are not owned: a pen, brush or font must stay alive while it is selected, as on the
/// system. Pixel rules follow the system's: right and bottom edges are outside, a line leaves out its last
/// point, a shape without a pen fills one pixel less to the right and bottom, a pen of width 2 or more
/// on a closed shape draws inside it. State changes cost nothing until something is drawn, and drawing
/// hands the underlying painter only the state that differs from what it already holds.
class zan_win_CDeviceContext {
public:
    /// A context without an output device: it draws nothing and answers with null values.
    zan_win_CDeviceContext();
    /// A context on an image surface (technology: raster display).
    explicit zan_win_CDeviceContext(zan_win_CImageSurface& iSurface);
    /// A context on a paged or picture device (printers: technology raster printer, printing true).
    zan_win_CDeviceContext(QPaintDevice& iDevice, int iTechnology, bool iPrinting);
    zan_win_CDeviceContext(const zan_win_CDeviceContext&) = delete;
    zan_win_CDeviceContext& operator=(const zan_win_CDeviceContext&) = delete;
    ~zan_win_CDeviceContext();

    /// A memory context compatible with the reference (or with the screen): it holds a 1 × 1 default
    /// bitmap until a bitmap is selected into it.
    [[nodiscard]] static std::unique_ptr<zan_win_CDeviceContext>
    CreateCompatibleDC(const zan_win_CDeviceContext* iReference);

    /// Whether the context has an output device (the handle is not null).
    [[nodiscard]] bool HasOutput() const noexcept { return mHasOutput; }
    [[nodiscard]] bool IsPrinting() const noexcept { return mPrinting; }
    void SetPrinting(bool iPrinting) noexcept { mPrinting = iPrinting; }
    [[nodiscard]] bool IsMemoryDC() const noexcept;
    /// The capability by its index (technology, sizes, resolutions, raster capabilities).
    [[nodiscard]] int GetDeviceCaps(int iIndex) const;
    /// Replaces one capability, for devices that report other values than their kind's.
    void SetDeviceCaps(int iIndex, int iValue);
    /// The surface drawn on (null for paged and picture devices).
    [[nodiscard]] zan_win_CImageSurface* GetSurface() const noexcept;
    /// The client size of the window whose surface this context draws on; false when no window owns it.
    [[nodiscard]] bool GetWindowClientSize(std::int32_t& oWidth, std::int32_t& oHeight) const noexcept;
    /// Counts the area drawn into the surface's touched area (window contexts drawing outside a paint).
    void SetTrackTouched(bool iTrack) noexcept { mTrackTouched = iTrack; }

    /// Memory contexts: selects the bitmap and returns the one it replaces; null when refused.
    zan_win_CImageSurface* SelectBitmap(zan_win_CImageSurface* iBitmap);
    /// Select the object and return the one it replaces; null (and no change) for an object without a
    /// handle.
    const zan_win_CPen* SelectPen(const zan_win_CPen* iPen) noexcept {
        if (iPen == nullptr || !iPen->HasHandle()) {
            return nullptr;
        }
        const zan_win_CPen* previous = mPen;
        mPen = iPen;
        mDirty |= kDirtyPen;
        return previous;
    }
    const zan_win_CBrush* SelectBrush(const zan_win_CBrush* iBrush) noexcept {
        if (iBrush == nullptr || !iBrush->HasHandle()) {
            return nullptr;
        }
        const zan_win_CBrush* previous = mBrush;
        mBrush = iBrush;
        mDirty |= kDirtyBrush;
        return previous;
    }
    const zan_win_CFont* SelectFont(const zan_win_CFont* iFont) noexcept {
        if (iFont == nullptr || !iFont->HasHandle()) {
            return nullptr;
        }
        const zan_win_CFont* previous = mFont;
        mFont = iFont;
        mDirty |= kDirtyFont;
        return previous;
    }
    [[nodiscard]] const zan_win_CPen* GetCurrentPen() const noexcept { return mPen; }
    [[nodiscard]] const zan_win_CBrush* GetCurrentBrush() const noexcept { return mBrush; }
    [[nodiscard]] const zan_win_CFont* GetCurrentFont() const noexcept { return mFont; }

    /// Each setter returns the previous value; an unknown mode or operation changes nothing and gives 0.
    std::uint32_t SetTextColor(std::uint32_t iColor) noexcept {
        const std::uint32_t previous = mTextColor;
        mTextColor = iColor & 0x00FFFFFFu;
        return previous;
    }
    std::uint32_t SetBkColor(std::uint32_t iColor) noexcept {
        const std::uint32_t previous = mBkColor;
        mBkColor = iColor & 0x00FFFFFFu;
        if (mBkColor != previous) {
            mDirty |= kDirtyBk;
        }
        return previous;
    }
    int SetBkMode(int iMode) noexcept {
        if (iMode != 1 && iMode != 2) {
            return 0;
        }
        const int previous = mBkMode;
        mBkMode = iMode;
        if (mBkMode != previous) {
            mDirty |= kDirtyBk;
        }
        return previous;
    }
    int SetROP2(int iRop) noexcept {
        if (iRop < 1 || iRop > 16) {
            return 0;
        }
        const int previous = mRop;
        mRop = iRop;
        mDirty |= kDirtyRop;
        return previous;
    }
    int SetTextAlign(int iFlags) noexcept {
        const int previous = mTextAlign;
        mTextAlign = iFlags;
        return previous;
    }
    int SetPolyFillMode(int iMode) noexcept {
        const int previous = mPolyFillMode;
        mPolyFillMode = iMode;
        return previous;
    }
    [[nodiscard]] std::uint32_t GetTextColor() const noexcept { return mTextColor; }
    [[nodiscard]] std::uint32_t GetBkColor() const noexcept { return mBkColor; }
    [[nodiscard]] int GetBkMode() const noexcept { return mBkMode; }
    [[nodiscard]] int GetROP2() const noexcept { return mRop; }
    [[nodiscard]] int GetTextAlign() const noexcept { return mTextAlign; }

    zan_win_SIntPoint SetViewportOrg(std::int32_t iX, std::int32_t iY);
    [[nodiscard]] zan_win_SIntPoint GetViewportOrg() const noexcept { return mViewportOrg; }

    /// Copies the clip region into the region: 1 when there is one, 0 (region unchanged) when not.
    int GetClipRgn(zan_win_CRegionHandle& oRegion) const;
    [[nodiscard]] bool HasClipRegion() const noexcept;
    /// Makes a copy of the region (device units) the clip region; null removes clipping. Returns the kind
    /// of the new clip area.
    int SelectClipRgn(const zan_win_CRegionHandle* iRegion);
    int ExtSelectClipRgn(const zan_win_CRegionHandle& iRegion, int iMode);
    /// Rectangles in logical units; without a clip region the device's area is the starting clip.
    int IntersectClipRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom);
    int ExcludeClipRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom);
    /// The bounding box of the visible area (clip and device area) in logical units; returns its kind.
    int GetClipBox(zan_win_SIntRect& oBox) const;

    void MoveTo(std::int32_t iX, std::int32_t iY) noexcept { mCurrentPoint = {iX, iY}; }
    /// Draws from the current point to the point (which is left out) and makes it the current point.
    void LineTo(std::int32_t iX, std::int32_t iY);
    void Rectangle(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom);
    /// What Rectangle draws with no pen and a solid brush of the colour (0x00BBGGRR) in copy mode,
    /// whatever is selected, written into the pixels; false (nothing done) where the painter must draw
    /// it, with them selected.
    bool FillRectDirect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom,
                        std::uint32_t iColor);
    /// The same as Rectangle for each of the rectangles, with the state handed to the painter once.
    void Rectangles(const zan_win_SIntRect* iRects, std::int32_t iCount);
    /// Empty bits over the area (logical units, cut to the image) for frames that Rectangles would
    /// write into the pixels with the selected pen and no brush; false (the bits untouched) where the
    /// painter must draw them or the visible box leaves the area.
    bool StartFrameBits(const zan_win_SIntRect& iArea, zan_win_CFrameBits& oBits);
    /// The sealed bits' pixels inside the visible box set to the pen's colour: the pixels Rectangles gives
    /// the frames marked in them. False (nothing drawn) where it cannot write them, or where the bits were
    /// made for another viewport origin or pen width or the visible box leaves their area.
    bool FillFrameBits(const zan_win_CFrameBits& iBits);
    /// The pixels inside the visible box that the layers from the first on cover, each in the colour of
    /// the last layer covering it: the pixels FillFrameBits gives each layer's bits, one after the other.
    /// False (nothing drawn) as for FillFrameBits.
    bool FillFrameLayers(const zan_win_CFrameLayers& iLayers, std::int32_t iFirst);
    /// The same for the pixels within the reach of the segment between the points (logical units): the
    /// pixels a line drawn there covers, with the reach at least the line's pen width and one more.
    bool FillFrameLayersNearLine(const zan_win_CFrameLayers& iLayers, std::int32_t iFirst,
                                 const zan_win_SIntPoint& iFrom, const zan_win_SIntPoint& iTo, int iReach);
    void Ellipse(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom);
    void RoundRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom,
                   std::int32_t iCornerWidth, std::int32_t iCornerHeight);
    void Polygon(const zan_win_SIntPoint* iPoints, std::int32_t iCount);
    /// Fills the region (device units) with the brush / frames it with the brush, frame width and height.
    void FillRgn(const zan_win_CRegionHandle& iRegion, const zan_win_CBrush& iBrush);
    void FrameRgn(const zan_win_CRegionHandle& iRegion, const zan_win_CBrush& iBrush, std::int32_t iWidth,
                  std::int32_t iHeight);
    void SetPixel(std::int32_t iX, std::int32_t iY, std::uint32_t iColor);
    /// Fills the rectangle by the operation (whiteness, blackness, pattern copy, destination invert).
    bool PatBlt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight,
                std::uint32_t iRop);
    /// Copies pixels from the source context's surface (source copy); false when either side cannot.
    bool BitBlt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight,
                const zan_win_CDeviceContext* iSource, std::int32_t iSourceX, std::int32_t iSourceY,
                std::uint32_t iRop);
    bool StretchBlt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight,
                    const zan_win_CDeviceContext* iSource, std::int32_t iSourceX, std::int32_t iSourceY,
                    std::int32_t iSourceWidth, std::int32_t iSourceHeight, std::uint32_t iRop);

    /// Copies the stamp's opaque pixels with its top-left corner at each point (logical units), through
    /// the clip region; the state's pen, brush and raster operation play no part.
    void StampImage(const zan_win_CStamp& iStamp, const zan_win_SIntPoint* iPoints, std::int32_t iCount);

    /// Draws UTF-8 text at the point by the text alignment flags, in the selected font (turned by its
    /// escapement) and the text colour; an opaque background mode fills the text's cell first.
    bool TextOut(std::int32_t iX, std::int32_t iY, std::string_view iText);
    /// Draws UTF-8 text inside the rectangle by the text-in-box flags; with the calculate flag it only
    /// sets the rectangle's right and bottom to what the text needs. Returns the text's height.
    double DrawText(std::string_view iText, zan_win_SIntRect& ioRect, int iFlags);
    /// The width and height of UTF-8 text in the selected font, without rotation.
    void GetTextExtent(std::string_view iText, double& oWidth, double& oHeight) const;
    void GetTextMetrics(zan_win_STextMetric& oMetric) const;

    /// The painter, begun on the device, with the whole state applied; null without an output device.
    /// For code of the platform layer that draws what the context does not offer.
    [[nodiscard]] QPainter* GetPreparedPainter();
    /// Ends the painter (the next drawing call begins it again); used when the surface changes hands.
    void PrivEndPainter() noexcept;

    // What changed since the painter last received the state.
    static constexpr unsigned kDirtyPen = 1u << 0;
    static constexpr unsigned kDirtyBrush = 1u << 1;
    static constexpr unsigned kDirtyRop = 1u << 2;
    static constexpr unsigned kDirtyBk = 1u << 3;
    static constexpr unsigned kDirtyClip = 1u << 4;
    static constexpr unsigned kDirtyViewport = 1u << 5;
    static constexpr unsigned kDirtyFont = 1u << 6;

private:
    struct SImpl;
    /// Begins the painter when needed and hands it the state the drawing needs that changed.
    bool PrivPrepare(unsigned iNeeds) {
        // Nothing the drawing reads changed since the painter last received the state; a newly selected
        // pen or brush that looks like the one the painter holds counts as no change.
        constexpr unsigned kAlways = kDirtyBk | kDirtyClip | kDirtyViewport;
        if (!mPainterActive || (mDirty & kAlways) != 0 ||
            ((iNeeds & kDirtyRop) != 0 && mAppliedRop != mRop)) {
            return PrivPrepareSlow(iNeeds);
        }
        if ((iNeeds & mDirty & kDirtyPen) != 0) {
            if (!mPenApplied || !mAppliedPen.SameLook(*mPen)) {
                return PrivPrepareSlow(iNeeds);
            }
            mDirty &= ~kDirtyPen;
        }
        if ((iNeeds & mDirty & kDirtyBrush) != 0) {
            if (!mBrushApplied || !mAppliedBrush.SameLook(*mBrush)) {
                return PrivPrepareSlow(iNeeds);
            }
            mDirty &= ~kDirtyBrush;
        }
        return true;
    }
    bool PrivPrepareSlow(unsigned iNeeds);
    /// Rectangles drawn as Rectangle draws them, with a solid brush or none and a pen that fills their
    /// edges, written straight into the pixels of an image with a rectangular clip in copy mode; false
    /// (nothing done) where the painter must draw them.
    bool PrivFillDirect(const zan_win_SIntRect* iRects, std::int32_t iCount);
    /// Rectangle's drawing with a solid brush of the colour and no pen (the rectangle normalised and
    /// clamped) written into the pixels as PrivFillDirect writes it; false (nothing done) where the
    /// painter must draw it. The caller sees to the raster operation.
    bool PrivFillInsideDirect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                              std::int32_t iBottom, std::uint32_t iColor);
    /// Whether the pen and brush let PrivFillDirect draw rectangles.
    [[nodiscard]] bool PrivCanFillDirect() const noexcept;
    /// For iCount shapes: true when they can be written into the image's pixels, with the visible box in
    /// device pixels (which may be empty).
    bool PrivDirectBox(std::int32_t iCount, QRect& oBox);
    /// PrivDirectBox whatever the raster operation.
    bool PrivImageBox(std::int32_t iCount, QRect& oBox);
    /// PrivDirectBox for many frames of the pen alone; false where the pen or brush are not such.
    bool PrivFrameBox(QRect& oBox);
    bool PrivLayersBox(const zan_win_CFrameLayers& iLayers, QRect& oBox);
    /// The surface's pixels, drawing ended, for frame layers written straight into them, and their stride.
    std::uint8_t* PrivLayersTarget(std::ptrdiff_t& oStride);
    /// LineTo's line of a solid pen one pixel wide between the device points (logical units) written into
    /// the pixels as the painter draws it; false (nothing done) where the painter must draw it.
    bool PrivLineDirect(const zan_win_SIntPoint& iFrom, const zan_win_SIntPoint& iTo);
    /// Ellipse's small dot without a pen written into the pixels; false where the painter must draw it.
    bool PrivEllipseDirect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom);
    void PrivTouch(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                   std::int32_t iBottom) noexcept {
        if (mTrackTouched) {
            PrivTouchSlow(iLeft, iTop, iRight, iBottom);
        }
    }
    void PrivTouchSlow(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                       std::int32_t iBottom) noexcept;
    [[nodiscard]] zan_win_SIntRect PrivDeviceArea() const noexcept;

    std::unique_ptr<SImpl> mImpl;
    const zan_win_CPen* mPen = nullptr;
    const zan_win_CBrush* mBrush = nullptr;
    const zan_win_CFont* mFont = nullptr;
    std::uint32_t mTextColor = 0;
    std::uint32_t mBkColor = 0x00FFFFFFu;
    int mBkMode = 2;
    int mRop = 13;
    int mTextAlign = 0;
    int mPolyFillMode = 1;
    zan_win_SIntPoint mViewportOrg;
    zan_win_SIntPoint mCurrentPoint;
    unsigned mDirty = ~0u;
    int mAppliedRop = -1;
    bool mPainterActive = false;
    bool mPenApplied = false;
    bool mBrushApplied = false;
    zan_win_CPen mAppliedPen;
    zan_win_CBrush mAppliedBrush;
    bool mHasOutput = false;
    bool mPrinting = false;
    bool mTrackTouched = false;
};
