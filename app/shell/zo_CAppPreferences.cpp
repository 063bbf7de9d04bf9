// zo_CAppPreferences: the program's preferences: colour, large fonts and sound.
#include "zo_CAppPreferences.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"

zo_CAppPreferences::~zo_CAppPreferences() = default;

void zo_CAppPreferences::SetLargeFonts(bool iOn) {
    if (iOn == mLargeFonts)
        return;
    mLargeFonts = iOn;
    const double size = iOn ? kLargeTextSize : kNormalTextSize;
    zan_GetDefaultTextStyles().SetSize(size);
    auto& standard = zan_GetStandardTextStyles();
    standard[0].SetSize(size);
    standard[2].SetSize(size);
    BroadcastCode(kChangedCode);
}
