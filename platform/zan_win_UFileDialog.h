// zan_win_UFileDialog: the system's open-file and save-file dialogs.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

/// One filter of the open-file dialog: its display text and its ';'-separated patterns.
struct zan_win_SFileFilter {
    std::string mText;
    std::string mPatterns;
};

/// Runs the modal open-file dialog for an existing file with the filters (the first selected) and the
/// default extension (without the dot; empty for none); the chosen path, or nothing when cancelled.
[[nodiscard]] std::optional<std::string>
zan_win_RunOpenFileDialog(QWidget* iOwner, const std::string& iTitle,
                          const std::vector<zan_win_SFileFilter>& iFilters,
                          const std::string& iDefaultExtension);

/// Runs the modal save-file dialog with the filters (the first selected), the default extension (without
/// the dot) and the proposed file name; the chosen path, or nothing when cancelled. Choosing an existing
/// file asks whether to replace it.
[[nodiscard]] std::optional<std::string>
zan_win_RunSaveFileDialog(QWidget* iOwner, const std::string& iTitle,
                          const std::vector<zan_win_SFileFilter>& iFilters,
                          const std::string& iDefaultExtension, const std::string& iProposedName);

/// Runs the modal open-file (iSave false) or save-file dialog with Qt's filter text ("Name (*.a *.b)",
/// filters apart by ";;") and the proposed path; the chosen path, or empty when cancelled. Choosing an
/// existing file to save to asks whether to replace it. Like the two above, its list reads no file to show
/// its icons and types (`zan_win_CNameOnlyIconProvider`).
[[nodiscard]] std::string zan_win_RunFileDialogWithFilterText(QWidget* iOwner, const std::string& iTitle,
                                                              const std::string& iFilterText,
                                                              const std::string& iProposedPath, bool iSave);
