// zan_CTextMetrics: the measurements of a context's current font.
#pragma once

#include "framework/core/zan_CString.h"
#include "platform/zan_win_CDeviceContext.h"

class zan_CGraphicsContext;

/// A value record of the current font's measurements in device units: zero when default-made, filled
/// from the context's selected font otherwise.
class zan_CTextMetrics {
public:
    zan_CTextMetrics() = default;
    explicit zan_CTextMetrics(const zan_CGraphicsContext& iContext);

    [[nodiscard]] bool HasHeight() const noexcept { return mMetric.height > 0; }
    [[nodiscard]] double GetHeight() const noexcept { return mMetric.height; }
    [[nodiscard]] double GetAscent() const noexcept { return mMetric.ascent; }
    [[nodiscard]] double GetDescent() const noexcept { return mMetric.descent; }
    [[nodiscard]] double GetAveCharWidth() const noexcept { return mMetric.aveCharWidth; }
    /// Height plus the external leading.
    [[nodiscard]] double GetLineHeight() const noexcept { return mMetric.height + mMetric.externalLeading; }
    /// Byte count × the average character width.
    [[nodiscard]] double EstimateWidth(const zan_CString& iText) const noexcept {
        return iText.GetLength() * GetAveCharWidth();
    }
    [[nodiscard]] const zan_win_STextMetric& GetMetric() const noexcept { return mMetric; }

private:
    zan_win_STextMetric mMetric;
};
