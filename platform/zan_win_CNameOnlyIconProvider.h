// zan_win_CNameOnlyIconProvider: file dialog icons and types chosen without reading the files.
#pragma once

#include <QFileIconProvider>

/// The icons and type names of a file dialog's list, taken from whether an entry is a folder and from its
/// name's extension. Qt's own provider reads the first bytes of every file it lists to tell its type, on
/// the program's thread, and some system files (/proc/kmsg) never answer that read.
class zan_win_CNameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    [[nodiscard]] QIcon icon(const QFileInfo& iInfo) const override;
    [[nodiscard]] QString type(const QFileInfo& iInfo) const override;
};
