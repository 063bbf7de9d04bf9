// zan_mfc_CInterchangeClient: the interchange client over the toolkit's clipboard and drag data.
#include "zan_mfc_CInterchangeClient.h"

#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/views/zan_CPictureFormatData.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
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

/// The data's image formats other than PNG that the toolkit reads, best first.
QStringList PrivOtherImageFormats(const QMimeData& iData) {
    QStringList formats;
    if (iData.hasImage())
        formats.append(QStringLiteral("application/x-qt-image"));
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& format : iData.formats()) {
        if (format.startsWith(QLatin1String("image/")) && readable.contains(format.toLatin1()))
            formats.append(format);
    }
    return formats;
}

/// The data's image in another form, as a PNG file; empty when none reads.
QByteArray PrivOtherImageAsPng(const QMimeData& iData) {
    for (const QString& format : PrivOtherImageFormats(iData)) {
        const QImage image = format.startsWith(QLatin1String("application/"))
                                 ? iData.imageData().value<QImage>()
                                 : QImage::fromData(iData.data(format));
        if (image.isNull())
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (image.save(&buffer, "PNG"))
            return png;
    }
    return {};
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
    // An image in any form the toolkit reads (a program's image, JPEG, BMP, GIF) is a bitmap too.
    if (iFormatCode == zan_kBitmapFormat && data != nullptr && !PrivOtherImageFormats(*data).isEmpty())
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
    if (data->hasFormat(format)) {
        bytes = data->data(format);
    } else if (iFormatCode == zan_kTextFormat && data->hasText()) {
        bytes = data->text().toUtf8();
    } else if (iFormatCode == zan_kBitmapFormat) {
        bytes = PrivOtherImageAsPng(*data);
        if (bytes.isEmpty())
            return;
    } else {
        return;
    }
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
