// Tests of the progress dialog, the string-entry dialog and the alerts, driven without blocking.
#include "platform/zan_CProgressDialog.h"
#include "platform/zan_CWinProgressHelper.h"
#include "platform/zan_UPromptDialogs.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CCommandEvent.h"
#include "platform/zan_win_CWnd.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XPlatformError.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

zan_CString S(const char* iText) {
    return zan_CString(iText);
}

/// Runs the action on the modal dialog as soon as it is open.
void OnNextModal(std::function<void(QWidget*)> iAction) {
    // The timer fires in the event loop the modal call runs, so OnNextModal must be called before
    // that call. The action has to close the dialog, or the call under test does not return.
    // Actions may capture the test's locals by reference, since those locals outlive the blocking
    // call.
    QTimer::singleShot(0, [iAction] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        iAction(modal);
    });
}

// sendEvent delivers the press before it returns, and no release follows. That is enough for the
// dialogs here, because QDialog acts on Escape and Return at the press.
void PressKey(QWidget* iWidget, int iKey) {
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier);
    QCoreApplication::sendEvent(iWidget, &press);
}

class StopCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // Counts stops alone, so that another notification from the same sender cannot hide a
        // missing or doubled stop.
        if (ioNotification.GetCode() == zan_kProgressStopCode) {
            ++mStops;
        }
    }
    int mStops = 0;
};

// Finds the label by its object name, the control's number as text. Both pointers are used
// unchecked, so the dialog must be shown: before Show the window handle is null.
QString StatusOf(const zan_CProgressDialog& iDialog) {
    return iDialog.GetWindowHandle()->findChild<QLabel*>(QStringLiteral("4100"))->text();
}

TEST(ProgressDialog, StartsReadyAndDoesNothingWithoutItsWindow) {
    zan_CProgressDialog progress;
    EXPECT_EQ(progress.GetWindowHandle(), nullptr);
    // Without a window these calls answer 0 and store nothing. The step of 5 and the range 0 to 5
    // set here are gone after Show, where the maximum is 100 and the step is 10.
    EXPECT_EQ(progress.StepIt(), 0);
    EXPECT_EQ(progress.SetStep(5), 0);
    EXPECT_EQ(progress.OffsetPosition(3), 0);
    progress.SetRange(0, 5);
    progress.PumpMessages();
    // The status text lives in the helper and can be read before there is a label. Show then puts
    // it into the window.
    EXPECT_EQ(progress.GetHelper().GetStatusText(), S("Ready"));

    progress.Show();
    ASSERT_NE(progress.GetWindowHandle(), nullptr);
    EXPECT_EQ(progress.GetWindowHandle()->windowTitle(), QStringLiteral("Progress"));
    EXPECT_EQ(StatusOf(progress), QStringLiteral("Ready"));
    QProgressBar* bar = progress.GetHelper().GetProgressControl();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    // StepIt and OffsetPosition answer the position before the move. Two steps of 10 answer 0 and
    // 10 and leave the bar at 20.
    EXPECT_EQ(progress.StepIt(), 0);
    EXPECT_EQ(progress.StepIt(), 10);
    EXPECT_EQ(bar->value(), 20);
    // SetStep answers the step it replaces, 10, and moves nothing. The offset of 5 then answers 20
    // and brings the bar to 25, whatever the step is.
    EXPECT_EQ(progress.SetStep(25), 10);
    EXPECT_EQ(progress.OffsetPosition(5), 20);
    EXPECT_EQ(bar->value(), 25);

    // The range keeps its full value.
    progress.SetRange(0, 70000);
    // 70000 does not fit in 16 bits; cut to them it would read 4464.
    EXPECT_EQ(bar->maximum(), 70000);
    progress.SetStatusText(S("Receiving Response"));
    EXPECT_EQ(StatusOf(progress), QStringLiteral("Receiving Response"));
    progress.SetTitle(S("Downloading"));
    EXPECT_EQ(progress.GetWindowHandle()->windowTitle(), QStringLiteral("Downloading"));
}

// Runs the same stop by key and by mouse, since the two reach the dialog by different routes: the
// key goes to the dialog widget, the click to its native window.
TEST(ProgressDialog, EscapeOrCancelStopsOnceAndTheOtherWindowsWait) {
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Cancel" : "Escape");
        zan_CProgressDialog progress;
        StopCounter counter;
        counter.ListenTo(&progress, zan_kProgressStopCode);
        progress.Show();

        QWidget document;
        // Queued ahead of the dialog's own input, so a pump that took events simply in order would
        // deliver this command first.
        zan_PostCommand(&document, 38976);
        bool documentClicked = false;
        QObject::connect(new QPushButton(&document), &QPushButton::clicked, [&] { documentClicked = true; });
        QCoreApplication::postEvent(document.findChild<QPushButton*>(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        if (byButton) {
            // A click as the system delivers it: to the dialog's native window first.
            auto* cancel = progress.GetWindowHandle()->findChild<QPushButton*>(QStringLiteral("2"));
            // The QWindow behind the dialog is a different object from the QDialog. The pump has
            // to let events for both through, or a real click on Cancel would never arrive.
            QWindow* native = progress.GetWindowHandle()->windowHandle();
            ASSERT_NE(native, nullptr);
            // The native window takes positions in the dialog's coordinates, so the centre of the
            // button is mapped up from the button's own.
            const QPointF at = cancel->mapTo(progress.GetWindowHandle(), QPointF(cancel->rect().center()));
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // Qt reports the buttons held after the event: the left one on the press, none on
                // the release.
                const Qt::MouseButtons held =
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                // postEvent takes ownership of the event, which is why it is made with new and not
                // deleted here.
                QCoreApplication::postEvent(native, new QMouseEvent(type, at, at, native->mapToGlobal(at),
                                                                    Qt::LeftButton, held, Qt::NoModifier));
            }
        } else {
            QCoreApplication::postEvent(progress.GetWindowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
        progress.PumpMessages();
        // One pump carries the input through to the listener and takes the window down. The handle
        // is null again, as it was before Show.
        EXPECT_EQ(counter.mStops, 1);
        EXPECT_EQ(progress.GetWindowHandle(), nullptr);
        EXPECT_FALSE(documentClicked);
        // The document's command was held back during the pump and is queued again after it.
        EXPECT_TRUE(zan_win_CCommandEvent::HasPending(&document));
        // A second pump must not report the stop again, and stepping answers 0 as it does for a
        // dialog that was never shown.
        progress.PumpMessages();
        EXPECT_EQ(counter.mStops, 1);
        EXPECT_EQ(progress.StepIt(), 0);
        // Delivers what is queued for the document alone, after which its command no longer counts
        // as pending.
        QCoreApplication::sendPostedEvents(&document);
        EXPECT_FALSE(zan_win_CCommandEvent::HasPending(&document));
    }
}

TEST(ProgressDialog, ACancelThatReachesTheWindowAfterItsDialogWentDoesNothing) {
    // A click held back during a long run is delivered once the run has let go of its dialog, before the
    // window's deferred deletion.
    QPointer<QDialog> window;
    // QPointer turns null when its object is deleted, so the test can tell a window that still
    // exists from one that is gone.
    QPointer<QPushButton> cancel;
    {
        zan_CProgressDialog progress;
        progress.Show();
        window = progress.GetWindowHandle();
        cancel = window->findChild<QPushButton*>(QStringLiteral("2"));
        ASSERT_NE(cancel, nullptr);
    }
    // The dialog object has been destroyed at this point, but its window and button have not. The
    // click and the reject below therefore run with no zan_CProgressDialog behind them and must
    // not call into it.
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    window->reject();
    // Asks for deferred deletions by type, with nullptr standing for all receivers. Only now does
    // the window go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
}

TEST(ProgressDialog, StepsPaintTheBarAtTheNextEventPassAndKeepItCloseToThePosition) {
    zan_CProgressDialog progress;
    progress.Show();
    QProgressBar* bar = progress.GetHelper().GetProgressControl();
    ASSERT_NE(bar, nullptr);
    (void)progress.SetStep(50);
    // Lets the paints that Show caused happen before the filter is installed, so that they are not
    // counted as paints of the step.
    QCoreApplication::processEvents();
    // Counts paint events and returns false, so the bar still receives them and paints as usual.
    struct CPaints : QObject {
        int mCount = 0;
        bool eventFilter(QObject*, QEvent* iEvent) override {
            mCount += iEvent->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } paints;
    bar->installEventFilter(&paints);
    // The step of 50 changes the value at once but paints nothing by itself. The paint comes with
    // the event pass below, at least one, as the platform may paint more than once.
    EXPECT_EQ(progress.StepIt(), 0);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(paints.mCount, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(paints.mCount, 1);
    bar->removeEventFilter(&paints);

    // Small steps: the positions answered are exact; the bar stays within a 16th of the range and
    // shows either end exactly.
    progress.SetRange(0, 1000);
    (void)progress.SetStep(1);
    (void)progress.OffsetPosition(-1000);
    // In a range of 0 to 1000 an offset of -1000 lands at or below the minimum and is held at 0,
    // so the loop starts from a known position.
    EXPECT_EQ(bar->value(), 0);
    for (int i = 0; i < 1000; ++i) {
        // Step i answers i and leaves the position at i + 1. The assertions stop the test at the
        // first miss instead of reporting up to a thousand.
        ASSERT_EQ(progress.StepIt(), i);
        // The integer division gives 62, the furthest the bar may be from the true position.
        ASSERT_LE(std::abs(bar->value() - (i + 1)), 1000 / 16) << i;
    }
    EXPECT_EQ(bar->value(), 1000);
    // A step taken at the maximum wraps: it answers 1000 and leaves 0, from which the offset of 3
    // starts.
    EXPECT_EQ(progress.StepIt(), 1000);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(progress.OffsetPosition(3), 0);
    EXPECT_EQ(bar->value(), 3);
}

TEST(ProgressDialog, IsOwnedByTheWindowItKeepsWaitingSoThatItStaysOverIt) {
    // Activation can arrive some event passes after the request, so this waits up to 50 passes. It
    // does not report failure; the caller checks which window is active.
    const auto activate = [](QWidget& ioWindow) {
        ioWindow.activateWindow();
        for (int i = 0; i < 50 && QApplication::activeWindow() != &ioWindow; ++i)
            QCoreApplication::processEvents();
    };
    QWidget main;
    main.show();
    QWidget palette;
    palette.setWindowFlags(Qt::Tool);
    // The palette has no QWidget parent; its tie to the main window comes from this call.
    zan_SetWindowOwner(palette, &main);
    palette.show();
    QDialog prompt(&main);
    prompt.show();
    // Shown only for its own case: a shown window the platform may activate once the prompt hides.
    QWidget other;
    // Each case shows and activates a window, may hide it again so that no active window is left
    // to own the dialog, and names the window expected as owner.
    struct Case {
        const char* what;
        QWidget* active;
        bool hideActive;
        QWidget* owner;
    };
    const Case cases[] = {
        {"a window owned by the main window is active", &palette, false, &palette},
        {"the main window is active", &main, false, &main},
        // The prompt that starts a download has just closed.
        {"a dialog of the main window closed", &prompt, true, &main},
        {"no shown window is active", &other, true, &main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.active->show();
        activate(*c.active);
        ASSERT_EQ(QApplication::activeWindow(), c.active);
        // Hidden before the dialog exists, so Show has to choose an owner without it. In both such
        // cases the choice falls on the main window.
        if (c.hideActive)
            c.active->hide();
        zan_CProgressDialog progress;
        progress.Show();
        const QWindow* native = progress.GetWindowHandle()->windowHandle();
        ASSERT_NE(native, nullptr);
        // The transient parent is what keeps one top-level window above another, and it links
        // native windows, so those are compared rather than widgets.
        EXPECT_EQ(native->transientParent(), c.owner->windowHandle());
    }
}

TEST(ProgressDialog, IsWideEnoughForItsTitleAndStatusText) {
    const QFontMetricsF metrics(QApplication::font());
    // The mean width of the 52 letters is the horizontal base of dialog units, and one unit is a
    // quarter of it. At 8 pixels a letter, 243 units come to 486 pixels.
    const double averageCharWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52.0;
    struct Case {
        const char* title;
        const char* status;
    };
    // The cases go from texts that fit the basic width to a title, and then a status, that force
    // the window to grow.
    const Case cases[] = {
        {"Progress", "Ready"},
        {"Collecting Measures", "Ready"},
        {"Collecting Measures", "Importing Cases into Collection..."},
        {"Re-running the Simulation of a Collection with a Long Name", "Receiving Response"},
        {"Progress", "Importing Cases into Collection... from a location with a name longer than the window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.status);
        zan_CProgressDialog progress;
        progress.Show();
        // Lays the window out with its first texts, so the widths checked below show that it grows
        // when the texts change later.
        QCoreApplication::processEvents();
        // Texts set once the window shows, as the operations do.
        progress.SetTitle(S(c.title));
        progress.SetStatusText(S(c.status));
        QCoreApplication::processEvents();
        const QDialog* window = progress.GetWindowHandle();
        const QLabel* status = window->findChild<QLabel*>(QStringLiteral("4100"));
        EXPECT_GE(window->width(), static_cast<int>(243 * averageCharWidth / 4));
        // Room for the title and the title bar's buttons.
        EXPECT_GE(window->width(), metrics.horizontalAdvance(QString::fromUtf8(c.title)) + 100);
        // Measured in the label's own font, which need not be the application's.
        EXPECT_GE(status->width(),
                  QFontMetricsF(status->font()).horizontalAdvance(QString::fromUtf8(c.status)));
        // The status line takes the room the width adds, not Cancel.
        const QPushButton* cancel = window->findChild<QPushButton*>(QStringLiteral("2"));
        // Cancel stays at its preferred width however wide the window becomes.
        EXPECT_EQ(cancel->width(), cancel->sizeHint().width());
    }
}

TEST(StringPrompt, OkTakesTheFieldAndCancelKeepsTheString) {
    struct Case {
        const char* initial;
        int minimum;
        const char* typed; // null: Cancel
        bool result;
        const char* after;
        int limit;
    };
    // Seven characters over the minimum of 63: the field's limit rises to 70, so a long name is
    // shown whole. The cases keep pointers into this string, so it must outlive them.
    const std::string seventy(70, 'x');
    const Case cases[] = {
        {"Old", 63, "New Name", true, "New Name", 63},
        {"Old", 63, "", true, "", 63},
        {"Old", 63, nullptr, false, "Old", 63},
        {seventy.c_str(), 63, nullptr, false, seventy.c_str(), 70},
        {"", 63, nullptr, false, "", 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        zan_CString text(c.initial);
        int limit = 0;
        QString title;
        QString shown;
        // The dialog is open only while the prompt call blocks, so its state is copied out here
        // and compared after the call returns.
        OnNextModal([&](QWidget* iDialog) {
            auto* edit = iDialog->findChild<QLineEdit*>(QStringLiteral("4096"));
            limit = edit->maxLength();
            title = iDialog->windowTitle();
            shown = edit->text();
            if (c.typed == nullptr) {
                PressKey(iDialog, Qt::Key_Escape);
            } else {
                edit->setText(QString::fromUtf8(c.typed));
                // Accepting takes the field's text even when it is empty, as the second case
                // shows. The string is replaced on this path and left alone after Escape.
                static_cast<QDialog*>(iDialog)->accept();
            }
        });
        EXPECT_EQ(zan_RunStringPromptDialog(nullptr, S("Rename Collection"), text, c.minimum), c.result);
        EXPECT_EQ(text, S(c.after));
        EXPECT_EQ(limit, c.limit);
        EXPECT_EQ(title, QStringLiteral("Rename Collection"));
        EXPECT_EQ(shown, QString::fromUtf8(c.initial));
    }

    zan_CString text("kept");
    // No action is queued for a dialog, because the call has to throw instead of opening one, and
    // the string keeps its value.
    EXPECT_THROW(zan_RunStringPromptDialogFromList(nullptr, 4095, 15, text, 10), zan_XPlatformError);
    EXPECT_EQ(text, S("kept"));
}

TEST(StringPrompt, IsTwoHundredFiftySevenDialogUnitsWideAndWideEnoughForItsTitle) {
    const QFontMetricsF metrics(QApplication::font());
    // The same dialog unit measure as for the progress dialog: at 8 pixels a letter, 257 units
    // come to 514 pixels.
    const double averageCharWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52.0;
    for (const char* title :
         {"Rename Collection", "Enter Internet Location of Data to Import", "Veltra Preferences"}) {
        SCOPED_TRACE(title);
        int width = 0;
        OnNextModal([&](QWidget* iDialog) {
            // Read while the dialog is open, when it has the size it is shown with.
            width = iDialog->width();
            PressKey(iDialog, Qt::Key_Escape);
        });
        zan_CString text("x");
        EXPECT_FALSE(zan_RunStringPromptDialog(nullptr, S(title), text, 63));
        EXPECT_GE(width, static_cast<int>(257 * averageCharWidth / 4));
        // Room for the title and the title bar's buttons.
        EXPECT_GE(width, metrics.horizontalAdvance(QString::fromUtf8(title)) + 100);
    }
}

TEST(Alerts, AreApplicationModalWithoutATitleAndCautionAnswersTheButton) {
    // Starts with a text so that the empty title found afterwards shows that the action ran and
    // read it.
    QString title("unset");
    Qt::WindowModality modality = Qt::NonModal;
    QString message;
    OnNextModal([&](QWidget* iBox) {
        title = iBox->windowTitle();
        modality = iBox->windowModality();
        message = static_cast<QMessageBox*>(iBox)->text();
        PressKey(iBox, Qt::Key_Escape);
    });
    EXPECT_FALSE(zan_AlertCautionForWindow(nullptr, S("Really?")));
    EXPECT_EQ(title, QString());
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(message, QStringLiteral("Really?"));

    // Ok is the answer that makes a caution return true; the Escape above made it return false.
    OnNextModal([](QWidget* iBox) { static_cast<QMessageBox*>(iBox)->button(QMessageBox::Ok)->click(); });
    EXPECT_TRUE(zan_AlertCautionFromListForWindow(nullptr, 129, 0));

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    OnNextModal([&](QWidget* iBox) {
        icon = static_cast<QMessageBox*>(iBox)->icon();
        message = static_cast<QMessageBox*>(iBox)->text();
        // Return presses the default button, which closes the box.
        PressKey(iBox, Qt::Key_Return);
    });
    zan_AlertError(S("Failed"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    QMessageBox::StandardButtons buttons;
    OnNextModal([&](QWidget* iBox) {
        icon = static_cast<QMessageBox*>(iBox)->icon();
        buttons = static_cast<QMessageBox*>(iBox)->standardButtons();
        PressKey(iBox, Qt::Key_Return);
    });
    zan_AlertWarning(S("Incomplete"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    OnNextModal([&](QWidget* iBox) {
        icon = static_cast<QMessageBox*>(iBox)->icon();
        message = static_cast<QMessageBox*>(iBox)->text();
        PressKey(iBox, Qt::Key_Escape);
    });
    zan_AlertInfoFromList(129, 1);
    EXPECT_EQ(icon, QMessageBox::Information);
    // The ampersand comes through as part of the message and is not taken as a shortcut mark.
    EXPECT_EQ(message, QStringLiteral("&Redo Cut Text"));
}

TEST(Alerts, AreOwnedByTheViewWindowThatOwnsTheActiveWindow) {
    // Overrides the one question that marks a window as a view window, so the search for an owner
    // can stop at it.
    struct ViewWindow : zan_win_CWnd {
        bool IsViewWindow() const override { return true; }
    } view;
    view.show();
    // A palette window owned by the view window is the active one.
    auto* palette = new zan_win_CWnd(&view);
    // The Tool flag makes the palette a window of its own while the view stays its parent, and
    // that parent link is what leads from the active window to the view.
    palette->setWindowFlags(Qt::Tool);
    palette->show();
    palette->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != palette; ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), palette);

    // Starts as the palette, the wrong answer here, so the check cannot pass unless the action
    // ran. For the second alert it starts as the view for the same reason.
    QWidget* owner = palette;
    OnNextModal([&](QWidget* iBox) {
        owner = iBox->parentWidget();
        PressKey(iBox, Qt::Key_Escape);
    });
    zan_AlertInfo(S("Owned"));
    EXPECT_EQ(owner, &view);

    // A window that no view window owns owns the alert itself.
    palette->setParent(nullptr, Qt::Window);
    // setParent hides the widget, so it has to be shown and activated again before it can be the
    // active window.
    palette->show();
    palette->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != palette; ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), palette);
    OnNextModal([&](QWidget* iBox) {
        owner = iBox->parentWidget();
        PressKey(iBox, Qt::Key_Escape);
    });
    EXPECT_FALSE(zan_AlertCautionFromList(129, 0));
    EXPECT_EQ(owner, palette);
    // With no parent left, nothing else deletes the palette.
    delete palette;
}

TEST(Alerts, GiveTheActivationBackToTheWindowActiveBeforeThem) {
    const auto activate = [](QWidget& ioWindow) {
        ioWindow.activateWindow();
        for (int i = 0; i < 50 && QApplication::activeWindow() != &ioWindow; ++i) {
            QCoreApplication::processEvents();
        }
    };
    zan_win_CWnd main;
    main.show();
    auto* palette = new zan_win_CWnd(&main);
    palette->setWindowFlags(Qt::Tool);
    palette->show();
    activate(*palette);
    ASSERT_EQ(QApplication::activeWindow(), palette);

    // As the box goes, the activation goes to the main window, as a window manager may give it past a
    // tool window; the alert and the prompt each give it back to the palette.
    const auto answerToMain = [&](QWidget* iBox) {
        QObject::connect(static_cast<QDialog*>(iBox), &QDialog::finished, [&] { main.activateWindow(); });
        PressKey(iBox, Qt::Key_Escape);
    };
    OnNextModal(answerToMain);
    zan_AlertInfoForWindow(palette, S("Refused"));
    // Runs all 50 passes instead of stopping once the palette is active, since the main window's
    // activation may still be on its way and would be missed.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeWindow(), palette);

    // Puts the palette in front again, so the prompt is tested from the same start as the alert
    // whatever the first part left.
    activate(*palette);
    OnNextModal(answerToMain);
    zan_CString text("x");
    EXPECT_FALSE(zan_RunStringPromptDialog(palette, S("Name"), text, 63));
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeWindow(), palette);
    delete palette;
}

} // namespace
