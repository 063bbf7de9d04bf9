// zo_CAppPreferences: the program's preferences: colour, large fonts and sound.
#include "zo_CAppPreferences.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "platform/zan_USounds.h"

// Pushes preference changes out to program-wide state: the font setter resizes the shared text
// styles before it broadcasts, so that listeners find the new sizes, while the sound setter tells
// nobody.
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

void zo_CAppPreferences::SetSoundOn(bool iOn) {
    mSound = iOn;
    // Compared with the switch itself rather than with mSound, so a switch changed elsewhere is
    // still brought into line.
    if (zan_IsSoundOn() != iOn) {
        zan_SetSoundOn(iOn);
    }
}
