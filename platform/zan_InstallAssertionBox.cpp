// The program's assertion report: the "Assertion Failure" message box.
#include "zan_InstallAssertionBox.h"

#include "framework/core/zan_ReportAssertion.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {

bool PrivIsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::atoi(line.c_str() + 10) != 0;
    }
    return false;
}

[[noreturn]] void PrivAbort(std::string_view iText) {
    std::fprintf(stderr, "Assertion Failure\n%.*s\n", static_cast<int>(iText.size()), iText.data());
    std::fflush(stderr);
    std::abort();
}

void PrivShowAssertionBox(std::string_view iText) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        PrivAbort(iText);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Assertion Failure"),
                    QString::fromUtf8(iText.data(), static_cast<qsizetype>(iText.size())),
                    QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
    box.setWindowModality(Qt::ApplicationModal);
    // Closing the box must not end the program and lose unsaved work: it counts as Ignore.
    box.setEscapeButton(QMessageBox::Ignore);
    switch (box.exec()) {
    case QMessageBox::Retry:
        // A debug break only where a debugger can take it; otherwise Retry goes on like Ignore.
        if (PrivIsDebuggerAttached())
            std::raise(SIGTRAP);
        return;
    case QMessageBox::Ignore:
        return;
    default:
        PrivAbort(iText);
    }
}

} // namespace

void zan_InstallAssertionBox() {
    zan_SetAssertionReporter(&PrivShowAssertionBox);
}
