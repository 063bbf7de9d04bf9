// ME_Device.h: what the library measures and draws with, behind one small interface.
#pragma once

#include <cstdint>
#include <string_view>

struct ME_FontEntry;

/// The measuring and drawing the library needs of its device: the lent device context in the program
/// (ME_DCDevice), fake metrics in tests. Lengths are 16.16 pixels, positions whole device pixels already
/// clamped to 16 bits; texts are UTF-8 in the selected font.
class ME_Device {
public:
    virtual ~ME_Device() = default;

    /// Makes the entry's font the one measured and drawn with.
    virtual void SelectFont(const ME_FontEntry& iEntry) = 0;
    /// The selected font's height, ascent and descent; false when the device cannot tell.
    virtual bool GetMetrics(std::int32_t& oHeight, std::int32_t& oAscent, std::int32_t& oDescent) = 0;
    /// The advance width of the text; false when the device cannot tell.
    virtual bool GetTextWidth(std::string_view iText, std::int32_t& oWidth) = 0;
    /// Draws the text with its baseline starting at the point; false when nothing could be drawn.
    virtual bool DrawText(std::int32_t iX, std::int32_t iY, std::string_view iText) = 0;
    /// A one-pixel line from the first point to the second (which is left out).
    virtual void DrawLine(std::int32_t iX0, std::int32_t iY0, std::int32_t iX1, std::int32_t iY1) = 0;
    /// Inverts the pixels of the rectangle with corners rounded by a 10 × 10 ellipse.
    virtual void InvertRoundRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                 std::int32_t iBottom) = 0;
    /// Sets the text colour (0x00BBGGRR); returns the previous one.
    virtual std::uint32_t SetTextColor(std::uint32_t iColor) = 0;
    /// Opaque (true) or transparent text background; returns whether it was opaque.
    virtual bool SetOpaque(bool iOpaque) = 0;
};

/// Installs a device that replaces the lent device context (tests); null goes back to the device context.
/// Returns the one installed before.
ME_Device* ME_SetDevice(ME_Device* iDevice);
/// The installed device, else the one over the lent device context.
[[nodiscard]] ME_Device& ME_GetDevice();
