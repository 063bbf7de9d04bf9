// zan_mfc_CInterchangeClient: the interchange client over the toolkit's clipboard and drag data.
#pragma once

#include "framework/core/zan_CInterchangeClient.h"

#include <QStringList>
#include <QtCore/qnamespace.h>

class QMimeData;

/// A client over toolkit data (MIME types): the clipboard's current data, or the data of one drag. The
/// clipboard and a drag carry one item. `Ztxt` also takes plain text another program offers. The data
/// is read only when an item is fetched; it comes from outside, and a malformed picture throws
/// zan_XFormatError from the fetch. The clipboard's formats are asked once per turn of the event loop
/// (zan_mfc_CClipboardSnapshot), however many clients ask.
class zan_mfc_CInterchangeClient : public zan_CDragClient {
public:
    /// The clipboard client.
    zan_mfc_CInterchangeClient();
    /// The client of a drag's data (not owned; the caller keeps it alive or points the client at the
    /// next event's data); whether the drag started in this program (the drop event has a source).
    zan_mfc_CInterchangeClient(const QMimeData* iData, bool iFromThisProgram);
    ~zan_mfc_CInterchangeClient() override;

    void SetDataObject(const QMimeData* iData) noexcept { mData = iData; }

    [[nodiscard]] std::int32_t GetItemCount() const override;
    [[nodiscard]] bool HasFormat(std::uint32_t iFormatCode, std::int32_t iIndex) const override;
    [[nodiscard]] bool HasClipFormat(const std::string& iFormat, std::int32_t iIndex) const override;
    [[nodiscard]] std::int32_t GetFormatCount(std::int32_t iIndex) const override;
    [[nodiscard]] std::string GetClipFormatAt(std::int32_t iPosition, std::int32_t iIndex) const override;
    void Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem, std::uint32_t iFormatCode,
               std::int32_t iIndex) override;
    [[nodiscard]] bool IsFromThisProgram() const override;

private:
    /// The data and its formats; for the clipboard, the answer kept for this turn of the event loop.
    struct SPrivOffer {
        const QMimeData* data = nullptr;
        QStringList formats;
    };
    [[nodiscard]] SPrivOffer PrivOffer() const;

    bool mClipboard;
    const QMimeData* mData = nullptr;
    bool mFromThisProgram = false;
};

/// Notes the data this program put on the clipboard last (the toolkit cannot always tell who owns it).
void zan_mfc_NoteOwnClipboardData(QMimeData* iData);

/// The drop effect of a toolkit drop action.
[[nodiscard]] std::uint32_t zan_mfc_DropEffectOf(Qt::DropAction iAction) noexcept;
