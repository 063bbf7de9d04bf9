// Timer-answered dialogs of the import tests: the file dialogs, the location prompt and the progress window.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <string>

namespace origintest {

/// Answers the next file dialog with the path (cancels it when the path is empty), from a timer that waits
/// for the dialog to open; the dialog's title goes to oTitle.
inline void AnswerFileDialog(const std::string& iPath, std::string* oTitle = nullptr) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, iPath, oTitle] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        if (oTitle != nullptr)
            *oTitle = dialog->windowTitle().toStdString();
        if (iPath.empty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(QString::fromStdString(iPath));
        // The name box holds the whole path: the dialog may not have gone to the file's folder yet (it
        // reads folders in the background), and a name alone would be taken in the folder it shows.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QString::fromStdString(iPath));
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(10);
}

/// Answers the next one-line prompt with the text; what it showed goes to oShown.
inline void AnswerPrompt(const std::string& iText, std::string* oShown = nullptr) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, iText, oShown] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        auto* edit = modal != nullptr ? modal->findChild<QLineEdit*>() : nullptr;
        if (dialog == nullptr || edit == nullptr || qobject_cast<QFileDialog*>(modal) != nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        if (oShown != nullptr)
            *oShown = edit->text().toStdString();
        edit->setText(QString::fromStdString(iText));
        dialog->accept();
    });
    timer->start(10);
}

/// Presses Cancel of the progress window once it shows, checking every iMilliseconds.
inline void CancelProgressAfter(int iMilliseconds) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible() || dialog->windowTitle() != QStringLiteral("Progress"))
                continue;
            if (auto* cancel = dialog->findChild<QPushButton*>()) {
                timer->stop();
                timer->deleteLater();
                cancel->click();
                return;
            }
        }
    });
    timer->start(iMilliseconds);
}

} // namespace origintest
