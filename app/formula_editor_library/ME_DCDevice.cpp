// ME_DCDevice.cpp: the library's device over the device context the application lends it.
#include "ME_DCDevice.h"

#include "ME_Fonts.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <cmath>
#include <limits>

namespace {

std::int32_t PrivToFixed(double iPixels) {
    const double fixed = std::floor(iPixels * 65536.0 + 0.5);
    if (!(fixed < static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        return std::numeric_limits<std::int32_t>::max();
    return fixed > 0 ? static_cast<std::int32_t>(fixed) : 0;
}

} // namespace

void ME_DCDevice::SelectFont(const ME_FontEntry& iEntry) {
    // Selecting the font the context holds already would only make it hand the font to its painter again.
    if (mDC && mDC->GetCurrentFont() != &iEntry.font)
        (void)mDC->SelectFont(&iEntry.font);
}

bool ME_DCDevice::GetMetrics(std::int32_t& oHeight, std::int32_t& oAscent, std::int32_t& oDescent) {
    if (!mDC || !mDC->GetCurrentFont())
        return false;
    zan_win_STextMetric metric;
    mDC->GetTextMetrics(metric);
    if (metric.height <= 0)
        return false;
    oHeight = metric.height * 65536;
    oAscent = metric.ascent * 65536;
    oDescent = metric.descent * 65536;
    return true;
}

bool ME_DCDevice::GetTextWidth(std::string_view iText, std::int32_t& oWidth) {
    if (!mDC || !mDC->GetCurrentFont())
        return false;
    double width = 0.0;
    double height = 0.0;
    mDC->GetTextExtent(iText, width, height);
    if (height <= 0.0)
        return false;
    oWidth = PrivToFixed(width);
    return true;
}

bool ME_DCDevice::DrawText(std::int32_t iX, std::int32_t iY, std::string_view iText) {
    if (!mDC || !mDC->GetCurrentFont())
        return false;
    // Drawn on the baseline at the point whatever alignment the lender set; the library keeps the pen.
    const int alignment = mDC->SetTextAlign(zan_win_UGdi::kTextAlignBaseline);
    const bool drawn = mDC->TextOut(iX, iY, iText);
    (void)mDC->SetTextAlign(alignment);
    return drawn;
}

void ME_DCDevice::DrawLine(std::int32_t iX0, std::int32_t iY0, std::int32_t iX1, std::int32_t iY1) {
    if (!mDC)
        return;
    mDC->MoveTo(iX0, iY0);
    mDC->LineTo(iX1, iY1);
}

void ME_DCDevice::InvertRoundRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                  std::int32_t iBottom) {
    if (!mDC || iRight <= iLeft || iBottom <= iTop)
        return;
    const int rop = mDC->SetROP2(zan_win_UGdi::kR2Not);
    const zan_win_CPen* pen = mDC->SelectPen(&zan_win_CPen::GetNullPen());
    const zan_win_CBrush* brush = mDC->SelectBrush(&zan_win_CBrush::GetBlackBrush());
    // Without a pen the shape fills one pixel less to the right and bottom.
    mDC->RoundRect(iLeft, iTop, iRight + 1, iBottom + 1, 10, 10);
    if (brush)
        (void)mDC->SelectBrush(brush);
    if (pen)
        (void)mDC->SelectPen(pen);
    (void)mDC->SetROP2(rop);
}

std::uint32_t ME_DCDevice::SetTextColor(std::uint32_t iColor) {
    return mDC ? mDC->SetTextColor(iColor) : 0;
}

bool ME_DCDevice::SetOpaque(bool iOpaque) {
    if (!mDC)
        return false;
    return mDC->SetBkMode(iOpaque ? zan_win_UGdi::kOpaque : zan_win_UGdi::kTransparent) ==
           zan_win_UGdi::kOpaque;
}
