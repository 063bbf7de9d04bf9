// zan_win_CPen: a pen object of the drawing layer.
#pragma once

#include <cstdint>

/// A pen as the device context selects it: style (zan_win_UGdi pen styles), width in device units and
/// colour (0x00BBGGRR). A default-made pen holds no pen (as an object without a handle).
class zan_win_CPen {
public:
    zan_win_CPen() = default;
    zan_win_CPen(int iStyle, int iWidth, std::uint32_t iColor) { CreatePen(iStyle, iWidth, iColor); }

    /// Makes the pen; false (and no pen) for an unknown style.
    bool CreatePen(int iStyle, int iWidth, std::uint32_t iColor);
    void DeleteObject() noexcept { mValid = false; }
    [[nodiscard]] bool HasHandle() const noexcept { return mValid; }

    [[nodiscard]] int GetStyle() const noexcept { return mStyle; }
    [[nodiscard]] int GetWidth() const noexcept { return mWidth; }
    [[nodiscard]] std::uint32_t GetColor() const noexcept { return mColor; }

    [[nodiscard]] bool SameLook(const zan_win_CPen& iOther) const noexcept {
        return mStyle == iOther.mStyle && mWidth == iOther.mWidth && mColor == iOther.mColor;
    }

    /// The stock pens.
    static const zan_win_CPen& GetBlackPen();
    static const zan_win_CPen& GetNullPen();

private:
    int mStyle = 0;
    int mWidth = 1;
    std::uint32_t mColor = 0;
    bool mValid = false;
};
