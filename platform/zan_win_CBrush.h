// zan_win_CBrush: a brush object of the drawing layer.
#pragma once

#include <array>
#include <cstdint>

/// A brush as the device context selects it: solid (one colour), null (paints nothing) or an 8×8 pattern
/// whose rows (top to bottom, most significant bit leftmost) show 0 bits in the foreground and 1 bits in
/// the background colour, both fixed when the brush is made. Default-made, it holds no brush.
class zan_win_CBrush {
public:
    zan_win_CBrush() = default;

    bool CreateSolidBrush(std::uint32_t iColor);
    bool CreateNullBrush();
    bool CreatePatternBrush(const std::array<std::uint8_t, 8>& iRows, std::uint32_t iForeground,
                            std::uint32_t iBackground);
    void DeleteObject() noexcept { mValid = false; }
    [[nodiscard]] bool HasHandle() const noexcept { return mValid; }

    [[nodiscard]] int GetStyle() const noexcept { return mStyle; }
    [[nodiscard]] std::uint32_t GetColor() const noexcept { return mColor; }
    [[nodiscard]] std::uint32_t GetBackground() const noexcept { return mBackground; }
    [[nodiscard]] const std::array<std::uint8_t, 8>& GetRows() const noexcept { return mRows; }

    [[nodiscard]] bool SameLook(const zan_win_CBrush& iOther) const noexcept {
        return mStyle == iOther.mStyle && mColor == iOther.mColor &&
               (mStyle != 3 || (mBackground == iOther.mBackground && mRows == iOther.mRows));
    }

    /// The stock brushes.
    static const zan_win_CBrush& GetWhiteBrush();
    static const zan_win_CBrush& GetBlackBrush();
    static const zan_win_CBrush& GetNullBrush();

private:
    int mStyle = 0;
    std::uint32_t mColor = 0;
    std::uint32_t mBackground = 0;
    std::array<std::uint8_t, 8> mRows{};
    bool mValid = false;
};
