// zo_mfc_CPreferencesDialog: the "Veltra Preferences" dialog: large fonts and sound.
#include "zo_mfc_CPreferencesDialog.h"

#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"

#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_UDialogUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

// Carries two program preferences, large fonts and sound, into a modal dialog and back. Run gets a
// dialog from ConstructFromPreferences, which stores the preferences as 0 or 1 and has
// ExchangeData(false) set the checks from them. After OK, ExchangeData(true) refreshes the stored
// values and ApplyToPreferences writes the checks to the preferences. Nothing is written while the
// dialog is open, so Cancel has nothing to undo.
zo_mfc_CPreferencesDialog::zo_mfc_CPreferencesDialog(QWidget* iParent)
    : QDialog(iParent), mLargeFonts(new QCheckBox(QStringLiteral("Use Large Fonts"), this)),
      mSound(new QCheckBox(QStringLiteral("Turn Sound On"), this)),
      mButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(QStringLiteral("Veltra Preferences"));
    mLargeFonts->setObjectName(QStringLiteral("1000"));
    mSound->setObjectName(QStringLiteral("1001"));
    // Matches the initial 1 of mSoundOnValue, so a dialog constructed directly starts with check
    // and value in agreement.
    mSound->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLargeFonts);
    layout->addWidget(mSound);
    layout->addWidget(mButtons);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needs the title set above, because the width is worked out from windowTitle().
    setMinimumWidth(zan_win_UDialogUnits::TitledWidth(*this, windowTitle()));
}

std::unique_ptr<zo_mfc_CPreferencesDialog>
zo_mfc_CPreferencesDialog::ConstructFromPreferences(QWidget* /*iParent*/) {
    auto dialog = std::make_unique<zo_mfc_CPreferencesDialog>(nullptr);
    const zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    dialog->mLargeFontsValue = preferences.UsesLargeFonts() ? 1 : 0;
    dialog->mSoundOnValue = preferences.IsSoundOn() ? 1 : 0;
    // Must follow the two assignments; earlier it would show the member defaults, 0 and 1.
    dialog->ExchangeData(false);
    return dialog;
}

void zo_mfc_CPreferencesDialog::ExchangeData(bool iSave) {
    if (iSave) {
        mLargeFontsValue = mLargeFonts->isChecked() ? 1 : 0;
        mSoundOnValue = mSound->isChecked() ? 1 : 0;
    } else {
        mLargeFonts->setChecked(mLargeFontsValue != 0);
        mSound->setChecked(mSoundOnValue != 0);
    }
}

// Sets the checks only; the two stored values keep their old contents until ExchangeData(true).
void zo_mfc_CPreferencesDialog::LoadFromPreferences() {
    const zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    mLargeFonts->setChecked(preferences.UsesLargeFonts());
    mSound->setChecked(preferences.IsSoundOn());
}

// Reads the checks themselves, not the stored values, so it does not depend on an earlier
// ExchangeData(true).
void zo_mfc_CPreferencesDialog::ApplyToPreferences() const {
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    preferences.SetLargeFonts(mLargeFonts->isChecked());
    preferences.SetSoundOn(mSound->isChecked());
}

bool zo_mfc_CPreferencesDialog::Run(zan_HWND iOwner) {
    QWidget* owner = iOwner != nullptr ? zan_GetWindowWidget(iOwner) : nullptr;
    if (owner != nullptr) {
        owner = owner->window();
    } else {
        owner = QApplication::activeWindow();
    }
    const std::unique_ptr<zo_mfc_CPreferencesDialog> dialog = ConstructFromPreferences(owner);
    // Escape or closing the window also ends as rejected and returns false here.
    if (dialog->exec() != QDialog::Accepted) {
        return false;
    }
    dialog->ExchangeData(true);
    dialog->ApplyToPreferences();
    return true;
}
