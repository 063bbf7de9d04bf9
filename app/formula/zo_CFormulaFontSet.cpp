// The point sizes from which the formula editor library makes the fonts it draws with.
#include "zo_CFormulaFontSet.h"

#include "ME_VeltraInterface.h"

zo_CFormulaFontSet::zo_CFormulaFontSet(std::int32_t iS0, std::int32_t iS1, std::int32_t iS2, std::int32_t iS3,
                                       std::int32_t iS4)
    : mSizes{iS0, iS1, iS2, iS3, iS4} {
    ME_VeltraInterface::Install();
}

zo_CFormulaFontSet::~zo_CFormulaFontSet() {
    if (ME_VeltraInterface::GetCurrentFontSet() == this)
        (void)ME_VeltraInterface::SetCurrentFontSet(nullptr);
}

ME_FontEntry* zo_CFormulaFontSet::GetFonts() {
    if (!mFonts) {
        // The table exists before the library fills it: the library asks for it again through the client.
        mFonts = std::make_unique<ME_FontEntry[]>(ME_kFontTableLength);
        ME_InstallFonts(this);
    }
    return mFonts.get();
}

void zo_CFormulaFontSet::GetSizes(std::int32_t oSizes[5]) const {
    for (int i = 0; i < 5; ++i)
        oSizes[i] = mSizes[i];
}

zo_CFormulaFontSet& zo_CFormulaFontSet::GetNormal() {
    static zo_CFormulaFontSet sNormal(10, 8, 7, 6, 5);
    return sNormal;
}

zo_CFormulaFontSet& zo_CFormulaFontSet::GetLarge() {
    static zo_CFormulaFontSet sLarge(18, 14, 12, 10, 9);
    return sLarge;
}
