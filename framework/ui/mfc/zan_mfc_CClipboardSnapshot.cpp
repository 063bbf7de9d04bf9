// zan_mfc_CClipboardSnapshot: the clipboard's data and formats, asked once per turn of the event loop.
#include "zan_mfc_CClipboardSnapshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

namespace {

std::optional<zan_mfc_CClipboardSnapshot>& PrivKept() {
    static std::optional<zan_mfc_CClipboardSnapshot> sKept;
    return sKept;
}

/// Forgets the kept answer whenever the clipboard changes (ours or another program's).
void PrivWatch(QClipboard& ioClipboard) {
    static QPointer<QClipboard> sWatched;
    if (sWatched == &ioClipboard)
        return;
    sWatched = &ioClipboard;
    zan_mfc_CClipboardSnapshot::Forget();
    QObject::connect(&ioClipboard, &QClipboard::changed, &ioClipboard, [](QClipboard::Mode iMode) {
        if (iMode == QClipboard::Clipboard)
            zan_mfc_CClipboardSnapshot::Forget();
    });
}

} // namespace

zan_mfc_CClipboardSnapshot zan_mfc_CClipboardSnapshot::Take() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return {};
    PrivWatch(*clipboard);
    std::optional<zan_mfc_CClipboardSnapshot>& kept = PrivKept();
    if (!kept) {
        zan_mfc_CClipboardSnapshot snapshot;
        snapshot.mData = clipboard->mimeData();
        if (snapshot.mData != nullptr)
            snapshot.mFormats = snapshot.mData->formats();
        kept = std::move(snapshot);
        // Kept for this turn of the event loop only: another program may take the clipboard unnoticed.
        QMetaObject::invokeMethod(
            clipboard, [] { Forget(); }, Qt::QueuedConnection);
    }
    return *kept;
}

void zan_mfc_CClipboardSnapshot::Forget() noexcept {
    PrivKept().reset();
}

const QMimeData* zan_mfc_CClipboardSnapshot::GetData() const noexcept {
    return mFormats.isEmpty() ? nullptr : mData.data();
}
