// zan_UPromptDialogs: the string-entry dialog and the alert boxes.
#include "zan_UPromptDialogs.h"

#include "zan_UWindowHelpers.h"
#include "zan_win_CNestedLoopScope.h"
#include "zan_win_CWnd.h"
#include "zan_win_UDialogUnits.h"
#include "zan_win_UMenus.h"

#include "framework/core/zan_CStringList.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// Guards the string prompt alone; the alert boxes do not look at it. The prompt's nested loop
// still delivers events, so a handler may ask for a second prompt while the first is open, and
// that request gets false.
bool sPromptOpen = false;

/// The string-entry dialog: an edit field and OK (default) and Cancel.
class StringPromptDialog : public QDialog {
public:
    StringPromptDialog(QWidget* iOwner, const zan_CString& iPrompt, const zan_CString& iText, int iLimit)
        : QDialog(iOwner) {
        setObjectName(QStringLiteral("28656"));
        setWindowTitle(zan_win_UMenus::ToQt(iPrompt.View()));
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        mEdit = new QLineEdit(this);
        mEdit->setObjectName(QStringLiteral("4096"));
        // The limit comes before the text because QLineEdit cuts text to the limit in force.
        mEdit->setMaxLength(iLimit);
        mEdit->setText(zan_win_UMenus::ToQt(iText.View()));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // Enter in the edit field presses the default button and so accepts the dialog.
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(mEdit);
        layout->addWidget(buttons);
        mEdit->setFocus();
        // Measured from the window title, so the title must be set by now.
        setMinimumWidth(PrivWidth(windowTitle()));
    }
    [[nodiscard]] zan_CString GetText() const { return zan_win_UMenus::FromQt(mEdit->text()); }

private:
    /// 257 dialog units in the dialog's font, or more when the title and the title bar's buttons need it.
    [[nodiscard]] int PrivWidth(const QString& iTitle) const {
        return std::max(zan_win_UDialogUnits::Width(*this, kWidthUnits),
                        zan_win_UDialogUnits::TitledWidth(*this, iTitle));
    }

    static constexpr int kWidthUnits = 257;
    QLineEdit* mEdit;
};

/// Runs the dialog in a nested loop. The window that was active before it is active again once it is
/// answered: a window manager may give the activation to another window, as it does past a tool window.
int PrivRunModal(QDialog& ioDialog) {
    // The nested loop can run code that deletes this window; the QPointer is then null and the
    // reactivation below is skipped.
    const QPointer<QWidget> active = QApplication::activeWindow();
    int result = QDialog::Rejected;
    {
        // The scope covers exec alone and has ended before the earlier window is activated.
        const zan_win_CNestedLoopScope loop;
        result = ioDialog.exec();
    }
    QWidget* modal = QApplication::activeModalWidget();
    // With another modal dialog still up, the window is left alone unless it is that dialog, since
    // a window blocked by a modal one could not take input anyway.
    if (active != nullptr && active->isVisible() && (modal == nullptr || modal == active) &&
        QApplication::activeWindow() != active) {
        active->activateWindow();
    }
    return result;
}

int PrivRunBox(QWidget* iOwner, QMessageBox::Icon iIcon, const zan_CString& iText, bool iOkCancel) {
    // A QWidget cannot be built without an application object, so this ends in an exception before
    // the box is constructed.
    if (QApplication::instance() == nullptr) {
        throw std::bad_alloc();
    }
    QMessageBox box(iIcon, QString(), zan_win_UMenus::ToQt(iText.View()),
                    iOkCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok, iOwner);
    box.setWindowModality(Qt::ApplicationModal);
    if (iOkCancel) {
        // Escape and closing the box then answer Cancel. A box with OK alone needs no such line:
        // Qt takes a single button as the escape button.
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return PrivRunModal(box);
}

// Copies the item out of a list object that lives only for this statement. An exception from the
// lookup passes through to the caller before any window is made.
zan_CString PrivItem(std::int32_t iList, std::int32_t iItem) {
    zan_CString text;
    zan_CStringList(iList).GetItem(iItem, text);
    return text;
}

/// The alerts' owner: the view window that owns the active window; the active widget itself when it is no
/// framework window.
QWidget* PrivActiveWindow() {
    // The fallback may itself be null, when none of the application's windows is active; the box
    // then has no owner.
    if (zan_win_CWnd* owner = zan_win_CWnd::FromHandle(zan_FindOwningViewWindow(zan_GetActiveWindow()))) {
        return owner;
    }
    return QApplication::activeWindow();
}

} // namespace

// The flag is raised before the dialog is built and lowered as soon as it is answered. The
// caller's string is written only after OK, so a refused or cancelled prompt leaves it as it was.
bool zan_RunStringPromptDialog(QWidget* iOwner, const zan_CString& iPrompt, zan_CString& ioText,
                               std::int32_t iMinimumLimit) {
    if (sPromptOpen) {
        return false;
    }
    sPromptOpen = true;
    // A string already longer than the minimum limit raises the limit: with a minimum of 31 and a
    // length of 40 the field takes 40, so the starting text is not cut.
    const int limit = std::max(iMinimumLimit, ioText.GetLength());
    StringPromptDialog dialog(iOwner, iPrompt, ioText, limit);
    dialog.setWindowModality(Qt::ApplicationModal);
    const int result = PrivRunModal(dialog);
    sPromptOpen = false;
    if (result != QDialog::Accepted) {
        return false;
    }
    ioText = dialog.GetText();
    return true;
}

bool zan_RunStringPromptDialogFromList(QWidget* iOwner, std::int32_t iList, std::int32_t iItem,
                                       zan_CString& ioText, std::int32_t iMinimumLimit) {
    // The item is read before the call begins, so a failing lookup leaves the open flag untouched.
    return zan_RunStringPromptDialog(iOwner, PrivItem(iList, iItem), ioText, iMinimumLimit);
}

void zan_AlertInfoForWindow(QWidget* iOwner, const zan_CString& iText) {
    PrivRunBox(iOwner, QMessageBox::Information, iText, false);
}

void zan_AlertInfoFromListForWindow(QWidget* iOwner, std::int32_t iList, std::int32_t iItem) {
    zan_AlertInfoForWindow(iOwner, PrivItem(iList, iItem));
}

void zan_AlertErrorForWindow(QWidget* iOwner, const zan_CString& iText) {
    PrivRunBox(iOwner, QMessageBox::Critical, iText, false);
}

void zan_AlertWarningForWindow(QWidget* iOwner, const zan_CString& iText) {
    PrivRunBox(iOwner, QMessageBox::Warning, iText, false);
}

bool zan_AlertCautionForWindow(QWidget* iOwner, const zan_CString& iText) {
    // Every answer but OK counts as a refusal.
    return PrivRunBox(iOwner, QMessageBox::Warning, iText, true) == QMessageBox::Ok;
}

bool zan_AlertCautionFromListForWindow(QWidget* iOwner, std::int32_t iList, std::int32_t iItem) {
    return zan_AlertCautionForWindow(iOwner, PrivItem(iList, iItem));
}

void zan_AlertInfo(const zan_CString& iText) {
    // The owner is looked up before the box exists; once shown, the box would be the active window
    // itself.
    zan_AlertInfoForWindow(PrivActiveWindow(), iText);
}

void zan_AlertInfoFromList(std::int32_t iList, std::int32_t iItem) {
    zan_AlertInfoFromListForWindow(PrivActiveWindow(), iList, iItem);
}

bool zan_AlertCaution(const zan_CString& iText) {
    return zan_AlertCautionForWindow(PrivActiveWindow(), iText);
}

bool zan_AlertCautionFromList(std::int32_t iList, std::int32_t iItem) {
    return zan_AlertCautionFromListForWindow(PrivActiveWindow(), iList, iItem);
}

void zan_AlertError(const zan_CString& iText) {
    zan_AlertErrorForWindow(PrivActiveWindow(), iText);
}

void zan_AlertWarning(const zan_CString& iText) {
    zan_AlertWarningForWindow(PrivActiveWindow(), iText);
}
