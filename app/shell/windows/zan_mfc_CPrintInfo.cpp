// zan_mfc_CPrintInfo: cuts an area measured in screen units into a grid of printer pages.
#include "zan_mfc_CPrintInfo.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <cmath>
#include <limits>

namespace {

// Scales a content size to printer pixels, divides it by the page size and rounds up, once across
// and once down. At 600 pixels per inch the scale is 6.25, so a width of 1000 becomes 6250 pixels
// and takes two pages of 4800. Counts are worked out anew at each call from the stored metrics, so
// these must be set first; with the initial page size of zero the quotient is not finite and the
// count is 1.
std::int32_t PagesFor(double iContent, double iScale, double iPage) {
    const double q = iContent * iScale / iPage;
    if (!std::isfinite(q))
        return 1;
    const double n = std::ceil(q);
    // Checked before the cast, because converting a double that does not fit the integer is
    // undefined.
    if (n > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    // Empty or negative content still gives one page, which also keeps GetPageRect from dividing
    // by zero.
    return n >= 1.0 ? static_cast<std::int32_t>(n) : 1;
}

} // namespace

void zan_mfc_CPrintInfo::SetDeviceMetrics(const zan_win_CDeviceContext& iDevice) {
    namespace G = zan_win_UGdi;
    SetDeviceMetrics(iDevice.GetDeviceCaps(G::kHorzRes), iDevice.GetDeviceCaps(G::kVertRes),
                     iDevice.GetDeviceCaps(G::kLogPixelsX), iDevice.GetDeviceCaps(G::kLogPixelsY));
}

void zan_mfc_CPrintInfo::SetDeviceMetrics(double iPageWidth, double iPageHeight, double iPixelsPerInchH,
                                          double iPixelsPerInchV) noexcept {
    mPageWidth = iPageWidth;
    mPageHeight = iPageHeight;
    mPixelsPerInchH = iPixelsPerInchH;
    mPixelsPerInchV = iPixelsPerInchV;
}

zan_SPoint zan_mfc_CPrintInfo::GetScale() const noexcept {
    // This is 1/96: a printer with 96 pixels per inch gets a scale of 1.
    constexpr double kPerScreenUnit = 0.010416666666666666;
    return {mPixelsPerInchH * kPerScreenUnit, mPixelsPerInchV * kPerScreenUnit};
}

std::int32_t zan_mfc_CPrintInfo::GetPagesAcross() const noexcept {
    return PagesFor(mContentWidth, GetScale().h, mPageWidth);
}

std::int32_t zan_mfc_CPrintInfo::GetPagesDown() const noexcept {
    return PagesFor(mContentHeight, GetScale().v, mPageHeight);
}

std::int32_t zan_mfc_CPrintInfo::GetPageCount() const noexcept {
    // Widened before multiplying: 50000 by 50000 pages is 2.5 billion, more than 32 bits can hold
    // with a sign.
    const std::int64_t count = std::int64_t{GetPagesAcross()} * GetPagesDown();
    return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : static_cast<std::int32_t>(count);
}

zan_SRect zan_mfc_CPrintInfo::GetPageRect(std::int32_t iPage) const noexcept {
    const std::int32_t across = GetPagesAcross();
    // Pages count from 1, so 1 is taken off first. With three pages across, page 5 gives 4 % 3 = 1
    // and 4 / 3 = 1: second column, second row.
    const std::int32_t column = (iPage - 1) % across;
    const std::int32_t row = (iPage - 1) / across;
    const double left = column * mPageWidth;
    const double top = row * mPageHeight;
    return {left, top, left + mPageWidth, top + mPageHeight};
}
