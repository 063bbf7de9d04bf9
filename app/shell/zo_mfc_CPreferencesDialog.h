// zo_mfc_CPreferencesDialog: the "Veltra Preferences" dialog: large fonts and sound.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;

/// Two check boxes, "Use Large Fonts" (control 1000) and "Turn Sound On" (1001), with OK and Cancel. The
/// checks start from the preferences; only OK gives them back.
class zo_mfc_CPreferencesDialog : public QDialog {
public:
    explicit zo_mfc_CPreferencesDialog(QWidget* iParent = nullptr);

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
};
