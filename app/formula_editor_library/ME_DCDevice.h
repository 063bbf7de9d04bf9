// ME_DCDevice.h: the library's device over the device context the application lends it.
#pragma once

#include "ME_Device.h"

class zan_win_CDeviceContext;

/// Measures and draws on a device context; without one it measures nothing (every query fails) and draws
/// nothing. Does not own the context.
class ME_DCDevice final : public ME_Device {
public:
    void SetDC(zan_win_CDeviceContext* iDC) noexcept { mDC = iDC; }
    [[nodiscard]] zan_win_CDeviceContext* GetDC() const noexcept { return mDC; }

    void SelectFont(const ME_FontEntry& iEntry) override;
    bool GetMetrics(std::int32_t& oHeight, std::int32_t& oAscent, std::int32_t& oDescent) override;
    bool GetTextWidth(std::string_view iText, std::int32_t& oWidth) override;
    bool DrawText(std::int32_t iX, std::int32_t iY, std::string_view iText) override;
    void DrawLine(std::int32_t iX0, std::int32_t iY0, std::int32_t iX1, std::int32_t iY1) override;
    void InvertRoundRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                         std::int32_t iBottom) override;
    std::uint32_t SetTextColor(std::uint32_t iColor) override;
    bool SetOpaque(bool iOpaque) override;

private:
    zan_win_CDeviceContext* mDC = nullptr;
};
