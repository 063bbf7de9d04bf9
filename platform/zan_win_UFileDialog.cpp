// zan_win_UFileDialog: the system's open-file dialog.
#include "zan_win_UFileDialog.h"

#include "zan_win_CNestedLoopScope.h"
#include "zan_win_UMenus.h"

#include <QFileDialog>
#include <QStringList>

namespace {

std::optional<std::string> PrivRunFileDialog(QWidget* iOwner, const std::string& iTitle,
                                             const std::vector<zan_win_SFileFilter>& iFilters,
                                             const std::string& iDefaultExtension, bool iSave,
                                             const std::string& iProposedName) {
    QFileDialog dialog(iOwner, zan_win_UMenus::ToQt(iTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(iSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(iSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    QStringList filters;
    for (const zan_win_SFileFilter& filter : iFilters) {
        // Qt separates the patterns of one filter with blanks.
        QString patterns = zan_win_UMenus::ToQt(filter.mPatterns);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << zan_win_UMenus::ToQt(filter.mText)
                           .replace(QLatin1Char('('), QLatin1Char('['))
                           .replace(QLatin1Char(')'), QLatin1Char(']')) +
                       QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    if (!iDefaultExtension.empty()) {
        dialog.setDefaultSuffix(zan_win_UMenus::ToQt(iDefaultExtension));
    }
    if (!iProposedName.empty()) {
        dialog.selectFile(zan_win_UMenus::ToQt(iProposedName));
    }
    int result = QDialog::Rejected;
    {
        const zan_win_CNestedLoopScope loop;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QByteArray path = dialog.selectedFiles().front().toUtf8();
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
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
