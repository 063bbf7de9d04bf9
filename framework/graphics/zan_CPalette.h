// zan_CPalette: a logical colour palette, and its selection into a canvas.
#pragma once

#include <cstdint>
#include <vector>

class zan_CCanvas;

/// A palette of n entries, each (blue, green, red, reserved) as a DIB colour table holds them. On the
/// true-colour surfaces of this program a palette only keeps its entries: packed DIBs of 8 bits or fewer
/// take their colour tables from it.
class zan_CPalette {
public:
    /// Four bytes per entry (blue, green, red, reserved); throws zan_XPlatformError (87) for n below 1 or
    /// above 256.
    zan_CPalette(std::int32_t iCount, const std::uint8_t* iEntries);

    [[nodiscard]] std::int32_t GetCount() const noexcept { return static_cast<std::int32_t>(mColors.size()); }
    /// The entries as colours 0x00BBGGRR.
    [[nodiscard]] const std::vector<std::uint32_t>& GetColors() const noexcept { return mColors; }

private:
    std::vector<std::uint32_t> mColors;
};

/// Selects a palette into a canvas (as a background palette when the flag is set) and realises it; on
/// true colour there is nothing to select, and its end restores nothing.
class zan_CPaletteSelection {
public:
    zan_CPaletteSelection(zan_CCanvas& iCanvas, const zan_CPalette& iPalette, bool iBackground);
    zan_CPaletteSelection(const zan_CPaletteSelection&) = delete;
    zan_CPaletteSelection& operator=(const zan_CPaletteSelection&) = delete;

    [[nodiscard]] const zan_CPalette& GetPalette() const noexcept { return *mPalette; }
    [[nodiscard]] bool IsBackground() const noexcept { return mBackground; }

private:
    const zan_CPalette* mPalette;
    bool mBackground;
};
