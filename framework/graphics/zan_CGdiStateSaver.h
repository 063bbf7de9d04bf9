// zan_CGdiStateSaver: selects the pen, brush and font a drawing needs and puts the previous ones back.
#pragma once

#include "zan_SFillStyle.h"
#include "zan_SPenStyle.h"
#include "zan_STextStyle.h"

#include "platform/zan_win_CBrush.h"
#include "platform/zan_win_CFont.h"
#include "platform/zan_win_CPen.h"

#include <cstdint>
#include <optional>

class zan_CGraphicsContext;
class zan_win_CDeviceContext;

/// Paint mode bits: frame (outline with the pen) and fill (inside with the brush).
inline constexpr std::int32_t zan_kPaintFrame = 1;
inline constexpr std::int32_t zan_kPaintFill = 2;

/// Scope object of one drawing operation: builds the pen, brush and font from the style records and the
/// paint mode, selects them into the context's device with the colours and modes that go with them, and
/// at its end selects back exactly what was there before and deletes what it made. What the device holds
/// already (a pen or brush that draws the same, an equal colour or mode) it leaves as it is. Savers nest.
class zan_CGdiStateSaver {
public:
    /// Pen and brush.
    zan_CGdiStateSaver(zan_CGraphicsContext& iContext, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                       std::int32_t iPaintMode);
    /// Font only (text measuring and simple text drawing).
    zan_CGdiStateSaver(zan_CGraphicsContext& iContext, const zan_STextStyle& iTextStyle);
    /// Pen, brush and font (text in boxes).
    zan_CGdiStateSaver(zan_CGraphicsContext& iContext, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                       const zan_STextStyle& iTextStyle, std::int32_t iPaintMode);
    zan_CGdiStateSaver(const zan_CGdiStateSaver&) = delete;
    zan_CGdiStateSaver& operator=(const zan_CGdiStateSaver&) = delete;
    ~zan_CGdiStateSaver();

    /// Whether a saver of the fill, pen and paint mode selects the null pen and a solid brush in copy
    /// mode, and the brush's colour (0x00BBGGRR): what it draws then is that colour alone.
    [[nodiscard]] static bool IsSolidFill(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                                          std::int32_t iPaintMode, std::uint32_t& oColor) noexcept;

private:
    /// The binary raster operation and background mode of the fill mode; -1 (and no mode) for one that
    /// keeps the device's.
    static int PrivRopFor(std::int32_t iFillMode, int& oBkMode) noexcept;
    void PrivSelectPen(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen, std::int32_t iPaintMode);
    void PrivSelectBrush(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen, std::int32_t iPaintMode);
    void PrivSelectFont(const zan_STextStyle& iTextStyle);
    void PrivRestoreFont();
    void PrivRestoreBrush();
    void PrivRestorePen();

    zan_CGraphicsContext* mContext;
    zan_win_CDeviceContext* mDevice;
    zan_win_CPen mPen;
    zan_win_CBrush mBrush;
    std::optional<zan_win_CFont> mFont; // made only by the savers that select a font
    const zan_win_CPen* mPreviousPen = nullptr;
    const zan_win_CBrush* mPreviousBrush = nullptr;
    const zan_win_CFont* mPreviousFont = nullptr;
    std::int64_t mPreviousBkColor = -1;
    std::int64_t mPreviousTextColor = -1;
    std::int32_t mPreviousRop = -1;
    std::int32_t mPreviousBkMode = -1;
};

/// Fills the font object from the text style for the context: cell height = trunc(size × the context's
/// vertical scale, × 0.8 when printing), escapement = 10 × angle rounded half to even; true when a font
/// was made.
bool zan_CreateFontForStyle(const zan_CGraphicsContext& iContext, const zan_STextStyle& iTextStyle,
                            zan_win_CFont& ioFont);
