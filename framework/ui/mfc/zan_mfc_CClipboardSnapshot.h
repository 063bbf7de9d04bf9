// zan_mfc_CClipboardSnapshot: the clipboard's data and formats, asked once per turn of the event loop.
#pragma once

#include <QPointer>
#include <QStringList>

class QMimeData;

/// What the toolkit's clipboard offers: its data object and the list of its formats. Another program's
/// clipboard answers each request through the window system, and an owner that does not answer holds
/// every request up for the toolkit's timeout; so the answer is kept from the first request until the
/// clipboard changes or the event loop turns, and every client of one menu update or one command shares
/// it. A copy is a value: it stays valid (its data null once deleted) after the kept answer is forgotten.
class zan_mfc_CClipboardSnapshot {
public:
    /// The kept answer, asked of the clipboard now when none is kept; empty when there is no clipboard.
    [[nodiscard]] static zan_mfc_CClipboardSnapshot Take();
    /// Drops the kept answer: the next Take asks the clipboard again.
    static void Forget() noexcept;

    /// The clipboard's data; null when it offers no format, so nothing is fetched from it.
    [[nodiscard]] const QMimeData* GetData() const noexcept;
    [[nodiscard]] const QStringList& GetFormats() const noexcept { return mFormats; }

private:
    QPointer<const QMimeData> mData;
    QStringList mFormats;
};
