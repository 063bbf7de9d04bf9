// The program's own dialogs, opened through the menus on the X display at the desktop's default font:
// every label, button and box shows its whole text inside its rectangle, and inside the dialog.
#include "CLessonFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <X11/keysym.h>

#include <string>

namespace {

constexpr std::uint32_t kPreferences = 38922;
constexpr std::uint32_t kNumberFormat = 38935;

/// The texts of the shown modal dialog that do not fit their widget or the dialog, one a line; the
/// screen is saved under `iName` when some do not.
std::string CutTexts(const std::string& iName) {
    // The widgets are read inside OnMain, on the program's thread, and only the finished string
    // comes back to the test.
    const std::string cut = CProgramUnderTest::OnMain([] {
        std::string found;
        QWidget* dialog = QApplication::activeModalWidget();
        // A missing dialog gives a non-empty result, so the callers' comparison with "" fails
        // instead of passing with nothing checked.
        if (dialog == nullptr)
            return std::string("no dialog");
        const QRect inside = dialog->rect();
        int checked = 0;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            // Asked relative to the dialog, this skips widgets that are hidden themselves or sit
            // in a hidden parent, such as the page of an unselected tab.
            if (!widget->isVisibleTo(dialog))
                continue;
            QString text;
            bool fits = true;
            // A word-wrapped label fails this test and is no button either, so it ends in the last
            // branch and is not checked at all.
            if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap()) {
                text = label->text();
                // With this flag the mnemonic's ampersand takes no width: "&Name" is measured as
                // "Name".
                const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, text);
                // Text with a "<" is taken for markup, whose tags would be measured as if shown;
                // such a label is held only to lying inside the dialog.
                fits = text.contains(QLatin1Char('<')) || (needed.width() <= label->contentsRect().width() &&
                                                           needed.height() <= label->contentsRect().height());
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
                // The size hint covers the button's frame, icon or check mark besides its text.
                const QSize needed = button->sizeHint();
                fits = needed.width() <= button->width() && needed.height() <= button->height();
            } else {
                continue;
            }
            checked += text.isEmpty() ? 0 : 1;
            // Nested widgets have positions relative to their parents, so the rectangle is mapped
            // to the dialog's coordinates before the comparison.
            const QRect at(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
            if (!text.isEmpty() && (!fits || !inside.contains(at)))
                found += text.toStdString() + " (" + std::to_string(widget->width()) + " by " +
                         std::to_string(widget->height()) + ")\n";
        }
        return checked == 0 ? std::string("no texts") : found;
    });
    // The "no dialog" and "no texts" results save a picture too.
    if (!cut.empty())
        CProgramUnderTest::OnMain([&] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString::fromStdString("real_events_DialogTextsFit_" + iName + ".png"));
        });
    return cut;
}

class DialogTextsFit : public CLessonFixture {};

} // namespace

TEST_F(DialogTextsFit, ThePreferencesDialogShowsEveryTextWhole) {
    ASSERT_TRUE(mProgram->Choose(kPreferences));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal());
    CProgramUnderTest::Settle(300);
    // A failure here does not end the test, so the Escape below still closes the dialog.
    EXPECT_EQ(CutTexts("preferences"), "");
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return !CProgramUnderTest::HasModal(); }));
}

TEST_F(DialogTextsFit, TheNumberFormatDialogShowsEveryTextWhole) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    // The header click needs at least one imported attribute and comes before the menu command.
    mProgram->Input().Click(OnMain([&] { return HeaderPoint(ColumnOf(AttributeNames().front())); }));
    CProgramUnderTest::Settle(300);
    ASSERT_TRUE(mProgram->Choose(kNumberFormat));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal());
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(CutTexts("number_format"), "");
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return !CProgramUnderTest::HasModal(); }));
}
