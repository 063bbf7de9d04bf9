// The point sizes from which the formula editor library makes the fonts it draws with.
#pragma once

#include "app/formula_editor_library/ME_Fonts.h"

#include <cstdint>
#include <memory>

/**
 * Five point sizes s0..s4, largest first, and the library's font table made from them on first use
 * (ME_InstallFonts). Making a set installs the editor library's client, which answers the set's table and
 * sizes. Two sets serve the whole run: the normal one (10, 8, 7, 6, 5) and the large one (18, 14, 12, 10,
 * 9), used when the plain text style is not at its normal size.
 */
class zo_CFormulaFontSet {
public:
    zo_CFormulaFontSet(std::int32_t iS0, std::int32_t iS1, std::int32_t iS2, std::int32_t iS3,
                       std::int32_t iS4);
    zo_CFormulaFontSet(const zo_CFormulaFontSet&) = delete;
    zo_CFormulaFontSet& operator=(const zo_CFormulaFontSet&) = delete;
    ~zo_CFormulaFontSet();

    /** The eight-entry font table; the fonts are made at the first call. */
    [[nodiscard]] ME_FontEntry* GetFonts();
    void GetSizes(std::int32_t oSizes[5]) const;

    [[nodiscard]] static zo_CFormulaFontSet& GetNormal();
    [[nodiscard]] static zo_CFormulaFontSet& GetLarge();

private:
    std::int32_t mSizes[5];
    std::unique_ptr<ME_FontEntry[]> mFonts;
};
