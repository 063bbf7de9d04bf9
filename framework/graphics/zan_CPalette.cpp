// zan_CPalette: a logical colour palette, and its selection into a canvas.
#include "zan_CPalette.h"

#include "framework/core/zan_XPlatformError.h"

// Packs four-byte palette entries into 32-bit colours once the count and pointer have passed the
// check, while a selection merely points at its palette, which must outlive it.
zan_CPalette::zan_CPalette(std::int32_t iCount, const std::uint8_t* iEntries) {
    if (iCount < 1 || iCount > 256 || iEntries == nullptr) {
        throw zan_XPlatformError(87);
    }
    mColors.reserve(static_cast<std::size_t>(iCount));
    for (std::int32_t i = 0; i < iCount; ++i) {
        const std::uint8_t* entry = iEntries + 4 * i;
        // Red ends up in the low byte and the reserved byte is dropped: the hex bytes 10 20 30 00
        // become 0x00102030.
        mColors.push_back(static_cast<std::uint32_t>(entry[2]) | (static_cast<std::uint32_t>(entry[1]) << 8) |
                          (static_cast<std::uint32_t>(entry[0]) << 16));
    }
}

zan_CPaletteSelection::zan_CPaletteSelection(zan_CCanvas& /*iCanvas*/, const zan_CPalette& iPalette,
                                             bool iBackground)
    : mPalette(&iPalette), mBackground(iBackground) {}
