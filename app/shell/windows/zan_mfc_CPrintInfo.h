// zan_mfc_CPrintInfo: cuts an area measured in screen units into a grid of printer pages.
#pragma once

#include "framework/graphics/zan_SRect.h"

#include <cstdint>

class zan_win_CDeviceContext;

/// The page grid of one print job: the area to print (in screen units of 1/96 inch) scaled to printer
/// pixels and laid from its top-left corner into columns one printable page wide and rows one page high.
/// Pages are numbered from 1 along the first row, then the next. The device metrics are set when printing
/// begins, before any page count or page rectangle is asked for.
class zan_mfc_CPrintInfo {
public:
    zan_mfc_CPrintInfo(double iContentWidth, double iContentHeight)
        : mContentWidth(iContentWidth), mContentHeight(iContentHeight) {}
    virtual ~zan_mfc_CPrintInfo() = default;

    /// Reads HORZRES, VERTRES, LOGPIXELSX and LOGPIXELSY of the printer context.
    void SetDeviceMetrics(const zan_win_CDeviceContext& iDevice);
    void SetDeviceMetrics(double iPageWidth, double iPageHeight, double iPixelsPerInchH,
                          double iPixelsPerInchV) noexcept;

    /// Printer pixels per screen unit across and down.
    [[nodiscard]] zan_SPoint GetScale() const noexcept;
    /// At least 1; 1 also when the count is not finite.
    [[nodiscard]] std::int32_t GetPagesAcross() const noexcept;
    [[nodiscard]] std::int32_t GetPagesDown() const noexcept;
    /// Pages across times pages down, held to the largest 32-bit count.
    [[nodiscard]] std::int32_t GetPageCount() const noexcept;
    /// The page's rectangle in printer pixels from the top-left corner of the scaled area; pages beyond the
    /// count continue the grid below the last row.
    [[nodiscard]] zan_SRect GetPageRect(std::int32_t iPage) const noexcept;

    [[nodiscard]] double GetContentWidth() const noexcept { return mContentWidth; }
    [[nodiscard]] double GetContentHeight() const noexcept { return mContentHeight; }

private:
    double mContentWidth;
    double mContentHeight;
    double mPageWidth = 0;
    double mPageHeight = 0;
    double mPixelsPerInchH = 96;
    double mPixelsPerInchV = 96;
};
