// zan_win_CNameOnlyIconProvider: file dialog icons and types chosen without reading the files.
#include "zan_win_CNameOnlyIconProvider.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon zan_win_CNameOnlyIconProvider::icon(const QFileInfo& iInfo) const {
    if (iInfo.isRoot())
        return icon(Drive);
    return icon(iInfo.isDir() ? Folder : File);
}

QString zan_win_CNameOnlyIconProvider::type(const QFileInfo& iInfo) const {
    // Qt's own answer for anything but a file (a folder, a drive) reads nothing.
    if (!iInfo.isFile())
        return QFileIconProvider::type(iInfo);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(iInfo, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
