// zo_mfc_CPreferencesDialog: the "Veltra Preferences" dialog: large fonts and sound.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QCheckBox;
class QDialogButtonBox;

/// Two check boxes, "Use Large Fonts" (control 1000) and "Turn Sound On" (1001), with OK and Cancel. The
/// checks start from the preferences; only OK gives them back.
class zo_mfc_CPreferencesDialog : public QDialog {
public:
    explicit zo_mfc_CPreferencesDialog(QWidget* iParent = nullptr);

    /// A dialog built without a parent window, whatever parent is given, whose two values are the
    /// program's preferences (0 or 1) and whose checks show them.
    [[nodiscard]] static std::unique_ptr<zo_mfc_CPreferencesDialog>
    ConstructFromPreferences(QWidget* iParent);
    /// Moves the two values into the checks, or with iSave the checks into the values.
    void ExchangeData(bool iSave);
    [[nodiscard]] std::int32_t GetLargeFontsValue() const noexcept { return mLargeFontsValue; }
    [[nodiscard]] std::int32_t GetSoundOnValue() const noexcept { return mSoundOnValue; }

    /// The checks from the program's preferences.
    void LoadFromPreferences();
    /// Large fonts, then sound, into the program's preferences.
    void ApplyToPreferences() const;

    [[nodiscard]] QCheckBox* GetLargeFontsCheck() const noexcept { return mLargeFonts; }
    [[nodiscard]] QCheckBox* GetSoundCheck() const noexcept { return mSound; }
    [[nodiscard]] QDialogButtonBox* GetButtons() const noexcept { return mButtons; }

    /// Builds the dialog over the owner window (the active window when none), runs it modally and applies
    /// the checks when it ends with OK; answers whether it did.
    static bool Run(zan_HWND iOwner);

private:
    QCheckBox* mLargeFonts;
    QCheckBox* mSound;
    QDialogButtonBox* mButtons;
    std::int32_t mLargeFontsValue = 0;
    std::int32_t mSoundOnValue = 1;
};
