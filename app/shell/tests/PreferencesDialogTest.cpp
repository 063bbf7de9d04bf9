// The preferences dialog opens showing the program's stored preferences.
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/windows/zo_mfc_CPreferencesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>

#include <gtest/gtest.h>

// Checks that the dialog takes both its stored values and its check boxes from the program-wide
// preferences when it is constructed, and that its window leaves room for its title. The first
// test gives the two preferences opposite values and then swaps them, so a dialog with fixed
// defaults or with the two mixed up fails in at least one round. These preferences are shared by
// the whole process, so the test reads them first and puts them back at the end.
TEST(PreferencesDialog, ADialogMadeFromThePreferencesShowsTheirCurrentValues) {
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    const bool largeFonts = preferences.UsesLargeFonts();
    const bool sound = preferences.IsSoundOn();
    preferences.SetLargeFonts(false);
    preferences.SetSoundOn(true);
    {
        const auto dialog = zo_mfc_CPreferencesDialog::ConstructFromPreferences(nullptr);
        EXPECT_EQ(dialog->parentWidget(), nullptr);
        EXPECT_EQ(dialog->GetLargeFontsValue(), 0);
        EXPECT_EQ(dialog->GetSoundOnValue(), 1);
        EXPECT_FALSE(dialog->GetLargeFontsCheck()->isChecked());
        EXPECT_TRUE(dialog->GetSoundCheck()->isChecked());
    }
    preferences.SetLargeFonts(true);
    preferences.SetSoundOn(false);
    {
        QWidget owner;
        // The owner passed here does not become the Qt parent, so Qt's parent-child ownership does
        // not tie the dialog's lifetime to it.
        const auto dialog = zo_mfc_CPreferencesDialog::ConstructFromPreferences(&owner);
        EXPECT_EQ(dialog->parentWidget(), nullptr);
        EXPECT_EQ(dialog->GetLargeFontsValue(), 1);
        EXPECT_EQ(dialog->GetSoundOnValue(), 0);
        EXPECT_TRUE(dialog->GetLargeFontsCheck()->isChecked());
        EXPECT_FALSE(dialog->GetSoundCheck()->isChecked());
        // The checks go back into the values only when the exchange saves them.
        dialog->GetSoundCheck()->setChecked(true);
        EXPECT_EQ(dialog->GetSoundOnValue(), 0);
        dialog->ExchangeData(true);
        EXPECT_EQ(dialog->GetSoundOnValue(), 1);
    }
    // A failed EXPECT does not leave the function, so this restore runs even after a failed check
    // above.
    preferences.SetLargeFonts(largeFonts);
    preferences.SetSoundOn(sound);
}

TEST(PreferencesDialog, IsWideEnoughForItsTitle) {
    const auto dialog = zo_mfc_CPreferencesDialog::ConstructFromPreferences(nullptr);
    dialog->show();
    // Handles the events that show() left pending, so that the width is read after them.
    QApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Veltra Preferences"));
    // Room for the title and the title bar's buttons, not only for the two check boxes.
    const QFontMetricsF metrics(QApplication::font());
    EXPECT_GE(dialog->width(), metrics.horizontalAdvance(dialog->windowTitle()) + 100);
    dialog->hide();
}
