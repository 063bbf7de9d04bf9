// zo_mfc_CPreferencesDialog: the "Veltra Preferences" dialog: large fonts and sound.
#include "zo_mfc_CPreferencesDialog.h"

#include "zo_CAppInfo.h"
#include "zo_CAppPreferences.h"

#include "platform/zan_UWindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

// Edits the large fonts and sound preferences through a modal exchange. Run is the whole path: it
// picks an owner, builds the dialog on the stack, loads the checks, waits for the user and writes
// the checks back only after OK. The check boxes are the sole working copy, so Cancel needs no
// undoing. The dialog is the Qt parent of its controls and deletes them.
zo_mfc_CPreferencesDialog::zo_mfc_CPreferencesDialog(QWidget* iParent)
    : QDialog(iParent), mLargeFonts(new QCheckBox(QStringLiteral("Use Large Fonts"), this)),
      mSound(new QCheckBox(QStringLiteral("Turn Sound On"), this)),
      mButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(QStringLiteral("Veltra Preferences"));
    mLargeFonts->setObjectName(QStringLiteral("1000"));
    mSound->setObjectName(QStringLiteral("1001"));
    // This holds only until LoadFromPreferences overwrites it; a dialog constructed without that
    // call shows sound on and large fonts off.
    mSound->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLargeFonts);
    layout->addWidget(mSound);
    layout->addWidget(mButtons);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void zo_mfc_CPreferencesDialog::LoadFromPreferences() {
    const zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    mLargeFonts->setChecked(preferences.UsesLargeFonts());
    mSound->setChecked(preferences.IsSoundOn());
}

void zo_mfc_CPreferencesDialog::ApplyToPreferences() const {
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    preferences.SetLargeFonts(mLargeFonts->isChecked());
    preferences.SetSoundOn(mSound->isChecked());
}

bool zo_mfc_CPreferencesDialog::Run(zan_HWND iOwner) {
    QWidget* owner = iOwner != nullptr ? zan_GetWindowWidget(iOwner) : nullptr;
    if (owner != nullptr) {
        // A handle may belong to a nested child widget, so the dialog is parented to the top-level
        // window around it.
        owner = owner->window();
    } else {
        // This may be null when no window of the program is active; the dialog then has no parent.
        owner = QApplication::activeWindow();
    }
    zo_mfc_CPreferencesDialog dialog(owner);
    dialog.LoadFromPreferences();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    dialog.ApplyToPreferences();
    return true;
}
