// zan_mfc_CInterchangeClient: the interchange client over the toolkit's clipboard and drag data.
#include "zan_mfc_CInterchangeClient.h"

#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/zan_CPictureFormatData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace {

QPointer<QMimeData>& PrivOwnClipboardData() {
    static QPointer<QMimeData> sData;
    return sData;
}

QString PrivFormat(std::uint32_t iCode) {
    return QString::fromStdString(zan_FourCCToClipFormat(iCode));
}

} // namespace

zan_mfc_CInterchangeClient::zan_mfc_CInterchangeClient() : mClipboard(true) {}

zan_mfc_CInterchangeClient::zan_mfc_CInterchangeClient(const QMimeData* iData, bool iFromThisProgram)
    : mClipboard(false), mData(iData), mFromThisProgram(iFromThisProgram) {}

zan_mfc_CInterchangeClient::~zan_mfc_CInterchangeClient() = default;

const QMimeData* zan_mfc_CInterchangeClient::PrivData() const {
    if (!mClipboard)
        return mData;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->mimeData() : nullptr;
}

std::int32_t zan_mfc_CInterchangeClient::GetItemCount() const {
    return GetFormatCount(0) > 0 ? 1 : 0;
}

bool zan_mfc_CInterchangeClient::HasFormat(std::uint32_t iFormatCode, std::int32_t iIndex) const {
    const QMimeData* data = PrivData();
    if (iFormatCode == zan_kTextFormat && data != nullptr && data->hasText())
        return true;
    return zan_CDragClient::HasFormat(iFormatCode, iIndex);
}

bool zan_mfc_CInterchangeClient::HasClipFormat(const std::string& iFormat, std::int32_t /*iIndex*/) const {
    const QMimeData* data = PrivData();
    return data != nullptr && data->hasFormat(QString::fromStdString(iFormat));
}

std::int32_t zan_mfc_CInterchangeClient::GetFormatCount(std::int32_t /*iIndex*/) const {
    const QMimeData* data = PrivData();
    return data != nullptr ? static_cast<std::int32_t>(data->formats().size()) : 0;
}

std::string zan_mfc_CInterchangeClient::GetClipFormatAt(std::int32_t iPosition,
                                                        std::int32_t /*iIndex*/) const {
    const QMimeData* data = PrivData();
    if (data == nullptr)
        return {};
    const QStringList formats = data->formats();
    return iPosition >= 0 && iPosition < formats.size() ? formats[iPosition].toStdString() : std::string();
}

void zan_mfc_CInterchangeClient::Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem,
                                       std::uint32_t iFormatCode, std::int32_t /*iIndex*/) {
    const QMimeData* data = PrivData();
    if (data == nullptr)
        return;
    const QString format = PrivFormat(iFormatCode);
    QByteArray bytes;
    if (data->hasFormat(format))
        bytes = data->data(format);
    else if (iFormatCode == zan_kTextFormat && data->hasText())
        bytes = data->text().toUtf8();
    else
        return;
    // Another program's file list over XDND comes through as URLs, not as the list's bytes.
    if (bytes.isEmpty() && iFormatCode == zan_kFileFormat && data->hasUrls()) {
        for (const QUrl& url : data->urls())
            bytes += url.toEncoded() + "\r\n";
    }
    const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    zan_SInterchangeMedium medium;
    medium.kind = iFormatCode == zan_kPictureFormat ? zan_SInterchangeMedium::kPicture
                                                    : zan_SInterchangeMedium::kMemory;
    medium.bytes.assign(begin, begin + bytes.size());
    oItem = zan_MakeFormatDataFromMedium(iFormatCode, std::move(medium));
}

bool zan_mfc_CInterchangeClient::IsFromThisProgram() const {
    if (!mClipboard)
        return mFromThisProgram;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    const QMimeData* data = clipboard->mimeData();
    return clipboard->ownsClipboard() || (data != nullptr && data == PrivOwnClipboardData().data());
}

void zan_mfc_NoteOwnClipboardData(QMimeData* iData) {
    PrivOwnClipboardData() = iData;
}

std::uint32_t zan_mfc_DropEffectOf(Qt::DropAction iAction) noexcept {
    switch (iAction) {
    case Qt::CopyAction:
        return zan_kDropEffectCopy;
    case Qt::MoveAction:
        return zan_kDropEffectMove;
    case Qt::LinkAction:
        return zan_kDropEffectLink;
    default:
        return zan_kDropEffectNone;
    }
}
