// Tests of the program's assertion box: caption, text, icon and buttons; Retry, Ignore and closing go on.
#include "platform/zan_InstallAssertionBox.h"

#include "framework/core/zan_ReportAssertion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SSeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Waits for the modal box, notes what it shows and presses iButton (NoButton: closes the box).
void AnswerBox(QMessageBox::StandardButton iButton, SSeenBox& oSeen) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, iButton, &oSeen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        oSeen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        timer->stop();
        timer->deleteLater();
        if (iButton == QMessageBox::NoButton)
            box->close();
        else
            box->button(iButton)->click();
    });
    timer->start(5);
}

TEST(AssertionBox, ShowsTheAssertionAndGoesOnAfterRetryIgnoreOrClose) {
    zan_InstallAssertionBox();
    const std::string text = "zan_CDequeSink @146:\nmPosition + iByteCount <= mDeque.size()";
    for (QMessageBox::StandardButton button :
         {QMessageBox::Ignore, QMessageBox::Retry, QMessageBox::NoButton}) {
        SCOPED_TRACE(button);
        SSeenBox seen;
        AnswerBox(button, seen);
        zan_ReportAssertion(text); // returns once the button is pressed
        EXPECT_EQ(seen.title.toStdString(), "Assertion Failure");
        EXPECT_EQ(seen.text.toStdString(), text);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
    }
    zan_SetAssertionReporter({});
}

} // namespace
