// zan_win_UFileDialog: the system's open-file and save-file dialogs.
#include "zan_win_UFileDialog.h"

#include "zan_win_CNameOnlyIconProvider.h"
#include "zan_win_CNestedLoopScope.h"
#include "zan_win_UMenus.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

/// Lists the dialog's files without reading them, makes it an open or a save dialog, proposes the name and
/// runs it; the chosen path, or none when cancelled.
std::optional<std::string> PrivExecFileDialog(QFileDialog& ioDialog, bool iSave,
                                              const std::string& iProposedName) {
    static zan_win_CNameOnlyIconProvider sProvider;
    ioDialog.setIconProvider(&sProvider);
    ioDialog.setFileMode(iSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    ioDialog.setAcceptMode(iSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!iProposedName.empty()) {
        ioDialog.selectFile(zan_win_UMenus::ToQt(iProposedName));
    }
    int result = QDialog::Rejected;
    {
        const zan_win_CNestedLoopScope loop;
        result = ioDialog.exec();
    }
    if (result != QDialog::Accepted || ioDialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QByteArray path = ioDialog.selectedFiles().front().toUtf8();
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}

std::optional<std::string> PrivRunFileDialog(QWidget* iOwner, const std::string& iTitle,
                                             const std::vector<zan_win_SFileFilter>& iFilters,
                                             const std::string& iDefaultExtension, bool iSave,
                                             const std::string& iProposedName) {
    QFileDialog dialog(iOwner, zan_win_UMenus::ToQt(iTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The dialog matches names without regard to case (its model lacks QDir::CaseSensitive), so a pattern
    // that differs from an earlier one only in case is shown once.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters;
    for (const zan_win_SFileFilter& filter : iFilters) {
        // Qt separates the patterns of one filter with blanks.
        QStringList patterns;
        for (const QString& pattern :
             zan_win_UMenus::ToQt(filter.mPatterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!patterns.contains(pattern, Qt::CaseInsensitive))
                patterns << pattern;
        }
        // A label that already ends in its patterns ("All Files (*.*)") shows the real ones instead; other
        // parentheses become brackets, as Qt would read them as patterns.
        QString label = zan_win_UMenus::ToQt(filter.mText);
        if (label.endsWith(QLatin1Char(')')) && label.lastIndexOf(QLatin1Char('(')) >= 0)
            label = label.left(label.lastIndexOf(QLatin1Char('('))).trimmed();
        filters
            << label.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']')) +
                   QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    if (!iDefaultExtension.empty()) {
        dialog.setDefaultSuffix(zan_win_UMenus::ToQt(iDefaultExtension));
    }
    return PrivExecFileDialog(dialog, iSave, iProposedName);
}

} // namespace

std::optional<std::string> zan_win_RunOpenFileDialog(QWidget* iOwner, const std::string& iTitle,
                                                     const std::vector<zan_win_SFileFilter>& iFilters,
                                                     const std::string& iDefaultExtension) {
    return PrivRunFileDialog(iOwner, iTitle, iFilters, iDefaultExtension, false, std::string());
}

std::optional<std::string> zan_win_RunSaveFileDialog(QWidget* iOwner, const std::string& iTitle,
                                                     const std::vector<zan_win_SFileFilter>& iFilters,
                                                     const std::string& iDefaultExtension,
                                                     const std::string& iProposedName) {
    return PrivRunFileDialog(iOwner, iTitle, iFilters, iDefaultExtension, true, iProposedName);
}

std::string zan_win_RunFileDialogWithFilterText(QWidget* iOwner, const std::string& iTitle,
                                                const std::string& iFilterText,
                                                const std::string& iProposedPath, bool iSave) {
    QFileDialog dialog(iOwner, zan_win_UMenus::ToQt(iTitle), QString(), zan_win_UMenus::ToQt(iFilterText));
    return PrivExecFileDialog(dialog, iSave, iProposedPath).value_or(std::string());
}
