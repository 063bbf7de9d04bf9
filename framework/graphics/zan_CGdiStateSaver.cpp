// zan_CGdiStateSaver: selects the pen, brush and font a drawing needs and puts the previous ones back.
#include "zan_CGdiStateSaver.h"

#include "zan_CGraphicsContext.h"
#include "zan_UGeometry.h"
#include "zan_UPatterns.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <cmath>

// Turns fill, pen and text styles plus the paint mode bits into a pen, brush and font, and keeps
// them selected in the context's device while the saver lives. The pen and brush steps record a
// previous value only when they change it, the font step only when a font was made. The destructor
// puts back what was recorded; null and -1 mark nothing to restore. The pen step must run before
// the brush step, because it sets the background colour that a pattern brush reads from the
// device. Nested savers must end in reverse order, since each holds plain pointers to the objects
// selected before it.
zan_CGdiStateSaver::zan_CGdiStateSaver(zan_CGraphicsContext& iContext, const zan_SFillStyle& iFill,
                                       const zan_SPenStyle& iPen, std::int32_t iPaintMode)
    : mContext(&iContext), mDevice(iContext.GetDevice()) {
    PrivSelectPen(iFill, iPen, iPaintMode);
    PrivSelectBrush(iFill, iPen, iPaintMode);
}

zan_CGdiStateSaver::zan_CGdiStateSaver(zan_CGraphicsContext& iContext, const zan_STextStyle& iTextStyle)
    : mContext(&iContext), mDevice(iContext.GetDevice()) {
    PrivSelectFont(iTextStyle);
}

zan_CGdiStateSaver::zan_CGdiStateSaver(zan_CGraphicsContext& iContext, const zan_SFillStyle& iFill,
                                       const zan_SPenStyle& iPen, const zan_STextStyle& iTextStyle,
                                       std::int32_t iPaintMode)
    : mContext(&iContext), mDevice(iContext.GetDevice()) {
    PrivSelectPen(iFill, iPen, iPaintMode);
    PrivSelectBrush(iFill, iPen, iPaintMode);
    PrivSelectFont(iTextStyle);
}

zan_CGdiStateSaver::~zan_CGdiStateSaver() {
    PrivRestoreFont();
    PrivRestoreBrush();
    PrivRestorePen();
    zan_win_CDeviceContext* device = mDevice;
    if (device != nullptr) {
        // The 64-bit field keeps the marker -1 apart from every unsigned 32-bit colour, so black
        // (0) is put back like the others.
        if (mPreviousBkColor != -1) {
            device->SetBkColor(static_cast<std::uint32_t>(mPreviousBkColor));
        }
        if (mPreviousTextColor != -1) {
            device->SetTextColor(static_cast<std::uint32_t>(mPreviousTextColor));
        }
        if (mPreviousRop != -1) {
            device->SetROP2(mPreviousRop);
        }
        if (mPreviousBkMode != -1) {
            device->SetBkMode(mPreviousBkMode);
        }
    }
    // The saver's own pen, brush and font end with it; none is selected any more.
}

// oBkMode is written only when the result is not -1, so callers set it beforehand and look at the
// result first.
int zan_CGdiStateSaver::PrivRopFor(std::int32_t iFillMode, int& oBkMode) noexcept {
    switch (iFillMode) {
    case zan_kFillOpaque:
    case zan_kFillOpaquePenColor:
        oBkMode = zan_win_UGdi::kOpaque;
        return zan_win_UGdi::kR2CopyPen;
    case zan_kFillTransparent:
        oBkMode = zan_win_UGdi::kTransparent;
        return zan_win_UGdi::kR2CopyPen;
    case zan_kFillInverting:
        oBkMode = zan_win_UGdi::kOpaque;
        // The result is NOT (ink XOR screen): black ink inverts the screen, white leaves it, and
        // drawing the same shape twice brings the old pixels back.
        return zan_win_UGdi::kR2NotXorPen;
    default:
        return -1; // the device's own mode stays
    }
}

bool zan_CGdiStateSaver::IsSolidFill(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                                     std::int32_t iPaintMode, std::uint32_t& oColor) noexcept {
    // The fill bit alone selects the null pen, and no pattern a solid brush of the fill's foreground.
    int bkMode = -1;
    // These tests mirror the choices in PrivSelectPen and PrivSelectBrush and must change with
    // them. Paint mode 2 with pattern 0 and an opaque fill passes; paint mode 3 fails because of
    // the outline. A fill mode that yields -1 fails too, as the device's own raster operation is
    // then unknown here. oColor stays untouched on false.
    if ((iPaintMode & zan_kPaintFrame) != 0 || (iPaintMode & zan_kPaintFill) == 0 || iPen.mPattern != 0 ||
        PrivRopFor(iFill.mMode, bkMode) != zan_win_UGdi::kR2CopyPen) {
        return false;
    }
    oColor = iFill.mForeground.GetValue() & 0x00FFFFFFu;
    return true;
}

void zan_CGdiStateSaver::PrivSelectPen(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                                       std::int32_t iPaintMode) {
    zan_win_CDeviceContext* device = mDevice;
    if (device == nullptr) {
        return;
    }
    const bool frame = (iPaintMode & zan_kPaintFrame) != 0;
    const bool fill = (iPaintMode & zan_kPaintFill) != 0;
    // The pen's own colour counts only when framing and filling together (mode 3). A frame alone
    // (mode 1) is drawn in the fill's foreground.
    const zan_SColor color = frame && fill ? iPen.mColor : iFill.mForeground;

    int bkMode = -1;
    const int rop = PrivRopFor(iFill.mMode, bkMode);
    // A mode, colour, pen or brush that the device holds already is left as it is, and so not put back.
    if (rop != -1) {
        if (device->GetROP2() != rop) {
            mPreviousRop = device->SetROP2(rop);
        }
        if (device->GetBkMode() != bkMode) {
            mPreviousBkMode = device->SetBkMode(bkMode);
        }
    }

    // Without the frame bit the null pen suppresses the outline. From width 2 up the dash is
    // ignored, since GDI's simple dashed pens work only at width 1 or less, and the inside-frame
    // style keeps a thick line within the shape's bounds. So dash 2 is dotted at width 1 but
    // unbroken at width 3.
    int style = zan_win_UGdi::kPenSolid;
    if (!frame) {
        style = zan_win_UGdi::kPenNull;
    } else if (iPen.mWidth >= 2) {
        style = zan_win_UGdi::kPenInsideFrame;
    } else {
        switch (iPen.mDash) {
        case 1:
            style = zan_win_UGdi::kPenDash;
            break;
        case 2:
            style = zan_win_UGdi::kPenDot;
            break;
        case 3:
            style = zan_win_UGdi::kPenDashDot;
            break;
        case 4:
            style = zan_win_UGdi::kPenDashDotDot;
            break;
        default:
            style = zan_win_UGdi::kPenSolid;
            break;
        }
    }
    mPen.CreatePen(style, iPen.mWidth, color.GetValue());
    if (!device->GetCurrentPen()->SameLook(mPen)) {
        mPreviousPen = device->SelectPen(&mPen);
    }

    // Set for every paint mode, not just for fills: in opaque mode GDI also paints the gaps of
    // dashed lines and the cells behind text with it. The top byte is masked off so that the
    // comparison sees colour bits alone.
    const std::uint32_t background = iFill.mBackground.GetValue() & 0x00FFFFFFu;
    if (device->GetBkColor() != background) {
        mPreviousBkColor = device->SetBkColor(background);
    }
    // Text drawn under this saver takes the same colour as the pen, so it too follows the frame
    // and fill rule above.
    const std::uint32_t text = color.GetValue() & 0x00FFFFFFu;
    if (device->GetTextColor() != text) {
        mPreviousTextColor = device->SetTextColor(text);
    }
}

void zan_CGdiStateSaver::PrivSelectBrush(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                                         std::int32_t iPaintMode) {
    zan_win_CDeviceContext* device = mDevice;
    if (device == nullptr) {
        return;
    }
    if ((iPaintMode & zan_kPaintFill) == 0) {
        // The null brush leaves the inside of a shape unpainted, where the brush already in the
        // device would fill it.
        const zan_win_CBrush& none = zan_win_CBrush::GetNullBrush();
        if (!device->GetCurrentBrush()->SameLook(none)) {
            mPreviousBrush = device->SelectBrush(&none);
        }
        return;
    }
    // The pattern comes from the pen style, while its colours come from the fill style.
    if (iPen.mPattern == 0) {
        mBrush.CreateSolidBrush(iFill.mForeground.GetValue());
    } else {
        // Pattern k is bitmap 4095 + k; any other pattern value loads nothing and leaves no brush.
        const std::int32_t resource = iPen.mPattern >= 1 && iPen.mPattern <= 7 ? 4095 + iPen.mPattern : 0;
        // Pattern 1 asks for bitmap 4096 and pattern 7 for 4102; each is eight rows of one byte.
        std::array<std::uint8_t, 8> rows{};
        if (zan_LoadPatternBitmap(resource, rows)) {
            // The foreground is the fill's, the background the device's background colour.
            mBrush.CreatePatternBrush(rows, iFill.mForeground.GetValue(), device->GetBkColor());
        }
    }
    if (!device->GetCurrentBrush()->SameLook(mBrush)) {
        mPreviousBrush = device->SelectBrush(&mBrush);
    }
}

void zan_CGdiStateSaver::PrivSelectFont(const zan_STextStyle& iTextStyle) {
    zan_win_CDeviceContext* device = mDevice;
    if (device == nullptr) {
        return;
    }
    // An empty font object has to exist first, as zan_CreateFontForStyle fills the one it is
    // given.
    mFont.emplace();
    // If no font could be made, the device keeps its font and mPreviousFont stays null, so the
    // destructor selects nothing back. Unlike pen and brush, a new font is selected without a
    // comparison.
    if (zan_CreateFontForStyle(*mContext, iTextStyle, *mFont)) {
        mPreviousFont = device->SelectFont(&*mFont);
    }
}

// A recorded font implies a device, so mDevice needs no test here. When the previous font can't be
// selected, the system font takes its place, so that mFont is not still selected when it is
// destroyed.
void zan_CGdiStateSaver::PrivRestoreFont() {
    if (mPreviousFont != nullptr) {
        if (mDevice->SelectFont(mPreviousFont) == nullptr) {
            mDevice->SelectFont(&zan_win_CFont::GetSystemFont());
        }
    }
}

// Same scheme as the font, with the black stock brush as the fallback.
void zan_CGdiStateSaver::PrivRestoreBrush() {
    if (mPreviousBrush != nullptr) {
        if (mDevice->SelectBrush(mPreviousBrush) == nullptr) {
            mDevice->SelectBrush(&zan_win_CBrush::GetBlackBrush());
        }
    }
}

// Same scheme again, with the black stock pen as the fallback.
void zan_CGdiStateSaver::PrivRestorePen() {
    if (mPreviousPen != nullptr) {
        if (mDevice->SelectPen(mPreviousPen) == nullptr) {
            mDevice->SelectPen(&zan_win_CPen::GetBlackPen());
        }
    }
}

bool zan_CreateFontForStyle(const zan_CGraphicsContext& iContext, const zan_STextStyle& iTextStyle,
                            zan_win_CFont& ioFont) {
    // Scaling 1.0 yields the bare vertical scale. At scale 2 a size of 12 gives height 24; when
    // printing, 12 × 2 × 0.8 = 19.2 is cut to 19.
    double base = iContext.ScaleV(1.0);
    if (iContext.GetCanvas().IsPrinting()) {
        base *= 0.8;
    }
    zan_win_SLogFont logFont;
    logFont.height = zan_TruncToInt32(base * iTextStyle.mSize);
    // GDI counts angles in tenths of a degree: 22.25 degrees gives 222.5, rounded to 222.
    // Escapement and orientation get the same value, as GDI's default graphics mode expects.
    const int escapement = zan_TruncToInt32(std::nearbyint(10.0 * iTextStyle.mAngle));
    logFont.escapement = escapement;
    logFont.orientation = escapement;
    logFont.weight = iTextStyle.IsBold() ? zan_win_UGdi::kWeightBold : zan_win_UGdi::kWeightNormal;
    logFont.italic = iTextStyle.IsItalic();
    logFont.underline = iTextStyle.IsUnderline();
    logFont.strikeOut = iTextStyle.IsStrikeOut();
    logFont.faceName = iTextStyle.mFontName.ToStdString();
    // The object may hold an earlier font, which is let go before the new one is made.
    ioFont.DeleteObject();
    return ioFont.CreateFontIndirect(logFont);
}
