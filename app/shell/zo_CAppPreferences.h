// zo_CAppPreferences: the program's preferences: colour, large fonts and sound.
#pragma once

#include "zan_CAppPreferences.h"

/// Colour (always on), large fonts (off) and sound (on). Not stored: every run starts with the defaults.
class zo_CAppPreferences : public zan_CAppPreferences {
public:
    static constexpr double kLargeTextSize = 18.0;
    static constexpr double kNormalTextSize = 14.0;

    zo_CAppPreferences() = default;
    ~zo_CAppPreferences() override;

    [[nodiscard]] bool UsesColor() const noexcept { return mColor; }
    [[nodiscard]] bool UsesLargeFonts() const noexcept { return mLargeFonts; }
    [[nodiscard]] bool IsSoundOn() const noexcept { return mSound; }

    /// On a change only: the default and standard text styles take size 18 (on) or 14 (off), then `apch`
    /// is broadcast (the point-symbol cache listens for it).
    void SetLargeFonts(bool iOn);
    /// Stores the value and sets the program-wide sound switch to it; no notification.
    void SetSoundOn(bool iOn);

private:
    bool mColor = true;
    bool mLargeFonts = false;
    bool mSound = true;
};
